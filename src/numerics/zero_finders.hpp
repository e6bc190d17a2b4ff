// A zero of a function between two points, by secant steps and bisection that keep it bracketed.
#pragma once

#include "numerics/real_function.hpp"

namespace vantorix::numerics {

/// How a search ended.
enum class ZeroOutcome {
  converged = 1,        ///< The bracket has shrunk to the tolerance around a change of sign.
  exact_zero = 2,       ///< The function is exactly 0 at `b`; the bracket may still be wide.
  singular = 3,         ///< As `converged`, but the function has grown: `b` is near a pole.
  no_sign_change = 4,   ///< The bracket has shrunk, and its ends have one sign or a value that is NaN.
  too_many_values = 5,  ///< 500 function values were not enough.
};

/// The end of a search.
struct Zero {
  double b;  ///< The best approximation.
  double c;  ///< The other end of the bracket.
  ZeroOutcome iflag;
};

/// Searches between `b` and `c` until half the bracket is at most `re`·|b| + `ae`; `re` counts as at least
/// 2^-50. The ends need not differ in sign.
[[nodiscard]] Zero dzeroin(RealFunction f, double b, double c, double re, double ae);

/// As `dzeroin`, but it first narrows the bracket at the guess `r` if that lies strictly inside. `re` counts
/// as at least 2^-51 and `ae` as at least 0, and a zero value has the sign of its sign bit.
[[nodiscard]] Zero dfzero(RealFunction f, double b, double c, double r, double re, double ae);

}  // namespace vantorix::numerics
