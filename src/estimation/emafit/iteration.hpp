// The Expected Moments Algorithm: moments are replaced by the sample moments that the observations are
// expected to have under them, until they no longer change.
#pragma once

#include <span>
#include <vector>

#include "estimation/emafit/observation.hpp"
#include "estimation/emafit/options.hpp"
#include "estimation/emafit/regional.hpp"
#include "estimation/probfun/moments.hpp"

namespace vantorix::estimation {

/// Observations, reduced to what a step needs: its cost depends on the distinct intervals alone.
struct Sample {
  /// An interval, and how many observations have it.
  struct Interval {
    double ql;
    double qu;
    double count;
  };

  explicit Sample(std::span<const Observation> observations);

  double n = 0;              ///< All observations.
  double exact_count = 0;    ///< The exact ones,
  double exact_mean = 0;     ///< their mean,
  double exact_squares = 0;  ///< and the sums of the squares
  double exact_cubes = 0;    ///< and cubes of their deviations from it.
  std::vector<Interval> intervals;
  double xmax = log_zero;  ///< The largest lower bound of any flow.
};

/// Fits the moments, weighting each step with `regional` by the at-site errors `mse`. Without regional
/// information it is the at-site fit. Iterates that still cycle after 1000 steps are damped, which it says at
/// each step; any other fit is returned only at its fixed point. No convergence in 20000 steps, and moments
/// that are not finite, are fatal stops.
[[nodiscard]] Moments p3est_ema(const Sample& sample, const Options& options,
                                const RegionalMoments& regional = {}, const AtSiteMse& mse = {});

/// One step from `mc_old`. The bias factors apply to the exact observations only.
[[nodiscard]] Moments moms_p3(const Sample& sample, const Moments& mc_old, BiasCorrection bcf);

/// A squared distance from `m1` to `m2`, free of units.
[[nodiscard]] double dist_p3(const Moments& m1, const Moments& m2);

/// The skew of `m`, raised to -1.41, and with `lskewxmax` also until the upper bound reaches `xmax`.
[[nodiscard]] double momsadj(double xmax, const Moments& m, bool lskewxmax);

}  // namespace vantorix::estimation
