#!/usr/bin/env python3
"""Computes the high-precision values that tests/numerics compares with. Needs mpmath and clang-format."""

import itertools
import struct

import mpmath as mp

from generated_source import table, write_source

mp.mp.dps = 40


def around(*switches):
    """Points close on both sides of each switch between two approximations."""
    return [float(f"{x * factor:.8g}") for x in switches for factor in (0.9999, 1.0001)]


def both_signs(points):
    return [sign * x for x in points for sign in (1, -1)]


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def invert(increasing, p, lower, upper):
    for _ in range(90):
        middle = (lower + upper) / 2
        lower, upper = (middle, upper) if increasing(middle) < p else (lower, middle)
    return lower


def gamma_probability(x, a):
    return mp.exp(a * mp.log(x) - x - mp.loggamma(a + 1)) * mp.hyp1f1(1, a + 1, x, maxterms=10**6)


def gamma_quantile(p, a):
    return mp.exp(invert(lambda u: gamma_probability(mp.exp(u), a), p, -700, mp.log(a + 10 * mp.sqrt(a) + 30)))


def noncentral_t(t, df, delta):
    """From the definition: the normal probability of t·s - delta, averaged over the sample deviation s."""
    def integrand(s):
        density = 2 * (df / 2)**(df / 2) / mp.gamma(df / 2) * s**(df - 1) * mp.exp(-df * s * s / 2)
        return mp.ncdf(t * s - delta) * density

    return mp.quad(integrand, mp.linspace(0, 4, 33) + [8, mp.inf])


def spread(shapes, deviations):
    """Pairs (x, shape), the given numbers of standard deviations from the mean."""
    pairs = [(round(a + z * a**0.5, 3), a) for a in shapes for z in deviations]
    return [(x, a) for x, a in pairs if x > 0]


def main():
    small_shapes = (0.04, 0.5, 3, 40, 1e4)
    probabilities = [single(p) for p in (1e-6, 0.005, 0.1, 0.4999, 0.5001, 0.8, 0.975, 0.998, 0.999999)]
    tables = [
        table("normal", "x, Φ(x).", mp.ncdf, both_signs([1e-9, 0.3, 0.7, 2, 3.5, 5] + around(1.28, 7, 7.071))),
        table("normal_tail", "x, 1 - Φ(x).", lambda x: mp.ncdf(-x), [1.2801, 2, 4, 7.07, 7.072, 10, 12.69, 18.65]),
        table("erfc", "x, erfc x.", mp.erfc, [-14.99, -1, 0, 0.1, 0.5, 1, 2, 4, 8, 14.99]),
        table("normal_quantile", "p, Φ⁻¹(p).", lambda p: invert(mp.ncdf, p, mp.mpf(-40), 10),
              probabilities + [single(1e-20), 1 - 1e-8, 1 - 1e-15]),
        table("log_gamma", "x, ln Γ(x).", mp.loggamma,
              [1e-3, 0.04, 1, 2, 2.5, 3, 9, 30.5, 100, 101, 150, 1e4] + around(0.5, 1.5, 4, 7, 12, 100, 5.1e6)),
        table("digamma", "x, ψ(x).", mp.digamma,
              [1e-8, 0.5, 1, 1.5, 2, 7.3, 10, 11, 1e3, 9e7, 1e8, 1e300, -0.25, -1.5, -9.75, -10.25, -30.6]
              + around(1, 10)),
        table("cotangent", "x, cot x.", mp.cot, both_signs([2e-8, 3e-8, 0.39, 0.4, 0.78, 0.79, 1.57, 1.58, 3, 40])),
        table("gamma_function", "x, Γ(x).", mp.gamma,
              [1e-8, 0.5, 1, 1.5, 2, 7.3, 10, 10.001, 30, -0.25, -1.5, -9.75, -10.25, -30.6, 171.5, -170.5]),
        table("stirling_remainder", "x, the remainder of Stirling's formula for ln Γ(x).",
              lambda x: mp.loggamma(x) - (x - 0.5) * mp.log(x) + x - mp.log(2 * mp.pi) / 2,
              [10, 14, 1e3, 9e7, 1e8]),
        table("gamma_small_shapes", "x, a, P(a, x); the series gives way to the fraction at a + 1.",
              gamma_probability,
              spread(small_shapes, (-3, 0, 3)) + [(a + d, a) for a in small_shapes for d in (0.999, 1.001)]),
        table("gamma_large_shapes", "x, a, P(a, x) around the passage to the normal approximation.",
              gamma_probability, spread((0.9999e6, 1.0001e6, 1.05e6, 1.0999e6, 1.1001e6, 1e7), (-2, 0, 1))),
        table("gamma_quantile", "p, a, the gamma quantile.", gamma_quantile,
              list(itertools.product((1e-8, 0.005, 0.5, 0.998), small_shapes))),
        table("gamma_far_quantile", "p, a, a quantile in a tail so flat that secant steps fail.", gamma_quantile,
              [(0.9999, 0.04), (1 - 1e-7, 4 / 9), (0.99999987184176531, 0.509332), (0.9999999190957986, 0.734913)]),
        table("gamma_single", "x, a, P(a, x) with arguments of single precision.", gamma_probability,
              [(0.125, 0.5), (1, 2), (12, 9.5), (8, 10.5), (150, 150), (1030, 1000), (900, 2)]),
        table("gamma_single_quantile", "p, a, the gamma quantile with arguments of single precision.",
              gamma_quantile, list(itertools.product((0.125, 0.984375), (0.5, 9.5, 150, 1000)))),
        table("noncentral_t", "t, df, delta, P(T <= t).", noncentral_t,
              [(0, 5, 1), (2.228, 10, 0), (-1.5, 1, 0), (1, 10, 1), (-1, 2.5, 1), (-4, 20, -3), (0.01, 7, -0.5),
               (12, 3, 8), (25, 8, 20), (9, 19.5, 10), (37, 10, 37.5), (3, 200, 2)]),
        table("incomplete_beta", "x, p, q, I_x(p, q); the tails are exchanged at the mean.",
              lambda x, p, q: mp.betainc(p, q, 0, x, regularized=True),
              [(0.3, 2, 3), (0.399, 2, 3), (0.401, 2, 3), (1e-6, 0.5, 10), (0.04, 0.5, 9.75), (0.05, 0.5, 9.75),
               (0.999, 0.5, 0.5), (0.45, 30.5, 40.25), (0.2, 0.1, 0.2)]),
    ]
    write_source("tests/numerics/reference_values.hpp", "Values computed to 40 digits and rounded to doubles.",
                 ["<array>"], "vantorix::numerics::reference", "\n".join(tables))


if __name__ == "__main__":
    main()
