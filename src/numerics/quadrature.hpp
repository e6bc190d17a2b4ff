// Adaptive integration over a finite interval. An integrand may itself integrate.
#pragma once

#include "numerics/real_function.hpp"

namespace vantorix::numerics {

/// How an integration ended. A report shows the number.
enum class QuadratureCode {
  success = 0,         ///< The requested accuracy is taken as reached.
  limit_reached = 1,   ///< `limit` subintervals were not enough. A `limit` of 1 never is.
  roundoff = 2,        ///< Rounding prevents the accuracy.
  bad_integrand = 3,   ///< A subinterval has become too short to halve, or a value is not finite.
  no_convergence = 4,  ///< Infinite ranges only: the extrapolation has stopped improving.
  divergent = 5,       ///< Infinite ranges only: the integral diverges, or converges too slowly.
  invalid_input = 6,   ///< `limit` is below 1, or `epsabs` <= 0 and `epsrel` is below 50 `epmach`.
};

/// The best value found, whatever `ier` says.
struct Integral {
  double result;
  double abserr;  ///< The estimated absolute error.
  int neval;      ///< Function values used.
  QuadratureCode ier;
  int last;  ///< Subintervals made.
};

/// The integral of `f` from `a` to `b` within max(`epsabs`, `epsrel`·|result|), by halving the subinterval
/// with the largest error. `key` 1 to 6 picks the rule of 15, 21, 31, 41, 51 or 61 points, and is clamped to
/// that range. Invalid input ends the run with a report; any other failure is reported as a warning.
[[nodiscard]] Integral dqag(RealFunction f, double a, double b, double epsabs, double epsrel, int key,
                            int limit);

/// `dqag` without its reports. Invalid input gives zeros.
[[nodiscard]] Integral dqage(RealFunction f, double a, double b, double epsabs, double epsrel, int key,
                             int limit);

}  // namespace vantorix::numerics
