// How uncertain a fitted quantile is, and how uncertain that uncertainty is itself.
#pragma once

#include <array>
#include <vector>

#include "estimation/emafit/options.hpp"
#include "estimation/emafit/regional.hpp"
#include "estimation/emafit/threshold_pairs.hpp"
#include "estimation/probfun/moments.hpp"

namespace vantorix::estimation {

/// The covariance of the weighted mean, variance and skew, when the true moments are `mc`.
[[nodiscard]] Matrix3 regmoms(ThresholdPairs pairs, const Moments& mc, const RegionalMoments& regional,
                              const Options& options);

/// A quantile of the standardised distribution, and its derivative by the skew.
struct FrequencyFactor {
  FrequencyFactor(double probability, double skew);

  double q;  ///< Its non-exceedance probability.
  double k;
  double k_by_skew;
};

/// Derivatives by mean, variance and skew.
using Gradient = numerics::Matrix<3, 1>;

/// The gradient of the quantile mean + k·√variance.
[[nodiscard]] Gradient jacq2(const FrequencyFactor& factor, double variance);

/// A log10 quantile yp, and the covariance of the estimates of yp and of its standard error s_yp.
struct QuantileCovariance {
  double yp;
  numerics::Matrix<2, 2> cv_yp_syp;
};

/// The sampling errors of one fit. The covariances of the moments do not depend on the probability, so they
/// are computed here once: at the fit, and a step to either side in each moment.
class QuantileVariance {
 public:
  /// A skew nearer to zero than 0.01 counts as ±0.01 in the covariances.
  QuantileVariance(ThresholdPairs pairs, const Moments& mc_in, const RegionalMoments& regional,
                   const Options& options);

  /// The quantile at non-exceedance probability `pq`. A variance that is not positive prints its terms.
  [[nodiscard]] QuantileCovariance var_ema(double pq) const;

 private:
  /// Moments about the fitted mean, and the covariance of their estimates.
  struct Point {
    Moments mc;
    Matrix3 s_mc;
  };

  /// The points a `step` below and above the fit in one moment.
  struct Neighbours {
    Point mcl;
    Point mcu;
    double step;
  };

  /// The standard error of the quantile at `point`.
  [[nodiscard]] double sypf(const Point& point, const FrequencyFactor& factor) const;

  /// The gradient of that standard error.
  [[nodiscard]] Gradient jacs2(const FrequencyFactor& factor) const;

  void print_terms(double variance, const Point& point, const FrequencyFactor& factor) const;

  Moments fit_;
  std::vector<ThresholdPair> pairs_;  ///< About the fitted mean.
  double r_g_mse_;
  Point centre_{};
  std::array<Neighbours, 3> neighbours_{};
};

}  // namespace vantorix::estimation
