/*
 * Combines function values at geometrically growing steps into differences whose leading term is
 * the derivative times a power of the first step h. The order and the side choose the formula,
 * which in turn fixes the step ratio, the part of the window that must be filled and the noise
 * factors. Ratio and weights belong together, so changing one alone spoils the cancellation.
 */
#include "numerics/difference_formulas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorix::numerics {
namespace {

using std::numbers::sqrt3;

Difference central_difference(int iord, const StepWindow& w, double f0) {
  const auto rise = [](const StepValues& v) { return v.ahead - v.behind; };
  const auto size = [](const StepValues& v) { return (std::abs(v.ahead) + std::abs(v.behind)) / 2; };
  if (iord == 1) return {rise(w[0]) / 2, size(w[0])};
  if (iord == 2) return {w[0].ahead + w[0].behind - 2 * f0, size(w[0])};
  // With β² = 2, w[2] lies at 2h. Both terms contain 2h·f', which cancels, and the cubic parts
  // leave 8/6 - 2/6 = 1 times h³f'''.
  return {rise(w[2]) / 2 - rise(w[0]), std::max(size(w[2]), size(w[0]))};
}

Difference one_sided_difference(int iord, const StepWindow& w, double f0) {
  const double near = w[0].ahead;
  const double middle = w[2].ahead;
  const double far = w[3].ahead;
  if (iord == 1) return {near - f0, std::abs(near)};
  // With β² = 3, `middle` lies at 3h: the slopes cancel as -3 + 3, and the curvature gives (-3 +
  // 9) / 2 / 3 = 1.
  if (iord == 2) return {(2 * f0 - 3 * near + middle) / 3, std::max(std::abs(near), std::abs(middle))};
  // Weights for the steps 0, h, 3h and 3√3·h. They sum to 0 and also cancel the first and second
  // derivatives, leaving h³f''' with factor 1.
  constexpr double c0 = -2 / (3 * sqrt3);
  constexpr double c1 = 3 / (3 * sqrt3 - 1);
  constexpr double c2 = -1 / (3 * (sqrt3 - 1));
  constexpr double c3 = 1 / (3 * sqrt3 * (5 - 2 * sqrt3));
  return {c0 * f0 + c1 * near + c2 * middle + c3 * far,
          std::max({std::abs(near), std::abs(middle), std::abs(far)})};
}

}  // namespace

double DifferenceFormula::beta() const {
  if (iord == 1) return 2;
  // The lower derivatives cancel only if β² is 2 or 3 to the last digit.
  return central ? std::numbers::sqrt2 : sqrt3;
}

std::size_t DifferenceFormula::steps() const {
  // Order 3 reads only w[0] and w[2], but w[1] must be filled too, because shifting the window
  // makes it the next row's first step.
  if (central) return iord == 3 ? 3 : 1;
  return iord == 1 ? 1 : iord + 1;
}

double DifferenceFormula::noise_factor(std::size_t level) const {
  // By order, then by level; the last serves all higher levels. Single precision on purpose.
  using Factors = std::array<std::array<float, 6>, 3>;
  static constexpr Factors central_factors{{{5, 6.3f, 6.81f, 6.81f, 6.81f, 6.81f},
                                            {20, 32, 40.72f, 46, 48.92f, 52},
                                            {25.97f, 41.22f, 50.95f, 56.4f, 59.3f, 62}}};
  static constexpr Factors one_sided_factors{{{10, 16, 20.36f, 23, 24.46f, 26},
                                              {17.78f, 30.06f, 39.66f, 46.16f, 50.26f, 55},
                                              {24.5f, 40.4f, 52.78f, 61.2f, 66.55f, 73}}};
  // The order is used as an index unchecked, so it must be 1 to 3.
  const auto& e = (central ? central_factors : one_sided_factors)[iord - 1];
  return e[std::min(level, e.size() - 1)];
}

Difference DifferenceFormula::apply(const StepWindow& window, double f0) const {
  return central ? central_difference(iord, window, f0) : one_sided_difference(iord, window, f0);
}

}  // namespace vantorix::numerics
