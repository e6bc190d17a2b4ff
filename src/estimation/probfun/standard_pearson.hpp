// The Pearson type III variable Z of mean 0 and variance 1, to nearly full precision.
//
// The confidence limits rest on second differences of its conditional moments. Expanded about the
// distribution's bound, which recedes as 2/skew, those moments would cancel to noise at small skews; about
// the mean they do not.
#pragma once

#include <cmath>
#include <vector>

#include "distributions/tails.hpp"

namespace vantorix::estimation {

/// Z for one skew. A skew of exactly 0 gives the normal distribution; otherwise the absolute error of the
/// results is about 1e-15/|skew|.
class StandardPearson {
 public:
  explicit StandardPearson(double skew) : skew_(skew), alpha_(4 / (skew * skew)) {}

  /// The density at `z`; 0 at and beyond the bound.
  [[nodiscard]] double density(double z) const;

  /// P(Z <= z) and P(Z > z).
  [[nodiscard]] distributions::Tails tails(double z) const;

  /// P(zl < Z < zu).
  [[nodiscard]] double probability(double zl, double zu) const;

  /// E[Z^k | zl < Z < zu] for k = 0 to `n`. The ends may be infinite. Where the interval holds no
  /// probability, its end nearer the mean stands for it.
  [[nodiscard]] std::vector<double> moments(double zl, double zu, int n) const;

 private:
  /// The gamma variable as a multiple of its mean; positive inside the distribution's range.
  [[nodiscard]] double gamma_ratio(double z) const { return 1 + skew_ * z / 2; }

  /// h(z) = (1 + skew·z/2)·density(z), whose derivative is -z·density(z).
  [[nodiscard]] double kernel(double z) const;

  [[nodiscard]] std::vector<double> narrow_moments(double zl, double zu, int n) const;

  double skew_;
  double alpha_;
};

/// Two neighbouring skews, between which a difference gives a derivative to about eight digits.
struct SkewDifference {
  static constexpr double step = 1e-4;

  /// Around `skew`, but moved just clear of zero, where `StandardPearson` loses its digits.
  explicit SkewDifference(double skew)
      : centre(std::copysign(std::fmax(std::abs(skew), 2 * step), skew)),
        below(centre - step),
        above(centre + step) {}

  /// The derivative of a function with these values at `below` and `above`.
  [[nodiscard]] double slope(double at_below, double at_above) const {
    return (at_above - at_below) / (above - below);
  }

  double centre;
  double below;
  double above;
};

}  // namespace vantorix::estimation
