#!/usr/bin/env python3
"""Derives the coefficient tables of the distribution-function library. Needs mpmath."""

from fractions import Fraction

from generated_source import braced, write_source
from mpmath import mp, mpf

mp.dps = 60


def polynomial(coefficients, x):
    return mp.polyval(coefficients[::-1], x)


def fit(f, low, high, m, n, constant=None, denominator=None):
    """A near-minimax P/Q of degrees m and n, Q(0) = 1, for the relative error of f on [low, high].

    Linearised least squares, reweighted by Lawson's rule. P(0) or all of Q may be prescribed.
    """
    count = 61
    nodes = [low + (high - low) * (1 - mp.cospi((k + mpf(0.5)) / count)) / 2 for k in range(count)]
    values = [f(x) for x in nodes]
    known_p = [] if constant is None else [mpf(constant)]
    known_q = [mpf(c) for c in denominator or [1]]
    p_powers, q_powers = range(len(known_p), m + 1), range(len(known_q), n + 1)
    weights, q, best = [mpf(1)] * count, known_q, None
    for step in range(12):
        rows, right = [], []
        for x, y, weight in zip(nodes, values, weights):
            scale = mp.sqrt(weight) / (y * polynomial(q, x))
            rows.append([scale * x**k for k in p_powers] + [-scale * y * x**k for k in q_powers])
            right.append(scale * (y * polynomial(known_q, x) - sum(known_p)))
        solution = list(mp.qr_solve(mp.matrix(rows), mp.matrix(right))[0])
        p, q = known_p + solution[: len(p_powers)], known_q + solution[len(p_powers) :]
        errors = [abs(polynomial(p, x) / polynomial(q, x) / y - 1) for x, y in zip(nodes, values)]
        if best is None or max(errors) < best[0]:
            best = (max(errors), p, q)
        if step >= 2:
            weights = [w * e / max(errors) for w, e in zip(weights, errors)]
    return best


def rational(name, meaning, f, low, high, m, n, **prescribed):
    error, p, q = fit(f, mpf(low), mpf(high), m, n, **prescribed)
    return (
        f"/// {meaning}, on [{low:.4g}, {high:.4g}]. Relative error of the fit: {float(error):.0e}.\n"
        f"inline constexpr Rational<{m}, {n}> {name}{{{braced(p)}, {braced(q)}}};"
    )


def table(name, meaning, values):
    return f"/// {meaning}\ninline constexpr std::array {name}{braced(values)};"


def temme_rows(lengths):
    """Taylor coefficients of Temme's C_k(z), where z^2/2 = u - ln(1 + u) and C_0 = 1/u - 1/z."""
    size = 32
    u = [Fraction(0), Fraction(1)]  # From u u' = z (1 + u).
    for n in range(2, size + 2):
        u.append(u[n - 1] / (n + 1) - sum(u[k] * u[n + 1 - k] for k in range(2, n)) / Fraction(2))
    z_over_u = [Fraction(1)]
    for n in range(1, size + 1):
        z_over_u.append(-sum(u[k + 1] * z_over_u[n - k] for k in range(1, n + 1)))
    rows = [z_over_u[1:]]
    while len(rows) < len(lengths):  # C_k = C'_(k-1)/z + g/u, with the g that cancels the pole.
        last = rows[-1]
        rows.append([(n + 2) * last[n + 2] - last[1] * rows[0][n] for n in range(len(last) - 2)])
    return [row[:length] for row, length in zip(rows, lengths)]


def scaled_erfc(x):
    return mp.exp(x * x) * mp.erfc(x)


def scaled_normal_tail(y):
    return scaled_erfc(y / mp.sqrt(2)) / 2


def of_root(f):
    return lambda t: f(mp.sqrt(t))


def of_inverse_root(f):
    return lambda t: f(1 / mp.sqrt(t))


PSI_ZERO = mp.findroot(mp.digamma, 1.46)
ERFC_TAIL_DENOMINATOR = [1, 18.0124575948747, 99.0191814623914, 187.11481179959, 94.153775055546]

TABLES = [
    rational("alnrel_ratio", "atanh(t)/t in t²",
             of_root(lambda t: mp.atanh(t) / t), 0, 0.0533, 3, 3, constant=1),
    rational("rlog_remainder", "(atanh(r) - r)/r³ in r²",
             of_root(lambda r: (mp.atanh(r) - r) / r**3), 0, 0.0098, 2, 2),
    rational("log_gamma_near_one", "-ln Γ(1 + a)/a", lambda a: -mp.loggamma(1 + a) / a, -0.2, 0.6, 6, 6),
    rational("log_gamma_near_two", "ln Γ(2 + x)/x", lambda x: mp.loggamma(2 + x) / x, -0.4, 0.25, 5, 5),
    rational("gam1_positive", "(1/Γ(1 + t) - 1)/t", lambda t: (mp.rgamma(1 + t) - 1) / t, 0, 0.5, 6, 4),
    rational("gam1_negative", "(1/Γ(1 + t) - 1)/t - 1",
             lambda t: (mp.rgamma(1 + t) - 1) / t - 1, -0.5, 0, 8, 2),
    rational("gamma_one_to_two", "Γ(1 + x)", lambda x: mp.gamma(1 + x), 0, 1, 6, 6, constant=1),
    rational("erf_central", "erf(x)/x in x²", of_root(lambda x: mp.erf(x) / x), 0, 0.25, 4, 3),
    rational("erfc_middle", "exp(x²) erfc(x)", scaled_erfc, 0.5, 4, 7, 7),
    rational("erfc_tail", "x² (1/√π - x exp(x²) erfc(x)) in 1/x²",
             of_inverse_root(lambda x: x * x * (1 / mp.sqrt(mp.pi) - x * scaled_erfc(x))),
             0, 1 / 16, 4, 4, denominator=ERFC_TAIL_DENOMINATOR),
    rational("psi_middle", "ψ(x)/(x - x0), x0 the positive zero of ψ",
             lambda x: mp.digamma(x) / (x - PSI_ZERO), 0.5, 3, 6, 6),
    rational("psi_tail", "x² (ψ(x) - ln x + 1/(2x)) in 1/x²",
             of_inverse_root(lambda x: x * x * (mp.digamma(x) - mp.log(x) + 0.5 / x)), 0, 1 / 9, 3, 4),
    rational("normal_central", "(Φ(x) - 1/2)/x in x²",
             of_root(lambda x: (mp.ncdf(x) - 0.5) / x), 0, 0.44, 4, 4),
    rational("normal_middle", "exp(y²/2) Φ(-y)", scaled_normal_tail, 0.66, 5.66, 8, 8),
    rational("normal_tail", "y² (1/√(2π) - y exp(y²/2) Φ(-y)) in 1/y²",
             of_inverse_root(lambda y: y * y * (mp.npdf(0) - y * scaled_normal_tail(y))), 0, 1 / 32, 5, 5),
    table("stirling_series", "B(2k)/(2k (2k - 1)) for k = 1 to 9, B being the Bernoulli numbers.",
          [mp.bernoulli(2 * k) / (2 * k * (2 * k - 1)) for k in range(1, 10)]),
    *(table(f"d{k}", f"Taylor coefficients of C{k}(z) in Temme's expansion of the incomplete gamma ratio.", row)
      for k, row in enumerate(temme_rows([14, 13, 11, 9, 7, 5, 3, 1]))),
]

write_source("src/distributions/coefficients.hpp",
             "The coefficients of the library's approximations, lowest power first.",
             ["<array>", '"distributions/polynomial.hpp"'],
             "vantorix::distributions::coefficients", "\n\n".join(TABLES))
