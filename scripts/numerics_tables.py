#!/usr/bin/env python3
"""Derives the constant tables of src/numerics from their definitions. Needs mpmath and clang-format."""

import mpmath as mp

from generated_source import braced, write_source

mp.mp.dps = 120


def array(name, comment, values):
    """The definition of a table, each entry rounded to the nearest double."""
    return f"/// {comment}\ninline constexpr std::array<double, {len(values)}> {name}{braced(values)};\n"


def moment(k):
    """The integral of x^k over [-1, 1]."""
    return mp.mpf(0) if k % 2 else mp.mpf(2) / (k + 1)


def legendre(n):
    """The coefficients of the Legendre polynomial, lowest power first."""
    coefficients = [mp.mpf(0)] * (n + 1)
    for k in range(n // 2 + 1):
        coefficients[n - 2 * k] = (-1)**k * mp.binomial(n, k) * mp.binomial(2 * n - 2 * k, n) / 2**n
    return coefficients


def stieltjes(n):
    """The monic polynomial of degree n + 1 that is orthogonal to all lower ones under the weight P_n."""
    weight = legendre(n)
    moments = [mp.fsum(c * moment(i + k) for i, c in enumerate(weight)) for k in range(2 * n + 2)]
    system = mp.matrix([[moments[i + k] for i in range(n + 1)] for k in range(n + 1)])
    return list(mp.lu_solve(system, [-moment_k for moment_k in moments[n + 1:]])) + [mp.mpf(1)]


def nonnegative_zeros(polynomial):
    """Those of an even or odd polynomial."""
    squares = mp.polyroots(polynomial[::-2], maxsteps=500, extraprec=400)
    return [mp.sqrt(mp.re(square)) for square in squares] + [mp.mpf(0)] * (len(polynomial) % 2 == 0)


def weights(nodes):
    """Those of the symmetric rule on the nodes and their mirror images that is exact for most powers."""
    powers = range(0, 2 * len(nodes), 2)
    system = mp.matrix([[(2 if x else 1) * x**k for x in nodes] for k in powers])
    return list(mp.lu_solve(system, [moment(k) for k in powers]))


def kronrod_tables(n):
    gauss = sorted(nonnegative_zeros(legendre(n)), reverse=True)
    nodes = sorted(gauss + nonnegative_zeros(stieltjes(n)), reverse=True)
    points = 2 * n + 1
    return [
        array(f"xgk{points}", f"Abscissae of the {points}-point rule, from the end to the centre.", nodes),
        array(f"wgk{points}", "Their Kronrod weights.", weights(nodes)),
        array(f"wg{points}", f"Weights of the {n}-point Gauss rule on every second of them.", weights(gauss)),
    ]


def chebyshev(function, count, points=128):
    """The first coefficients of the function's series on [-1, 1]; the first of them counts half."""
    angles = [mp.pi * (j + mp.mpf(0.5)) / points for j in range(points)]
    values = [function(mp.cos(angle)) for angle in angles]
    return [2 * mp.fdot(values, [mp.cos(k * angle) for angle in angles]) / points for k in range(count)]


def special_function_tables():
    def above_ten(function):
        return lambda u: function(10 / mp.sqrt((u + 1) / 2))

    def cotangent(u):
        y = mp.sqrt((u + 1) / 32)
        return y * mp.cot(mp.pi * y / 2) - 0.5

    def stirling_remainder(x):
        return mp.loggamma(x) - ((x - 0.5) * mp.log(x) - x + mp.log(2 * mp.pi) / 2)

    return [
        array("psics", "psi(1 + y) for y in [0, 1], as a Chebyshev series in 2y - 1.",
              chebyshev(lambda u: mp.digamma((u + 3) / 2), 42)),
        array("apsics", "psi(x) - ln x + 1/(2x) for x >= 10, as a Chebyshev series in 2(10/x)² - 1.",
              chebyshev(above_ten(lambda x: mp.digamma(x) - mp.log(x) + 0.5 / x), 16)),
        array("cotcs", "y cot(πy/2) - 1/2 for y in [0, 1/4], as a Chebyshev series in 32y² - 1.",
              chebyshev(cotangent, 15)),
        array("gamcs", "Γ(1 + y) - 0.9375 for y in [0, 1], as a Chebyshev series in 2y - 1.",
              chebyshev(lambda u: mp.gamma((u + 3) / 2) - 0.9375, 42)),
        array("algmcs", "x times Stirling's remainder for x >= 10, as a Chebyshev series in 2(10/x)² - 1.",
              chebyshev(above_ten(lambda x: x * stirling_remainder(x)), 15)),
        array("gln", "ln Γ(k) for k = 1 to 100.", [mp.loggamma(k) for k in range(1, 101)]),
        array("cf", "The coefficients B(2k) / (2k (2k - 1)) of Stirling's series, k = 1 to 22.",
              [mp.bernoulli(2 * k) / (2 * k * (2 * k - 1)) for k in range(1, 23)]),
    ]


def main():
    rules = [table for n in (7, 10, 15, 20, 25, 30) for table in kronrod_tables(n)]
    for name, purpose, tables in [
        ("kronrod_tables", "The Gauss-Kronrod rules on [-1, 1].", rules),
        ("series_tables", "Coefficients of the special functions.", special_function_tables()),
    ]:
        write_source(f"src/numerics/{name}.hpp", purpose, ["<array>"], "vantorix::numerics::tables",
                     "\n".join(tables))


if __name__ == "__main__":
    main()
