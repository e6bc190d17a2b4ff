// What is known of one year's peak. Every flow in the estimator is a base-10 logarithm.
#pragma once

#include <cmath>

namespace vantorix::estimation {

/// The logarithm that stands for a discharge of zero.
inline constexpr double log_zero = -99;

/// The flow of a year without a recorded peak. A flow at or below it is zero or missing.
inline constexpr double lmissing = -80;

/// The discharge whose logarithm this is.
[[nodiscard]] inline double discharge(double log_flow) { return std::pow(10.0, log_flow); }

/// How a year was observed. Only the low-outlier test asks: its sample is the systematic record.
enum class ObservationType { systematic, historic, censored };

/// The peak lay between `ql` and `qu`, and any peak between `tl` and `tu` would have been recorded.
struct Observation {
  double ql;
  double qu;
  double tl;
  double tu;
  ObservationType dtype;

  /// Whether the peak itself is known.
  [[nodiscard]] bool is_exact() const { return ql == qu; }

  /// Whether a zero or missing flow stands here as if it were a known peak.
  [[nodiscard]] bool is_exact_zero() const { return is_exact() && qu <= lmissing; }

  /// Whether the peak may have exceeded its upper threshold.
  [[nodiscard]] bool is_right_censored() const { return qu > tu; }
};

}  // namespace vantorix::estimation
