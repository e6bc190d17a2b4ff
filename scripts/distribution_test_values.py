#!/usr/bin/env python3
"""Computes the high-precision values that the distribution-function tests expect. Needs mpmath."""

from exact_distributions import beta_ratio, gamma_ratio, noncentral_chi_square, noncentral_f
from generated_source import braced, write_source
from mpmath import mp, mpf

# Each argument is a double, and each value is exact for that double.
BETA_ROUTES = {
    "both shapes tiny": [(1e-20, 3e-20, 0.5)],
    "apser": [(1e-17, 0.5, 0.3), (1e-16, 900, 1e-3), (3, 1e-17, 0.9), (1e-17, 1e14, 1e-15)],
    "fpser": [(0.5, 1e-17, 0.3), (20, 1e-16, 0.5)],
    "power series, small shape": [(0.8, 0.3, 0.2), (0.1, 0.5, 1e-12), (0.5, 3.5, 0.01), (0.5, 900, 1e-5), (40, 0.7, 0.3)],
    "power series of the complement": [(0.01, 0.5, 0.4), (0.5, 50, 0.45), (1, 56, 0.3)],
    "gamma expansion": [(0.5, 20, 0.2), (1, 112, 0.02), (1e-3, 1000, 1e-3), (0.9, 1000, 0.06), (0.3, 16, 0.04)],
    "20 terms and gamma expansion": [(0.5, 10, 0.05), (0.01, 0.5, 0.1), (0.9, 1.5, 0.29)],
    "power series, shapes above 1": [(2, 3, 0.1), (7.5, 39, 0.001), (30, 1.5, 0.4), (1.5, 1.7, 0.3)],
    "finite sum and power series": [(2, 3, 0.4), (20, 20, 0.6), (80, 39.5, 0.2), (5.5, 7.25, 0.3)],
    "finite sum and gamma expansion": [(12, 2.5, 0.75), (103, 10, 0.9), (1000, 39, 0.87), (30.3, 1000, 0.04),
                                       (990000, 11, 0.99998)],
    "continued fraction": [(45, 60, 0.4), (2, 111, 0.01), (1.01, 1000, 1e-3), (100, 1000, 0.0909), (7, 1000, 1e-6),
                           (1000, 1000, 0.38), (900, 50, 0.8), (9, 45, 0.01), (3, 9998, 2e-4)],
    "normal expansion": [(150, 150, 0.5), (1000, 1000, 0.51), (101, 1000, 0.09), (101, 1000, 0.094),
                         (1000, 101, 0.906), (5000, 5001, 0.486)],
}

GAMMA_ROUTES = {
    "error function": [(0.5, 0.2), (0.5, 1), (0.5, 60)],
    "series near zero": [(0.9, 0.1), (0.01, 0.2), (0.1, 1), (0.7, 1.05), (1e-20, 0.5), (1e-200, 1e-200)],
    "continued fraction": [(0.3, 1.1), (1e-5, 40), (1.2, 2.4), (19.9, 30), (20, 29)],
    "finite sum": [(1, 1), (1.5, 2), (7, 30), (19.5, 20)],
    "Taylor series": [(1.2, 2.2), (5, 1e-5), (19.9, 19.8), (20, 11), (300, 170)],
    "asymptotic series": [(1, 60), (3.3, 31), (19.5, 31), (25, 36), (500, 750)],
    "Temme, near 1": [(20, 20), (20, 20.001), (1000, 999.995)],
    "Temme, few terms": [(20, 20.015), (1000, 999.1)],
    "Temme": [(20, 12.1), (20, 27.9), (26, 25.495098), (1000, 690), (1000, 1390), (14, 9), (10, 13.5)],
}


def stirling_remainder(z):
    return mp.loggamma(z) - ((z - 0.5) * mp.log(z) - z + mp.log(2 * mp.pi) / 2)


def beta_remainder(a, b):
    return stirling_remainder(a) + stirling_remainder(b) - stirling_remainder(a + b)


ERF_POINTS = [-5.7, -4.5, -1, -0.3, 1e-9, 0.5, 0.51, 2, 4, 4.01, 5.7, 6, 26]

# The points lie on both sides of every switch between methods.
KERNELS = {
    "rexp(x)": (mp.expm1, [-3, -0.151, -0.15, 1e-12, 0.07, 0.15, 0.151, 30]),
    "dexpm1(x)": (mp.expm1, [-0.1, 2]),
    "alnrel(x)": (mp.log1p, [-0.9, -0.376, -0.375, 1e-15, 0.2, 0.375, 0.376]),
    "rlog1(x)": (lambda x: x - mp.log1p(x), [-0.4, -0.39, -0.181, -0.18, 1e-8, 0.18, 0.1800001, 0.57, 0.58]),
    "rlog(x)": (lambda x: x - 1 - mp.log(x), [0.6, 0.61, 0.819, 0.82, 1.0001, 1.179, 1.18, 1.569, 1.57]),
    "gamma_ln1(x)": (lambda x: mp.loggamma(1 + x), [-0.2, 1e-10, 0.3, 0.599, 0.6, 1.001, 1.25]),
    "gamma_log(x)": (mp.loggamma, [1e-30, 0.5, 0.8, 0.81, 2.25, 2.26, 9.99, 10, 1e8]),
    "gam1(x)": (lambda x: mp.rgamma(1 + x) - 1, [-0.5, -0.2, 1e-12, 0.5, 0.51, 0.9, 1.2, 1.5]),
    "error_f(x)": (mp.erf, ERF_POINTS),
    "error_fc(0, x)": (mp.erfc, ERF_POINTS),
    "error_fc(1, x)": (lambda x: mp.exp(x * x) * mp.erfc(x), ERF_POINTS + [1e4]),
    "psi(x)": (mp.digamma, [-100.9, -2.5, -0.3, -1e-10, 1e-8, 0.1, 0.49, 0.5, 1, 1.4, 3, 3.01, 50, 3e9]),
    "gamma(x)": (mp.gamma, [-160.3, -21.95, -20.5, -14.5, -0.5, 1e-35, 0.5, 1.3, 10, 14.99, 15, 171]),
    "cumnor(x).cum": (mp.ncdf, [-37.4, -12.3, -5.66, -5.65, -2, -0.663, -0.662, 1e-20, 0.3, 3]),
    "cumnor(x).ccum": (lambda x: mp.ncdf(-x), [-1, 0.5, 8]),
    "dlanor(x)": (lambda x: mp.log(mp.ncdf(-abs(x))), [-12, 10, 100]),
    "dstrem(x)": (stirling_remainder, [0.1, 1, 3, 8, 1e6]),
    "dbetrm(x, 12)": (lambda x: beta_remainder(x, mpf(12)), [0.5, 30]),
    "bcorr(x, 12)": (lambda x: beta_remainder(x, mpf(12)), [8, 30, 1e9]),
    "algdiv(x, 8)": (lambda x: mp.loggamma(8) - mp.loggamma(8 + x), [1e-12, 0.7, 8, 500]),
    "gsumln(x, 1.125)": (lambda x: mp.loggamma(x + 1.125), [1, 1.25, 2]),
    "gsumln(x, 2)": (lambda x: mp.loggamma(x + 2), [1.25, 1.3, 2]),
    "beta_log(x, 0.3)": (lambda x: mp.log(mp.beta(x, 0.3)), [1e-9, 5, 8]),
    "beta_log(x, 1.5)": (lambda x: mp.log(mp.beta(x, 1.5)), [1.9, 2.1, 7.9, 8]),
    "beta_log(x, 7.5)": (lambda x: mp.log(mp.beta(x, 7.5)), [3, 1000, 1001, 1e40]),
    "beta(x, 8)": (lambda x: mp.beta(x, 8), [2, 8, 1000]),
    "rcomp(x, 15)": (lambda x: mp.exp(-15) * 15**x / mp.gamma(x), [0.2, 1, 19.9, 20, 60]),
}


def both_tails(p):
    return [p, 1 - p]


def ratio_cases(routes, ratio):
    return [braced([f'"{route}"', *point, *both_tails(ratio(*point))]) for route in routes for point in routes[route]]


def kernel_case(call, function, points):
    values = ", ".join(braced([x, function(mpf(x))]) for x in points)
    return f'{{"{call}", [](double x) {{ return {call}; }}, {{{values}}}}}'


def listed(row_type, fields, name, rows):
    return (f"struct {row_type} {{ {fields} }};\n\n"
            f"inline std::vector<{row_type}> {name}() {{ return {{\n" + "".join(r + ",\n" for r in rows) + "}; }")


def write_values(name, topic, headers, *lists):
    includes = ["<vector>", *(f'"distributions/{header}.hpp"' for header in headers)]
    write_source(f"tests/distributions/{name}.hpp", topic, includes, "vantorix::distributions", "\n\n".join(lists))


write_values(
    "kernel_values", "High-precision values of the kernels.",
    ["asymptotic_series", "digamma", "elementary_kernels", "error_function", "gamma_function", "gamma_kernels",
     "incomplete_gamma", "normal_distribution"],
    "struct KernelPoint { double x; double value; };",
    listed("KernelCase", "const char* call; double (*function)(double); std::vector<KernelPoint> points;",
           "kernel_cases", [kernel_case(call, *KERNELS[call]) for call in KERNELS]))

write_values(
    "ratio_values", "High-precision values of the incomplete ratios and of their Poisson mixtures.", [],
    listed("BetaCase", "const char* route; double a, b, x, lower, upper;", "beta_cases",
           ratio_cases(BETA_ROUTES, beta_ratio)),
    listed("GammaCase", "const char* route; double a, x, lower, upper;", "gamma_cases",
           ratio_cases(GAMMA_ROUTES, gamma_ratio)),
    listed("NoncentralChiSquareCase", "double x, df, pnonc, lower;", "noncentral_chi_square_cases",
           [braced([*point, noncentral_chi_square(*point)])
            for point in [(10, 1, 100), (10, 1, 1000), (3, 2, 1e-6), (900, 7, 800), (1e-200, 1, 3)]]),
    listed("NoncentralFCase", "double f, dfn, dfd, pnonc, lower;", "noncentral_f_cases",
           [braced([*point, noncentral_f(*point)])
            for point in [(2, 3, 1e30, 5), (0.5, 3, 10, 200), (0.01, 1, 40, 600), (90, 4, 7, 300)]]))
