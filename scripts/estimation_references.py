#!/usr/bin/env python3
"""Computes the high-precision values that tests/estimation compares with. Needs mpmath and clang-format.

Everything comes from the definitions, by quadrature and differences, and shares no formula with the program.
"""

import itertools

import mpmath as mp

from generated_source import table, write_source

mp.mp.dps = 40

# The distribution of the tables of conditional moments.
MEAN, VARIANCE = mp.mpf("0.1"), mp.mpf("0.25")


def integral(weight, low, high, mean, variance, skew):
    """Of weight(x) times the Pearson type III density."""
    sd = mp.sqrt(variance)
    cuts = [mean + sd * z for z in (-60, -20, -8, -4, -2, 0, 2, 4, 8, 20, 60)]
    if skew == 0:
        inner = [x for x in cuts if low < x < high]
        return mp.quad(lambda x: weight(x) * mp.npdf(x, mean, sd), [low, *inner, high])
    alpha, beta = 4 / skew**2, sd * skew / 2
    tau, scale = mean - alpha * beta, mp.loggamma(alpha)
    first, last = sorted(max(0, (x - tau) / beta) for x in (low, high))
    inner = sorted(g for g in ((x - tau) / beta for x in cuts) if first < g < last)
    return mp.quad(lambda g: weight(tau + beta * g) * mp.exp((alpha - 1) * mp.log(g) - g - scale),
                   [first, *inner, last])


def conditional(skew, low, high, k, mean=MEAN, variance=VARIANCE):
    moments = mean, variance, skew
    return integral(lambda x: x**k, low, high, *moments) / integral(lambda x: 1, low, high, *moments)


def conditional_by_raw_moment(skew, low, high, k, j):
    def changed(step):
        raw = [MEAN, VARIANCE + MEAN**2, skew * VARIANCE**1.5 + 3 * MEAN * VARIANCE + MEAN**3]
        raw[int(j) - 1] += step
        r1, r2, r3 = raw
        variance = r2 - r1**2
        return conditional((r3 - 3 * r1 * r2 + 2 * r1**3) / variance**1.5, low, high, k, r1, variance)

    step = mp.mpf("1e-10")
    return (changed(step) - changed(-step)) / (2 * step)


def quantile(skew, q):
    start = mp.sqrt(2) * mp.erfinv(2 * q - 1)
    start += skew * (start**2 - 1) / 6
    return mp.findroot(lambda z: integral(lambda x: 1, -100, z, 0, 1, skew) - q, (start, start + 0.01), tol=1e-30)


def quantile_by_skew(skew, q):
    step = mp.mpf("1e-6")
    return (quantile(skew + step, q) - quantile(skew - step, q)) / (2 * step)


def gamma_by_shape(alpha, x):
    """Over the smaller tail: the density's derivative by the shape is (ln g - psi) times the density."""
    psi, scale, reach = mp.digamma(alpha), mp.loggamma(alpha), 5 * mp.sqrt(alpha)
    slope = lambda g: (mp.log(g) - psi) * mp.exp((alpha - 1) * mp.log(g) - g - scale)
    if x < alpha:
        return mp.quad(slope, sorted({0, max(0, x - 4 * reach), max(0, x - reach), x}))
    return -mp.quad(slope, [x, x + reach, x + 4 * reach, mp.inf])


def log_cdf_derivative(x, tau, alpha, beta, i, j):
    """By parameter i, and by parameter j too unless that is -1."""
    def log_cdf(tau, alpha, beta):
        y = (x - tau) / beta
        return mp.log(mp.gammainc(alpha, *((0, y) if beta > 0 else (y, mp.inf)), regularized=True))

    return mp.diff(log_cdf, (tau, alpha, beta), [(i == n) + (j == n) for n in range(3)])


def noncentral_t(t, df, delta):
    chi_square = lambda s: mp.exp((df / 2 - 1) * mp.log(s) - s / 2 - df / 2 * mp.log(2) - mp.loggamma(df / 2))
    return mp.quad(lambda s: chi_square(s) * mp.ncdf(t * mp.sqrt(s / df) - delta), [0, df, 4 * df, mp.inf])


def student_quantile(p, df):
    tail = lambda t: mp.betainc(df / 2, 0.5, 0, df / (df + t * t), regularized=True) / 2
    size = mp.exp(mp.findroot(lambda u: tail(mp.exp(u)) - min(p, 1 - p), (0, 8), solver="bisect", maxsteps=200))
    return size if p > 0.5 else -size


def moment_cases(skews):
    intervals = [(-99, -0.4), (-0.2, 0.7), (1.6, 99), (0.5, 0.5000001)]
    return [(g, *ends, k) for g in skews for ends in intervals for k in (1, 3, 6) if g > -0.6 or ends[0] < 1]


TAILS = [(-1.41, -99, 0.5), (-0.06, -99, 1.3), (0.01, 0.9, 99), (3, -99, -0.2333)]
PAIRS = [(i, j) for i in range(3) for j in range(-1, i + 1)]
TABLES = [
    table("exact_moments", "Skew, the interval, k, and E[X^k] on it, for a mean of 0.1 and a variance of 0.25.",
          conditional, moment_cases([-1.41, -0.06, -0.0011, 0.0011, 0.5])),
    table("band_moments", "The same for skews in and below the band of the Wilson-Hilferty form.",
          conditional, moment_cases([-0.00085, 0, 0.0005, 0.00095])),
    table("moment_derivatives", "Skew, the interval, k, j, and the derivative of that moment by raw moment j.",
          conditional_by_raw_moment, [(*tail, k, j) for tail in TAILS for k in (1, 2, 3) for j in (1, 2, 3)]),
    table("quantiles", "Skew, probability, standardised quantile.", quantile,
          list(itertools.product([-0.7, -0.002, 0, 0.00085, 0.06, 0.7], [0.005, 0.5708, 0.998]))),
    table("quantile_slopes", "Skew, probability, derivative of the standardised quantile by the skew.",
          quantile_by_skew, list(itertools.product([-0.7, 0.01, 0.5], [0.005, 0.998]))),
    table("gamma_by_shape", "Shape, x, derivative of P(shape, x) by the shape.", gamma_by_shape,
          [(0.5, 0.2), (0.5, 3), (3, 3.99), (3, 4.01), (10, 12.503330056), (40, 75), (4e6, 3999000), (4e6, 4003000)]),
    table("log_cdf_derivatives", "x, tau, alpha, beta, i, j, derivative of ln F(x) by parameters i and j (-1: none).",
          log_cdf_derivative, [(*case, *pair) for case in [(2, 1, 2.5, 0.5), (-2, 1, 2.5, -0.5)] for pair in PAIRS]),
    table("noncentral_t", "t, degrees of freedom, non-centrality, P(T <= t).", noncentral_t,
          [(1, 5, 0.5), (-1, 12.5, 1), (9, 20, 8)]),
    table("student_quantiles", "Probability, degrees of freedom, quantile.", student_quantile,
          [(0.975, 10), (0.975, 1), (0.975, 0.5), (0.001, 1.5)]),
]

write_source("tests/estimation/reference_values.hpp", "Values computed to 40 digits and rounded to doubles.",
             ["<array>"], "vantorix::estimation::reference", "\n".join(TABLES))
