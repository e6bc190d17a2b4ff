// The normal distribution.
#pragma once

#include <utility>

#include "distributions/driver_convention.hpp"
#include "distributions/tails.hpp"

namespace vantorix::distributions {

/// The quantities of a normal distribution.
struct NormalQuantities {
  double p = 0;     ///< The probability of at most `x`.
  double q = 0;     ///< 1 - p.
  double x = 0;     ///< The value.
  double mean = 0;  ///< The mean.
  double sd = 0;    ///< The standard deviation, above 0.
};

/// The standard normal tails at `arg`, by rational approximations of Cody's form. A tail below 2^-1022 is 0.
[[nodiscard]] Tails cumnor(double arg);

/// The standard normal quantile to about 8 decimals, by the formula of Odeh and Evans, for 0 < p < 1.
[[nodiscard]] double stvaln(double p);

/// The standard normal quantile at `p`, with q = 1 - p, by Newton's method on the smaller of the two.
/// It is minus infinity at p = 0, plus infinity at q = 0, and exactly 0 at p = q.
[[nodiscard]] double dinvnr(double p, double q);

/// Computes by `which`: 1 P and Q; 2 X; 3 MEAN; 4 SD. X and MEAN are infinite at P = 0 or 1.
/// Where no one positive, finite SD fits, or infinite arguments leave the answer undefined, the status is 10.
[[nodiscard]] Solved<NormalQuantities> cdfnor(int which, NormalQuantities v);

/// Exchanges two reals.
inline void r8_swap(double& x, double& y) { std::swap(x, y); }

}  // namespace vantorix::distributions
