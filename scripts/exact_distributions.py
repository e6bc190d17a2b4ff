"""Distribution functions in high precision, from series of positive terms. Needs mpmath."""

from mpmath import mp, mpf

mp.dps = 230


def _sum_of_products(ratio):
    """1 + ratio(0) + ratio(0) ratio(1) + ..."""
    term = total = mpf(1)
    n = 0
    while term > total * mp.eps:
        term *= ratio(n)
        total += term
        n += 1
    return total


def beta_ratio(a, b, x):
    """I_x(a, b). It and its complement keep 30 digits down to 1e-200."""
    a, b, x = mpf(a), mpf(b), mpf(x)
    if x == 0:
        return mpf(0)
    if a == 0:
        return mpf(1)
    if x > 0.5:
        return 1 - beta_ratio(b, a, 1 - x)
    series = _sum_of_products(lambda n: (a + b + n) * x / (a + 1 + n))
    return x**a * (1 - x) ** b / (a * mp.beta(a, b)) * series


def gamma_ratio(a, x):
    """P(a, x). Its complement keeps 30 digits down to 1e-200."""
    a, x = mpf(a), mpf(x)
    return x**a * mp.exp(-x) * mp.rgamma(a + 1) * _sum_of_products(lambda n: x / (a + 1 + n))


def _poisson_mixture(pnonc, central):
    mean = mpf(pnonc) / 2
    count = int(mean + 15 * mp.sqrt(mean)) + 40
    return mp.fsum(mp.exp(-mean) * mean**i / mp.factorial(i) * central(i) for i in range(count))


def noncentral_chi_square(x, df, pnonc):
    return _poisson_mixture(pnonc, lambda i: gamma_ratio(mpf(df) / 2 + i, mpf(x) / 2))


def noncentral_f(f, dfn, dfd, pnonc):
    x = dfn * mpf(f) / (dfd + dfn * mpf(f))
    return _poisson_mixture(pnonc, lambda i: beta_ratio(mpf(dfn) / 2 + i, mpf(dfd) / 2, x))


def student(t, df):
    """For t >= 0."""
    return 1 - beta_ratio(mpf(df) / 2, 0.5, df / (df + mpf(t) ** 2)) / 2
