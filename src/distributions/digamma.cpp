#include "distributions/digamma.hpp"

#include <cmath>
#include <numbers>

#include "distributions/coefficients.hpp"
#include "distributions/constants.hpp"

namespace vantorix::distributions {
namespace {

/// π cot(πx) for an x that is not whole. The reduction to the first octant is exact.
double pi_cotangent(double x) {
  constexpr double xsmall = 1e-9;
  constexpr double pi = std::numbers::pi;
  if (std::abs(x) <= xsmall) return 1 / x;
  const double fraction = x - std::round(x);
  const double distance = std::abs(fraction);
  const double cotangent = distance <= 0.25 ? 1 / std::tan(pi * distance) : std::tan(pi * (0.5 - distance));
  return std::copysign(pi * cotangent, fraction);
}

/// ψ(x) for x >= 0.5.
double unreflected_psi(double x) {
  constexpr double dx0 = 1.4616321449683622;
  if (x <= 3) return (x - dx0) * coefficients::psi_middle(x);
  const double w = 1 / (x * x);
  return std::log(x) + (w * coefficients::psi_tail(w) - 0.5 / x);
}

}  // namespace

double psi(double xx) {
  constexpr double xmax1 = ipmpar(3);
  if (xx >= 0.5) return unreflected_psi(xx);
  if (xx <= -xmax1 || xx == std::round(xx)) return 0;
  return unreflected_psi(1 - xx) - pi_cotangent(xx);
}

}  // namespace vantorix::distributions
