/*
 * Computes erf and erfc from one fit around 0 and a scaled tail beyond 0.5. The tail leaves out
 * the factor exp(-x²), which the callers multiply in when they need it. Negative arguments use the
 * symmetry of the functions.
 */
#include "distributions/error_function.hpp"

#include <cmath>
#include <numbers>

#include "distributions/coefficients.hpp"
#include "distributions/constants.hpp"

namespace vantorix::distributions {
namespace {

/// erf(x) for |x| <= 0.5.
double central_erf(double x) { return x * coefficients::erf_central(x * x); }

/// exp(x²) erfc(x) for x > 0.5.
double scaled_erfc(double x) {
  if (x <= 4) return coefficients::erfc_middle(x);
  const double t = 1 / (x * x);
  return (std::numbers::inv_sqrtpi - t * coefficients::erfc_tail(t)) / x;
}

}  // namespace

double error_f(double x) {
  const double ax = std::abs(x);
  if (ax <= 0.5) return central_erf(x);
  return std::copysign(ax >= 5.8 ? 1 : 1 - std::exp(-x * x) * scaled_erfc(ax), x);
}

double error_fc(int ind, double x) {
  const bool scaled = ind != 0;
  const auto scale = [=] { return scaled ? std::exp(x * x) : 1; };
  if (std::abs(x) <= 0.5) return scale() * (1 - central_erf(x));
  if (x <= -5.6) return 2 * scale();
  // Only positive x gets here with so large a square, from about 26.6 on.
  if (!scaled && x * x > -exparg(1)) return 0;
  // The scaled form never computes exp(x²) for x > 0.5, so a large x cannot overflow it.
  const double tail = scaled_erfc(std::abs(x)) * (scaled ? 1 : std::exp(-x * x));
  return x < 0 ? 2 * scale() - tail : tail;
}

}  // namespace vantorix::distributions
