// The mean square errors of the at-site moments, which weight them against the regional ones.
#pragma once

#include "estimation/emafit/options.hpp"
#include "estimation/emafit/threshold_pairs.hpp"
#include "estimation/probfun/moments.hpp"

namespace vantorix::estimation {

/// Between minus and plus this skew, errors and confidence limits are interpolated from the two ends.
/// It is √0.004, in single precision on purpose.
inline constexpr double skewmin = 0.06324555f;

/// Where `skew` lies in that band: 0 at its lower end, 1 at its upper.
[[nodiscard]] inline double place_in_skew_band(double skew) { return (skew + skewmin) / (2 * skewmin); }

/// The asymptotic MSE of moment `kmom`: 1 the mean, 2 the variance, 3 the skew. Any other is a fatal stop.
[[nodiscard]] double mse_ema(ThresholdPairs pairs, const Moments& mc, int kmom);

/// Bulletin 17B's MSE of a skew `g` estimated from `n` years.
[[nodiscard]] double mseg(int n, double g);

/// The MSE of the at-site skew by the chosen method.
[[nodiscard]] double mseg_all(ThresholdPairs pairs, const Moments& mc, SkewMseMethod at_site_option);

}  // namespace vantorix::estimation
