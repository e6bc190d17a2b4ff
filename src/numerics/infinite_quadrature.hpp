// Adaptive integration over an infinite range, which x = bound ± (1 - t)/t maps onto t in (0, 1].
#pragma once

#include "numerics/kronrod_rules.hpp"
#include "numerics/quadrature.hpp"

namespace vantorix::numerics {

/// Which way a range is infinite.
enum class InfiniteRange {
  below_bound = -1,
  above_bound = 1,
  whole_line = 2,  ///< The bound is ignored, and each point costs two function values.
};

/// The integral of `f` over the range within max(`epsabs`, `epsrel`·|result|), by bisection and
/// extrapolation. Invalid input ends the run with a report; any other failure is reported as a warning.
[[nodiscard]] Integral dqagi(RealFunction f, double bound, InfiniteRange inf, double epsabs, double epsrel,
                             int limit);

/// `dqagi` without its reports. Invalid input gives zeros.
[[nodiscard]] Integral dqagie(RealFunction f, double bound, InfiniteRange inf, double epsabs, double epsrel,
                              int limit);

/// The 15-point rule on the part [a, b] of the mapped range.
[[nodiscard]] RuleEstimate dqk15i(RealFunction f, double boun, InfiniteRange inf, double a, double b);

}  // namespace vantorix::numerics
