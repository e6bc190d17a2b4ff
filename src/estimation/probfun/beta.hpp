// The beta distribution of shapes `a` and `b`. A failure is printed, and the run goes on.
#pragma once

namespace vantorix::estimation {

/// P(X <= x); 0 after a failure.
[[nodiscard]] double fp_b_cdf(double x, double a, double b);

/// The quantile, within 1e-8 relative or 1e-10 absolute; 0 if an argument is refused.
[[nodiscard]] double fp_b_icdf(double p, double a, double b);

}  // namespace vantorix::estimation
