// The two asymptotic expansions of the incomplete beta ratio I_x(a, b), with y = 1 - x.
#pragma once

#include <array>
#include <cstddef>

#include "distributions/beta_prefactor.hpp"

namespace vantorix::distributions {

/// A sum to which an expansion was to be added.
struct ExpandedSum {
  double w;  ///< Unchanged when `ierr` is 1.
  int ierr;  ///< 1 when the expansion could not be formed, as when it underflows; else 0.
};

/// `w` + I_x(a, b) for a >= 15 and b <= 1, by an expansion in incomplete gamma ratios of at most 30 terms.
[[nodiscard]] ExpandedSum beta_grat(const BetaShapes& shapes, double x, double y, double w, double eps);

/// The expansion of I_x(a, b) about the normal distribution, for two large shapes. Its coefficients depend on
/// the shapes alone, so each is computed on first use and kept.
class LargeShapeExpansion {
 public:
  /// For shapes of 15 or more.
  LargeShapeExpansion(double a, double b);

  /// I_x(a, b) at `lambda` = (a + b) y - b >= 0, to the tolerance `eps` or to order 20. 0 on underflow.
  [[nodiscard]] double beta_asym(double lambda, double eps);

 private:
  static constexpr std::size_t num = 20;

  /// A power series with the constant term 1.
  using Series = std::array<double, num + 2>;

  void add_order();

  double a_;
  double b_;
  double h_;               ///< The smaller shape over the larger.
  double r1_;              ///< b - a over the larger shape.
  double w0_;              ///< The small quantity in whose powers the expansion runs.
  double scale_;           ///< 2/√π exp(-bcorr(a, b)).
  std::size_t order_ = 0;  ///< How far the series below are known.
  Series c_{1};            ///< The deviation from the mean over its normal equivalent.
  Series c_squared_{1};
  Series d_{1};  ///< The reciprocal of `c_`: the coefficients of the expansion.
};

}  // namespace vantorix::distributions
