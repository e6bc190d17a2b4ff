// Confidence limits of a quantile.
#pragma once

#include "estimation/emafit/quantile_variance.hpp"

namespace vantorix::estimation {

/// The two ends of a confidence interval.
struct Limits {
  double low;
  double high;
};

/// The log10 limits at the two-sided level `eps`: a Student interval whose degrees of freedom come from the
/// uncertainty of the standard error, skewed for the correlation between that error and the quantile.
/// Half a degree of freedom or less is raised to a half, with a warning. A covariance that is not a number
/// gives limits that are none.
[[nodiscard]] Limits ci_ema_m3(const QuantileCovariance& quantile, double eps);

}  // namespace vantorix::estimation
