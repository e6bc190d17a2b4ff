// The factor x^a y^b/B(a, b) that leads the series for the incomplete beta ratio. Throughout, y is 1 - x.
#pragma once

#include <cmath>
#include <optional>

#include "distributions/elementary_kernels.hpp"

namespace vantorix::distributions {

/// A positive number held as `factor` exp(`exponent`), so that it can meet a power without overflow.
struct ScaledNumber {
  double factor;
  double exponent;
};

/// Two positive shapes. What depends on them alone is computed on first use and kept, because a search
/// evaluates the same distribution at many points.
class BetaShapes {
 public:
  /// Computes nothing yet.
  BetaShapes(double a, double b) : a_(a), b_(b) {}

  /// The shape that goes with x.
  [[nodiscard]] double a() const { return a_; }

  /// The shape that goes with y.
  [[nodiscard]] double b() const { return b_; }

  /// (a + b) y - b, which is also a - (a + b) x: how far x lies below the mean, times a + b.
  [[nodiscard]] double lambda(double x, double y) const {
    return a_ <= b_ ? a_ - (a_ + b_) * x : (a_ + b_) * y - b_;
  }

  /// 1/B(a, b).
  [[nodiscard]] ScaledNumber reciprocal_beta() const;

  /// x^a y^b/B(a, b) at the mean x = a/(a + b), for shapes of 8 or more.
  [[nodiscard]] double prefactor_at_mean() const;

  /// a + (b - 1)/2, the large parameter of the expansion in incomplete gamma ratios.
  [[nodiscard]] double nu() const { return a_ + 0.5 * (b_ - 1); }

  /// Γ(a + b)/(Γ(a) nu^b), for a >= 8.
  [[nodiscard]] double gamma_expansion_scale() const;

 private:
  double a_;
  double b_;
  mutable std::optional<ScaledNumber> reciprocal_beta_;
  mutable std::optional<double> prefactor_at_mean_;
  mutable std::optional<double> gamma_expansion_scale_;
};

/// ln x, taken from y where that holds more of its digits.
[[nodiscard]] double log_of_fraction(double x, double y);

/// x^a y^b/B(a, b) before the exponential is taken. Its factor is 0 when x or y is.
[[nodiscard]] ScaledNumber beta_prefactor(const BetaShapes& shapes, double x, double y);

/// x^a y^b/B(a, b). It is 0 when x or y is.
[[nodiscard]] inline double beta_rcomp(const BetaShapes& shapes, double x, double y) {
  const auto [factor, exponent] = beta_prefactor(shapes, x, y);
  return factor * std::exp(exponent);
}

/// `beta_rcomp` times exp(mu), which can lift it out of underflow.
[[nodiscard]] inline double beta_rcomp1(int mu, const BetaShapes& shapes, double x, double y) {
  const auto [factor, exponent] = beta_prefactor(shapes, x, y);
  return factor * esum(mu, exponent);
}

}  // namespace vantorix::distributions
