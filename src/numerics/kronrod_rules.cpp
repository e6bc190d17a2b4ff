/*
 * Integrates a function over one interval and judges the error of the result. Each public rule
 * hands its own node and weight tables to `apply_rule`, which samples the function once per node,
 * forms its weighted sums from the stored values and passes them, scaled, to `estimated_error`. No
 * state is kept between calls.
 */
#include "numerics/kronrod_rules.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "numerics/kronrod_tables.hpp"
#include "numerics/machine_constants.hpp"

namespace vantorix::numerics {
namespace {

using namespace tables;
using Table = std::span<const double>;

/// The Kronrod value's error, from its distance to the Gauss value, which is far the less accurate.
double estimated_error(double distance, double resabs, double resasc) {
  double abserr = distance;
  if (resasc != 0 && distance != 0) {
    // With `resasc` 1, a distance of 1e-8 gives 2e-6 to the power 1.5, about 2.8e-9, while from
    // 0.005 up the cap gives 1.
    const double ratio = std::min(200 * distance / resasc, 1.0);
    abserr = resasc * ratio * std::sqrt(ratio);
  }
  constexpr double rounding = 50 * epmach;
  // The test keeps the rounding floor itself from underflowing.
  return resabs > uflow / rounding ? std::max(abserr, rounding * resabs) : abserr;
}

RuleEstimate apply_rule(Table xgk, Table wgk, Table wg, RealFunction f, double a, double b) {
  const double centre = 0.5 * (a + b);
  const double half_length = 0.5 * (b - a);
  const std::size_t pairs = xgk.size() - 1;
  const double middle = f(centre);
  std::array<double, xgk61.size()> left{};
  std::array<double, xgk61.size()> right{};
  for (std::size_t j = 0; j < pairs; ++j) {
    left[j] = f(centre - half_length * xgk[j]);
    right[j] = f(centre + half_length * xgk[j]);
  }

  const auto kronrod_sum = [&](auto of) {
    double sum = wgk[pairs] * of(middle);
    for (std::size_t j = 0; j < pairs; ++j) sum += wgk[j] * (of(left[j]) + of(right[j]));
    return sum;
  };
  const double kronrod = kronrod_sum([](double value) { return value; });
  const double magnitude = kronrod_sum([](double value) { return std::abs(value); });
  // The weights sum to 2, the length of [-1, 1], so half of `kronrod` is the mean of f.
  const double spread = kronrod_sum([&](double value) { return std::abs(value - 0.5 * kronrod); });
  // The Gauss nodes sit at the odd indices of `xgk`; with 7 pairs these are 3 pairs, and the
  // centre makes 7 points.
  double gauss = pairs % 2 == 1 ? wg.back() * middle : 0;
  for (std::size_t j = 1; j < pairs; j += 2) gauss += wg[j / 2] * (left[j] + right[j]);

  // Absolute length, so that reversed limits change the sign of the result alone.
  const double resabs = magnitude * std::abs(half_length);
  const double resasc = spread * std::abs(half_length);
  const double distance = std::abs((kronrod - gauss) * half_length);
  return {kronrod * half_length, estimated_error(distance, resabs, resasc), resabs, resasc};
}

}  // namespace

RuleEstimate dqk15(RealFunction f, double a, double b) { return apply_rule(xgk15, wgk15, wg15, f, a, b); }
RuleEstimate dqk21(RealFunction f, double a, double b) { return apply_rule(xgk21, wgk21, wg21, f, a, b); }
RuleEstimate dqk31(RealFunction f, double a, double b) { return apply_rule(xgk31, wgk31, wg31, f, a, b); }
RuleEstimate dqk41(RealFunction f, double a, double b) { return apply_rule(xgk41, wgk41, wg41, f, a, b); }
RuleEstimate dqk51(RealFunction f, double a, double b) { return apply_rule(xgk51, wgk51, wg51, f, a, b); }
RuleEstimate dqk61(RealFunction f, double a, double b) { return apply_rule(xgk61, wgk61, wg61, f, a, b); }

}  // namespace vantorix::numerics
