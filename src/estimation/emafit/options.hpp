// The choices of an analysis.
#pragma once

#include "estimation/emafit/observation.hpp"

namespace vantorix::estimation {

/// How the low outliers are found.
enum class LowOutlierMethod {
  multiple_grubbs_beck,
  grubbs_beck,
  iterated_grubbs_beck,  ///< The single test, repeated on what it leaves until it finds nothing.
  fixed,                 ///< Below the user's threshold.
  none,
};

/// How the mean square error of the at-site skew is estimated.
enum class SkewMseMethod {
  adjusted_ema,  ///< `ema`, scaled to agree with `bulletin_17b` on a complete record.
  bulletin_17b,  ///< The bulletin's formula in the record length and the skew.
  ema,           ///< From the asymptotic covariance of the moments.
};

/// The method of a station that names none.
inline constexpr SkewMseMethod at_site_default = SkewMseMethod::adjusted_ema;

/// How the mean square error of the regional variance is read.
enum class VarianceWeighting {
  degrees_of_freedom,  ///< As a relative error, which scales with the square of the variance at hand.
  as_given,
};

/// Which observations count as the sample size in the bias factors of variance and skew.
enum class BiasCorrection { none = 0, exact_observations = 1997, all_observations = 2004 };

/// The first three come from the specification file; the program leaves the others at their defaults.
struct Options {
  LowOutlierMethod gbtype = LowOutlierMethod::multiple_grubbs_beck;
  double gbthrsh0 = log_zero;  ///< log10 of the user's low-outlier threshold.
  SkewMseMethod at_site_std = at_site_default;
  VarianceWeighting vars2opt = VarianceWeighting::degrees_of_freedom;
  BiasCorrection bcf = BiasCorrection::all_observations;
  bool lskewxmax = false;  ///< Whether the skew is kept so high that the upper bound covers every flow.
  bool cirun = true;       ///< Whether confidence limits are computed.
};

}  // namespace vantorix::estimation
