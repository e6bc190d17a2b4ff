/*
 * Sums truncated series in the inverse square of the argument, except that `dstrem` subtracts
 * Stirling's formula from ln Γ directly for z up to 6.
 */
#include "distributions/asymptotic_series.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "distributions/coefficients.hpp"
#include "distributions/constants.hpp"
#include "distributions/elementary_kernels.hpp"
#include "distributions/gamma_kernels.hpp"
#include "distributions/messages.hpp"

namespace vantorix::distributions {

double dlanor(double x) {
  // The odd double factorials, with alternating sign.
  constexpr auto coef = [] {
    // The recurrence gives -1, 3, -15, 105 and so on.
    std::array<double, 12> c{-1};
    for (std::size_t k = 1; k < c.size(); ++k) c[k] = -c[k - 1] * (2 * k + 1);
    return c;
  }();
  if (std::abs(x) < 5) report_error("DLANOR", "The argument X is too small.");
  const double xx2 = x * x;
  return -hln2pi - xx2 / 2 - std::log(std::abs(x)) + alnrel(eval_pol(coef, 1 / xx2) / xx2);
}

double dstrem(double z) {
  if (z <= 0) stop_with_error("DSTREM", "Zero or negative argument Z.");
  if (z > 6) return eval_pol(coefficients::stirling_series, 1 / (z * z)) / z;
  return gamma_log(z) - ((z - 0.5) * std::log(z) - z + hln2pi);
}

double dbetrm(double a, double b) {
  // The two remainders at the larger arguments nearly cancel when one shape is huge, so their
  // small difference is formed before the larger term is added.
  return dstrem(std::min(a, b)) + (dstrem(std::max(a, b)) - dstrem(a + b));
}

}  // namespace vantorix::distributions
