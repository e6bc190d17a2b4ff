// Derivatives from function values, by Oliver's method: differences at growing steps are extrapolated in
// Neville's tableau, and the entry with the least estimated error, from truncation and noise, is chosen.
#pragma once

#include "numerics/real_function.hpp"

namespace vantorix::numerics {

/// How a differentiation ended.
enum class DerivativeOutcome {
  success = 0,
  inaccurate = 1,          ///< The accuracy asked for was missed, or a function value was not finite.
  invalid_input = 2,       ///< The order is not 1 to 3, or x0 is not a finite point of a true interval.
  interval_too_small = 3,  ///< There is no room for the steps at which the function changes.
};

/// A derivative. Where the input or a value that is not finite allowed none, `deriv` and `error` are NaN.
struct Derivative {
  double deriv;
  double error;  ///< Its estimated absolute error.
  DerivativeOutcome ifail;
};

/// The derivative of order `iord` of `f` at `x0`, from values in [`xmin`, `xmax`].
/// `eps` is the accuracy wanted: absolute if positive, relative if negative, the best possible if 0.
/// `acc` is the least noise of the values: absolute if positive, relative if negative; 0 leaves it to be
/// estimated. A function that does not change on the longer side of `x0` has the derivative 0.
[[nodiscard]] Derivative diff(int iord, double x0, double xmin, double xmax, RealFunction f, double eps,
                              double acc);

}  // namespace vantorix::numerics
