// Exponentials and logarithms in forms that keep their accuracy near their zeros.
#pragma once

#include <cmath>

namespace vantorix::distributions {

/// exp(`mu` + `x`): one exponential where `x` outweighs a `mu` of the other sign, else the product of two.
[[nodiscard]] inline double esum(int mu, double x) {
  const double w = mu + x;
  const bool x_outweighs_mu = x > 0 ? mu <= 0 && w >= 0 : mu >= 0 && w <= 0;
  return x_outweighs_mu ? std::exp(w) : std::exp(mu) * std::exp(x);
}

/// exp(x) - 1.
[[nodiscard]] double rexp(double x);

/// exp(x) - 1: another name for `rexp`.
[[nodiscard]] inline double dexpm1(double x) { return rexp(x); }

/// ln(1 + a), for a > -1.
[[nodiscard]] double alnrel(double a);

/// x - ln(1 + x), for x > -1.
[[nodiscard]] double rlog1(double x);

/// x - 1 - ln x, for x > 0.
[[nodiscard]] double rlog(double x);

}  // namespace vantorix::distributions
