// The gamma distribution of unit scale, and the chi-square distribution that is a case of it.
#pragma once

namespace vantorix::numerics {

/// The distribution function P(a, x) of shape `a`; note that the value comes first. It is 0 for x <= 0, and
/// 1 beyond 20 standard deviations above the mean, which for a shape below 1 cuts off more than 1e-9 of the
/// tail. Between the shapes 1e6 and 1.1e6 it passes over to the Wilson-Hilferty approximation.
/// A shape that is not positive prints a line and gives 1. NaN gives NaN.
[[nodiscard]] double dgamdf(double x, double a);

/// P(a, x) by `gser` below a + 1 and by `gcf` from there. A negative `x` prints a line and gives 0; a shape
/// that is not positive, or an `x` beyond 20 standard deviations, prints a line and gives 1.
[[nodiscard]] double gammp(double a, double x);

/// P(a, x) by its series, given `gln` = ln Γ(a). It is 0 for x <= 0, with a line if `x` is negative.
/// After 10000 terms it prints a line and gives the sum reached.
[[nodiscard]] double gser(double a, double x, double gln);

/// 1 - P(a, x) by its continued fraction, given `gln` = ln Γ(a).
/// After 100000 rounds it prints two lines and gives the value reached.
[[nodiscard]] double gcf(double a, double x, double gln);

/// A quantile, and whether it was found.
struct GammaQuantile {
  double xt;
  int ier;  ///< 0: success. 129: failure.
};

/// The point at which the distribution function of shape `b` is within 1e-9·prob of `prob`, or as near as
/// doubles allow. A `prob` within 1e-9 of 0 or 1, a shape that is not positive and finite, and a search that
/// does not settle print a line and give prob·1e99 with `ier` 129.
[[nodiscard]] GammaQuantile mgaminv(double b, double prob);

/// The chi-square quantile with `nu` degrees of freedom: 0 for p <= 0, 1e99 for p >= 1, and otherwise twice
/// what `mgaminv` gives, also when that fails.
[[nodiscard]] double dchiin(double p, double nu);

/// The chi-square distribution function with `d` degrees of freedom. Its edges are those of `dgamdf`.
[[nodiscard]] double dchidf(double x, double d);

}  // namespace vantorix::numerics
