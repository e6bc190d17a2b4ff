// The continued fraction for the incomplete beta ratio I_x(a, b).
#pragma once

#include <array>
#include <cstddef>

#include "distributions/beta_prefactor.hpp"

namespace vantorix::distributions {

/// I_x(a, b) = x^a y^b/B(a, b) / (beta_0 + alpha_1/(beta_1 + alpha_2/(beta_2 + ...))), for a > 1 and b > 1.
/// What its first levels owe to the shapes alone is computed on first use and kept.
class BetaFraction {
 public:
  /// Computes nothing yet. The `shapes` must outlive the fraction.
  explicit BetaFraction(const BetaShapes& shapes) : shapes_(shapes) {}
  BetaFraction(const BetaFraction&) = delete;
  BetaFraction& operator=(const BetaFraction&) = delete;

  /// I_x(a, b) to the relative tolerance `eps`, for y = 1 - x and `lambda` = (a + b) y - b >= 0.
  /// It is 0 where the leading factor underflows.
  [[nodiscard]] double beta_frac(double x, double y, double lambda, double eps);

 private:
  /// alpha_n = `alpha` (x/mean)² and beta_n = `beta` + `slope` lambda.
  struct Level {
    double alpha;
    double beta;
    double slope;
  };

  const BetaShapes& shapes_;
  std::size_t known_ = 0;
  std::array<Level, 64>
      levels_;  ///< Levels 1 to `known_`. The rest is left unset, since clearing it takes time.
};

}  // namespace vantorix::distributions
