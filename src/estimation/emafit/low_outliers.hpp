// Low outliers: floods so small that they would bend the fit at the large ones. Each is recoded as a flow
// known only to lie below a threshold.
#pragma once

#include <vector>

#include "estimation/emafit/observation.hpp"
#include "estimation/emafit/options.hpp"

namespace vantorix::estimation {

/// The lower bound of a recoded low outlier.
inline constexpr double gbtmin = -6;

/// One pass of the test. Without low outliers both values may be `log_zero`.
struct LowOutlierPass {
  double gbcrit = log_zero;    ///< A flow whose upper bound lies below this is a low outlier.
  double gbthresh = log_zero;  ///< The upper bound that it is given.
  int nlow = 0;                ///< How many observations were recoded, of whatever type.
};

/// What the test found. Its sample is the exact flows of the systematic record.
struct LowOutlierResult {
  LowOutlierMethod gbtype;  ///< The method used: many zeros turn the multiple test into the single.
  std::vector<LowOutlierPass> passes;  ///< One, unless the test is iterated.
  int nzero;                           ///< Zero or missing flows in the sample.
  std::vector<double> qs;              ///< The sample as discharges, ascending.
  std::vector<double> pvaluew;         ///< For each of them the multiple test's p-value, or `no_p_value`.
};

/// The test's result, and the observations that the fit is to use.
struct TestedObservations {
  LowOutlierResult result;
  std::vector<Observation> observations;  ///< Recoded, and with no lower threshold below the critical value.
};

/// Finds and recodes the low outliers. With fewer than six nonzero values in the sample, the two tests warn
/// and recode only what lies below the smallest; with none, nothing. An iterated test that still finds
/// outliers in its tenth pass is a fatal stop.
[[nodiscard]] TestedObservations gbtest(std::vector<Observation> observations, const Options& options);

}  // namespace vantorix::estimation
