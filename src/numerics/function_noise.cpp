/*
 * Measures noise as the departure of nearby function values from a straight line. `faccur` fixes
 * the point, `fine_step` searches for a step just large enough to register in the values, and
 * `scatter` samples at multiples of it. Both see the function through `change`, the difference
 * from `f1`, so `f1` must belong to the final point.
 */
#include "numerics/function_noise.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantorix::numerics {
namespace {

/// Eight times the least step for which `change` is not 0, kept small beside `h0`.
double fine_step(double h0, double h1, RealFunction change) {
  const double room = std::abs(h0);
  const auto shrunk = [room](double h) { return room * std::abs(h) / 16; };
  const auto fitted = [&](double h) { return 16 * std::abs(h) > room ? shrunk(h) : h; };
  const auto can_double = [room](double h) {
    return 256 * std::abs(h) <= room && h != 0 && std::isfinite(h);
  };

  h1 = fitted(std::abs(h1) >= 32 * twoinf ? h1 / 8 : h1);
  if (change(h1) == 0) {
    if (!can_double(h1)) return shrunk(h1);
    do {
      h1 *= 2;
    } while (change(h1) == 0 && can_double(h1));
    // Before its last doubling the step was at most |h0|/256, so this is at most |h0|/16. The
    // farthest sample, at 9 steps, then stays short of x0.
    return 8 * h1;
  }
  if (room < 256 * twoinf) return shrunk(h1);
  while (std::abs(h1) >= 4 * twoinf && std::isfinite(h1) && change(h1 / 2) != 0) h1 /= 2;
  return fitted(8 * h1);
}

/// Twice the largest residual of a straight line through `change` at 0 and at 1, 3, 5, 7 and 9 times `h1`.
double scatter(double h1, RealFunction change) {
  constexpr std::array multiples{1, 3, 5, 7, 9};
  std::array<double, multiples.size()> df{};
  double t0 = 0;
  double t1 = 0;
  for (std::size_t j = 0; j < df.size(); ++j) {
    df[j] = change(multiples[j] * h1);
    t0 += df[j];
    t1 += multiples[j] * df[j];
  }
  constexpr float six_fifths = 1.2f;  // Single precision on purpose.
  // Least squares over the multiples 0, 1, 3, 5, 7, 9, with count 6, sum 25 and sum of squares
  // 165: the determinant 6·165 - 25² = 365, divided by 5, gives the 73.
  const double a0 = (33 * t0 - 5 * t1) / 73;
  const double a1 = (six_fifths * t1 - 5 * t0) / 73;
  double largest = std::abs(a0);
  for (std::size_t j = 0; j < df.size(); ++j) {
    largest = std::max(largest, std::abs(df[j] - (a0 + multiples[j] * a1)));
  }
  return 2 * largest;
}

}  // namespace

NoiseProbe faccur(double h0, double h1, double x0, RealFunction f, double f1) {
  if (h0 != 0 && x0 + h0 == 0) {
    h0 *= 0.875;
    f1 = f(x0 + h0);
  }
  const auto change = [&](double step) { return f(x0 + h0 - step) - f1; };
  if (h0 != 0) h1 = fine_step(h0, h1, change);
  return {h0, h1, scatter(h1, change)};
}

}  // namespace vantorix::numerics
