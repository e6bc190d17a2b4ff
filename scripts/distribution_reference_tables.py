#!/usr/bin/env python3
"""Computes the reference tables that the distribution-function library carries. Needs mpmath."""

from exact_distributions import beta_ratio, gamma_ratio, noncentral_chi_square, noncentral_f, student
from generated_source import braced, write_source
from mpmath import mp, mpf


def decimals(count):
    return lambda value: mp.nstr(mp.nint(value * 10**count) / 10**count, 17)


def digits(count):
    return lambda value: mp.nstr(value, count)


def tenths(first, last):
    return [(k / 10,) for k in range(first, last + 1)]


def computed(function, rounded, arguments):
    """Rows of the arguments, read as exact decimals, and the function's value."""
    return [[*map(str, row), rounded(function(*(mpf(str(v)) for v in row)))] for row in arguments]


def single(rows, integer_columns):
    """The rows with their reals in single precision."""
    return [[v if k in integer_columns else f"{float(v)}f" for k, v in enumerate(row)] for row in rows]


def student_row(df, p):
    quantile = mp.findroot(lambda t: student(t, df) - mpf(str(p)), (0.01, 9), solver="illinois", tol=1e-30)
    return [str(df), decimals(3)(quantile), str(p)]


TABLES = {
    ("beta_inc_values", "BetaRow", 30): computed(beta_ratio, decimals(7), [
        (0.5, 0.5, 0.01), (0.5, 0.5, 0.1), (1, 0.5, 0), (0.5, 0.5, 1),
        *((1, 0.5, x) for x in (0.01, 0.1, 0.5)), (1, 1, 0.5), *((2, 2, k / 10) for k in range(1, 10)),
        (5.5, 5, 0.5), (10, 0.5, 0.9), (10, 5, 0.5), (10, 5, 0.8), (10, 10, 0.5), (20, 5, 0.8), (20, 10, 0.6),
        (20, 10, 0.8), (20, 20, 0.5), (20, 20, 0.6), (30, 10, 0.7), (30, 10, 0.8), (40, 20, 0.7)]),
    ("binomial_cdf_values", "BinomialRow", 17): computed(
        lambda n, pr, s: 1 - beta_ratio(s + 1, n - s, pr) if s < n else mpf(1), decimals(4), [
            *((2, 0.05, s) for s in range(3)), (2, 0.5, 0), (2, 0.5, 1), *((4, 0.25, s) for s in range(4)),
            *((10, pr, 4) for pr in (0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5))]),
    ("chi_noncentral_cdf_values", "NoncentralChiSquareRow", 27): single(computed(
        lambda x, pnonc, df: noncentral_chi_square(x, df, pnonc), digits(6), [
            *((3, pnonc, df) for pnonc in (0.5, 1, 5) for df in (1, 2, 3, 6)),
            *((20, pnonc, df) for pnonc in (5, 20) for df in (2, 5, 10)),
            *((60, 30, df) for df in (10, 30, 60, 80, 100)), *((0.05, 5, df) for df in (1, 2, 3)), (4, 2, 8)]), {2}),
    ("chi_square_cdf_values", "DegreesOfFreedomRow", 21): computed(
        lambda df, x: gamma_ratio(df / 2, x / 2), digits(6), [
            *((df, x) for x in (0.01, 0.02) for df in (1, 2)), *((df, x) for x in (0.4, 1, 5) for df in (1, 2, 3, 4)),
            (5, 1), (5, 6), (10, 1), (10, 2), (10, 3)]),
    ("erf_values", "FunctionRow", 21): computed(mp.erf, decimals(10), tenths(0, 20)),
    ("f_cdf_values", "FRow", 20): computed(lambda a, b, f: noncentral_f(f, a, b, 0), decimals(6), [
        (1, 1, 1), *((1, 5, f) for f in (0.5, 2, 4, 6.5, 10, 16, 47.18)),
        *((a, b, f) for a, b in ((2, 10), (5, 1), (8, 16)) for f in (0.5, 1.5, 4)), (3, 5, 1), (4, 5, 1), (5, 5, 1)]),
    ("f_noncentral_cdf_values", "NoncentralFRow", 22): single(computed(
        lambda a, b, pnonc, f: noncentral_f(f, a, b, pnonc), digits(6), [
            (1, 1, 0, 1), (1, 5, 0, 1), *((a, b, pnonc, f) for a, b in ((1, 5), (2, 10), (6, 12))
                                          for pnonc in (0.25, 1, 4) for f in (1, 3)),
            (8, 16, 1, 2), (16, 8, 1, 2)]), {0, 1}),
    ("gamma_inc_values", "GammaRatioRow", 20): computed(gamma_ratio, decimals(7), [
        (0.1, 0.031622777), (0.1, 0.3), (0.1, 1.5), *((a, x) for a in (0.5, 1, 1.1, 2) for x in (0.1, 1, 5)),
        (6, 2.5), (6, 12), (11, 16.5), (26, 25.495098), (41, 44.82187)]),
    ("gamma_values", "FunctionRow", 18): computed(
        mp.gamma, digits(10), [(0.2,), (0.4,), (0.6,), (0.8,), *tenths(10, 20), (10,)]
    ) + computed(mp.gamma, digits(8), [(20,), (30,)]),
    ("negative_binomial_cdf_values", "NegativeBinomialRow", 27): computed(
        lambda f, s, pr: beta_ratio(s, f + 1, pr), decimals(4), [
            *((f, 4, pr) for pr in (0.5, 0.25) for f in (4, 3, 2, 1, 0)),
            *((f, s, 0.4) for s in (1, 3, 10) for f in (1, 5, 10, 20)),
            (2, 0, 0.01), (2, 1, 0.01), (0, 1, 0.01), (1, 2, 0.01), (0, 2, 0.01)]),
    ("normal_01_cdf_values", "FunctionRow", 17): computed(
        mp.ncdf, digits(16), tenths(0, 10) + [(k / 2,) for k in range(3, 9)]),
    ("normal_cdf_values", "NormalRow", 12): computed(lambda mu, sigma, x: mp.ncdf(x, mu, sigma), digits(16), [
        *((1, 0.5, x) for x in (1, 2, 3, 4)), *((1, sigma, 2) for sigma in (2, 3, 4, 5)),
        *((mu, 2, 3) for mu in (2, 3, 4, 5))]),
    ("poisson_cdf_values", "PoissonRow", 21): computed(lambda mean, s: 1 - gamma_ratio(s + 1, mean), decimals(3), [
        (mean, s) for mean, count in ((0.02, 1), (0.1, 2), (0.5, 3), (1, 4), (2, 4), (5, 7)) for s in range(count)]),
    ("psi_values", "FunctionRow", 11): computed(mp.digamma, decimals(10), tenths(10, 20)),
    ("student_cdf_values", "DegreesOfFreedomRow", 13): [student_row(df, p) for df, p in [
        *((df, 0.6) for df in range(1, 6)), *((df, p) for p in (0.75, 0.95) for df in (2, 5)),
        *((df, 0.99) for df in range(2, 6))]],
}

NEXT_ROW = """namespace {

template <class Row, std::size_t n_max>
Row next_row(const std::array<Row, n_max>& rows, int& n_data) {
  const auto handed_out = static_cast<std::size_t>(std::max(n_data, 0));
  n_data = handed_out < n_max ? static_cast<int>(handed_out) + 1 : 0;
  return n_data == 0 ? Row{} : rows[handed_out];
}

}  // namespace"""


def accessor(name, row_type, n_max, rows):
    assert len(rows) == n_max, name
    return (f"{row_type} {name}(int& n_data) {{\n"
            f"static constexpr std::array<{row_type}, {n_max}> rows{{{{\n"
            + "".join(braced(row) + ",\n" for row in rows) + "}};\nreturn next_row(rows, n_data);\n}")


write_source("src/distributions/reference_tables.cpp", "The rows of the reference tables.",
             ['"distributions/reference_tables.hpp"', "<algorithm>", "<array>"], "vantorix::distributions",
             "\n\n".join([NEXT_ROW, *(accessor(*key, rows) for key, rows in TABLES.items())]))
