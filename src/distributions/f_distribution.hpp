// The F distribution.
#pragma once

#include <utility>

#include "distributions/driver_convention.hpp"
#include "distributions/tails.hpp"

namespace vantorix::distributions {

/// The quantities of an F distribution.
struct FQuantities {
  double p = 0;    ///< The probability of at most `f`.
  double q = 0;    ///< 1 - p.
  double f = 0;    ///< The value, 0 or more.
  double dfn = 0;  ///< The degrees of freedom of the numerator, above 0.
  double dfd = 0;  ///< Those of the denominator, above 0.
};

/// The beta variable x = dfn f/(dfd + dfn f) that goes with f > 0, and 1 - x, each to full accuracy.
[[nodiscard]] std::pair<double, double> beta_fractions_of_f(double f, double dfn, double dfd);

/// The tails at `f`: 0 and 1 for f <= 0. Infinite degrees of freedom fail in `beta_inc`, which says so and
/// leaves two zeros. Where dfn f/dfd or its inverse underflows, the smaller tail is 0.
[[nodiscard]] Tails cumf(double f, double dfn, double dfd);

/// Computes by `which`: 1 P and Q; 2 F, in [0, 1e300]; 3 DFN; 4 DFD; both in [1, 1e300].
/// P need not be monotone in the degrees of freedom: a search finds one solution, and none unless the ends of
/// its range lie on either side of P. The status is 10 when an evaluation fails.
[[nodiscard]] Solved<FQuantities> cdff(int which, FQuantities v);

}  // namespace vantorix::distributions
