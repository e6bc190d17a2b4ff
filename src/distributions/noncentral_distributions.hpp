// The non-central chi-square and F distributions, as Poisson mixtures of the central ones.
// The upper tail is 1 minus the lower, so a small one has few digits, and the drivers look at P alone.
#pragma once

#include "distributions/driver_convention.hpp"
#include "distributions/tails.hpp"

namespace vantorix::distributions {

/// The quantities of a non-central chi-square distribution.
struct NoncentralChiSquareQuantities {
  double p = 0;      ///< The probability of at most `x`.
  double q = 0;      ///< 1 - p; computed, never read.
  double x = 0;      ///< The value, 0 or more.
  double df = 0;     ///< The degrees of freedom, above 0.
  double pnonc = 0;  ///< The non-centrality, 0 or more.
};

/// The tails at `x`: 0 and 1 for x <= 0, the central ones for pnonc <= 1e-10, and `error_value` where
/// `gamma_inc` fails or pnonc exceeds 1e10.
[[nodiscard]] Tails cumchn(double x, double df, double pnonc);

/// Computes by `which`: 1 P and Q; 2 X; 3 DF; both in [0, 1e300]; 4 PNONC, in [0, 1e4].
/// The status is 10 when an evaluation fails.
[[nodiscard]] Solved<NoncentralChiSquareQuantities> cdfchn(int which, NoncentralChiSquareQuantities v);

/// The quantities of a non-central F distribution.
struct NoncentralFQuantities {
  double p = 0;      ///< The probability of at most `f`.
  double q = 0;      ///< 1 - p; computed, never read.
  double f = 0;      ///< The value, 0 or more.
  double dfn = 0;    ///< The degrees of freedom of the numerator, 1 or more.
  double dfd = 0;    ///< Those of the denominator, 1 or more.
  double pnonc = 0;  ///< The non-centrality, 0 or more.
};

/// The tails at `f`: 0 and 1 for f <= 0, the central ones for pnonc < 1e-10, and `error_value` for pnonc
/// above 1e10 or where `beta_inc` fails, as with infinite degrees of freedom.
/// With f > 0, degrees of freedom below 1 are a fatal stop.
[[nodiscard]] Tails cumfnc(double f, double dfn, double dfd, double pnonc);

/// Computes by `which`: 1 P and Q; 2 F, in [0, 1e30]; 3 DFN; 4 DFD; both in [1, 1e30], with the bound 0 below
/// that; 5 PNONC, in [0, 1e4]. The status is 10 when an evaluation fails.
[[nodiscard]] Solved<NoncentralFQuantities> cdffnc(int which, NoncentralFQuantities v);

}  // namespace vantorix::distributions
