#include "distributions/gamma_function.hpp"

#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "distributions/coefficients.hpp"
#include "distributions/constants.hpp"

namespace vantorix::distributions {
namespace {

/// Γ(a) for |a| < 15, by the recurrence from [1, 2).
double gamma_by_recurrence(double a) {
  const double whole = std::floor(a);
  const double at_fraction = coefficients::gamma_one_to_two(a - whole);
  double t = 1;
  if (a >= 1) {
    for (int j = 1; j < whole; ++j) t *= a - j;
    return at_fraction * t;
  }
  for (int j = 0; j <= -whole; ++j) t *= a + j;
  if (std::abs(t) >= 1e-30) return at_fraction / t;
  return std::abs(t) * std::numeric_limits<double>::max() <= 1.0001 ? 0 : 1 / t;
}

/// Γ(x) for x >= 15 by Stirling's series, or 0 if it would overflow.
double gamma_by_stirling(double x) {
  const double remainder = eval_pol(std::span(coefficients::stirling_series).first(5), 1 / (x * x)) / x;
  // The exponent reaches 709, where its rounding to a double would cost the result three digits.
  const long double wide = x;
  const long double exponent = (hln2pi - 0.5 + remainder) + (wide - 0.5) * (std::log(wide) - 1);
  return exponent > 0.99999 * exparg(0) ? 0 : static_cast<double>(std::exp(exponent));
}

}  // namespace

double gamma(double a) {
  const double x = std::abs(a);
  if (x < 15) return gamma_by_recurrence(a);
  if (x >= 1000) return 0;
  const double g = gamma_by_stirling(x);
  if (a > 0 || g == 0) return g;

  // Γ(-x) = -π/(x sin(πx) Γ(x)).
  const double fraction = x - std::floor(x);
  const double s = std::sin(std::numbers::pi * (fraction > 0.9 ? 1 - fraction : fraction)) / std::numbers::pi;
  if (s == 0) return 0;
  return (std::fmod(x, 2) < 1 ? -1 : 1) / (g * s) / x;
}

}  // namespace vantorix::distributions
