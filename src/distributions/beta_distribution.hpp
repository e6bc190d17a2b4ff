// The beta distribution.
#pragma once

#include "distributions/driver_convention.hpp"
#include "distributions/tails.hpp"

namespace vantorix::distributions {

/// The quantities of a beta distribution.
struct BetaQuantities {
  double p = 0;  ///< The probability of at most `x`.
  double q = 0;  ///< 1 - p.
  double x = 0;  ///< The value, in [0, 1].
  double y = 0;  ///< 1 - x.
  double a = 0;  ///< The first shape, above 0.
  double b = 0;  ///< The second shape, above 0.
};

/// The tails at x, with y = 1 - x. The lower is 0 for x <= 0, and otherwise 1 for y <= 0.
/// Arguments that `beta_inc` rejects give its message and its values.
[[nodiscard]] Tails cumbet(double x, double y, double a, double b);

/// Computes by `which`: 1 P and Q; 2 X and Y; 3 A; 4 B. The shapes are sought in [0, 1e300].
///
///     const double median = cdfbet(2, {.p = 0.5, .q = 0.5, .a = 2, .b = 3}).x;
[[nodiscard]] Solved<BetaQuantities> cdfbet(int which, BetaQuantities v);

}  // namespace vantorix::distributions
