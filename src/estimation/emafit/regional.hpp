// Regional information, and the weight that it gets against a station's own record.
#pragma once

#include "estimation/emafit/options.hpp"

namespace vantorix::estimation {

/// The mean square error that stands for "no regional value".
inline constexpr double no_mse = -99;

/// Regional mean, standard deviation and skew of log10 flows, as the user gives them. Each mean square error
/// also says what to do with its value:
///
///                  ignored                weighted    fixed at the regional value
///     mean         <= 0, or >= 1e10       between     never
///     deviation    < 0, or >= 1e10        between     0
///     skew         <= -98                 > 0         between; its size still widens the confidence limits
struct RegionalInformation {
  double reg_m = 0;
  double reg_m_mse = no_mse;
  double reg_sd = 1;
  double reg_sd_mse = no_mse;
  double r_g = 0;
  double r_g_mse = no_mse;
};

/// The same in terms of the variance. Here an MSE of 0 fixes the mean too.
struct RegionalMoments {
  double r_m = 0;
  double r_m_mse = no_mse;
  double r_s2 = 1;
  double r_s2_mse = no_mse;
  double r_g = 0;
  double r_g_mse = no_mse;

  /// The MSE by which the mean is weighted: infinite if it is ignored, 0 if it is fixed.
  [[nodiscard]] double mean_mse() const;

  /// Likewise for the variance, when the estimate at hand is `variance`.
  [[nodiscard]] double variance_mse(double variance, VarianceWeighting vars2opt) const;

  /// Likewise for the skew.
  [[nodiscard]] double skew_mse() const;
};

/// Turns the standard deviation into a variance.
[[nodiscard]] RegionalMoments regional_moments(const RegionalInformation& given);

/// The share of the at-site estimate in the weighted one: 0 for a regional MSE of 0, 1 for an infinite one.
[[nodiscard]] double at_site_weight(double at_site_mse, double regional_mse);

/// The mean square errors of the at-site mean, variance and skew.
struct AtSiteMse {
  double as_m_mse = 1;
  double as_s2_mse = 1;
  double as_g_mse = 1;
};

}  // namespace vantorix::estimation
