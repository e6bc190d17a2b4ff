// The inverse of the incomplete gamma ratio, by the method of DiDonato and Morris (1986).
#pragma once

namespace vantorix::distributions {

/// A quantile of the gamma distribution, and how it was reached.
struct GammaQuantile {
  double x;  ///< To about 10 digits when `ierr` is not negative.
  /// 0 or more: the passes of the iteration. -2: a is not positive. -3: the solution underflows. -4: p + q is
  /// not 1 (x is 0 for these three). -6: no convergence in 20 passes. -7: an iterate was not positive.
  /// -8: x is of uncertain accuracy, or the largest double for want of a start value.
  int ierr;
};

/// The x with P(a, x) = p and Q(a, x) = q. It is 0 for p = 0 and the largest double for q = 0.
/// A positive `x0` is the start value; otherwise the routine finds its own.
[[nodiscard]] GammaQuantile gamma_inc_inv(double a, double x0, double p, double q);

}  // namespace vantorix::distributions
