// The estimator: from a station's observations to its frequency curve.
#pragma once

#include <span>
#include <vector>

#include "estimation/emafit/low_outliers.hpp"
#include "estimation/emafit/observation.hpp"
#include "estimation/emafit/options.hpp"
#include "estimation/emafit/regional.hpp"
#include "estimation/probfun/moments.hpp"

namespace vantorix::estimation {

/// One flood of the frequency curve, in log10.
struct Quantile {
  double pq;  ///< Its non-exceedance probability.
  double yp;
  double ci_low;  ///< Its confidence limits; NaN if `Options::cirun` is off.
  double ci_high;
};

/// All that the estimator finds.
struct Analysis {
  LowOutlierResult low_outliers;
  std::vector<Observation> observations;  ///< With the low outliers recoded.
  Options options;    ///< As used: low outliers of the multiple test bring Bulletin 17B's skew MSE with them.
  Moments cmomsl;     ///< The fit to the at-site data alone.
  AtSiteMse mse;      ///< Its errors.
  Moments cmomsb17b;  ///< The fit with regional information, weighting the skew by Bulletin 17B's MSE.
  Moments cmoms;      ///< The final fit: with regional information, weighted by `mse`.
  std::vector<Quantile> quantiles;  ///< Of the final fit.
};

/// The analysis at the 15 standard probabilities, from 0.005 to 0.998, with 95% limits that never fall as
/// the flood gets rarer. A record that cannot be fitted, or a result that is not finite, is a fatal stop.
[[nodiscard]] Analysis emafitpr(std::span<const Observation> observations,
                                const RegionalInformation& regional, const Options& options);

/// `emafitpr` without a regional mean, whatever `regional` says of it.
[[nodiscard]] Analysis emafit(std::span<const Observation> observations, RegionalInformation regional,
                              const Options& options);

/// The analysis at any non-exceedance probabilities `pq` and confidence level `eps`, with the limits of each
/// quantile as they come.
[[nodiscard]] Analysis emafitb(std::span<const Observation> observations, const RegionalMoments& regional,
                               Options options, std::span<const double> pq, double eps);

}  // namespace vantorix::estimation
