// Student's t distribution.
#pragma once

#include "distributions/driver_convention.hpp"
#include "distributions/tails.hpp"

namespace vantorix::distributions {

/// The quantities of a Student t distribution.
struct StudentQuantities {
  double p = 0;   ///< The probability of at most `t`.
  double q = 0;   ///< 1 - p.
  double t = 0;   ///< The value.
  double df = 0;  ///< The degrees of freedom, above 0.
};

/// The tails at `t` with df > 0 degrees of freedom. An infinite `df` gives `error_value`.
[[nodiscard]] Tails cumt(double t, double df);

/// A start value for the quantile at `p`, with q = 1 - p: the Cornish-Fisher expansion to order 1/df^4.
/// It is infinite at p = 0 or 1.
[[nodiscard]] double dt1(double p, double q, double df);

/// Computes by `which`: 1 P and Q; 2 T, in [-1e30, 1e30]; 3 DF, in [1, 1e10], with the bound 0 below that.
/// The T of P = 0 or 1 lies beyond its range: status 1 or 2.
[[nodiscard]] Solved<StudentQuantities> cdft(int which, StudentQuantities v);

}  // namespace vantorix::distributions
