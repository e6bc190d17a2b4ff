// The differences from which `diff` extrapolates a derivative.
#pragma once

#include <array>
#include <cstddef>

namespace vantorix::numerics {

/// The number of extrapolation levels.
inline constexpr std::size_t difference_levels = 10;

/// The function at x0 + step and, for central differences, at x0 - step.
struct StepValues {
  double ahead;
  double behind;
};

/// The values at the steps h, βh, β²h and β³h, as far as a formula needs them.
using StepWindow = std::array<StepValues, 4>;

/// A difference that approximates the derivative times h^order.
struct Difference {
  double value;
  double maxf;  ///< The size of the function values in it, the one at x0 aside.
};

/// The central or the one-sided difference for a derivative of order 1, 2 or 3.
struct DifferenceFormula {
  int iord;
  bool central;

  /// The ratio β of successive steps, chosen so that each row needs only one new step.
  [[nodiscard]] double beta() const;

  /// The factor by which the truncation error grows from one step to the next.
  [[nodiscard]] double error_ratio() const { return central ? beta() * beta() : beta(); }

  /// How many steps of the window it reads.
  [[nodiscard]] std::size_t steps() const;

  /// Whether the value at x0 enters it.
  [[nodiscard]] bool uses_centre() const { return !central || iord == 2; }

  /// By how much the extrapolation of `level` (from 0) magnifies the noise of the values.
  [[nodiscard]] double noise_factor(std::size_t level) const;

  /// The difference of the values in `window` and `f0` at x0.
  [[nodiscard]] Difference apply(const StepWindow& window, double f0) const;
};

}  // namespace vantorix::numerics
