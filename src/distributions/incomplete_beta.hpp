// The incomplete beta ratio I_x(a, b), by the choice of methods of DiDonato and Morris (1992).
#pragma once

#include <optional>

#include "distributions/beta_expansions.hpp"
#include "distributions/beta_fraction.hpp"
#include "distributions/beta_prefactor.hpp"
#include "distributions/tails.hpp"

namespace vantorix::distributions {

/// The ratio and its complement, each to about 14 digits.
struct BetaRatio {
  double w;   ///< I_x(a, b).
  double w1;  ///< 1 - I_x(a, b).
  /// 0, or what is wrong with the arguments. 1: a shape is negative, or their sum is not finite. 2: both are
  /// 0. 3, 4: x, y is not in [0, 1]. 5: x + y is not 1. 6: x and a are 0. 7: y and b are 0. Then w is 0, and
  /// so is w1 except for 6.
  int ierr;
};

/// I_x(a, b) from both x and y = 1 - x. A zero shape puts all the mass at one end.
/// Bad arguments are reported on the console and in `ierr`.
[[nodiscard]] BetaRatio beta_inc(double a, double b, double x, double y);

/// `beta_inc` for fixed shapes, which keeps what depends on them alone from one point to the next.
class IncompleteBeta {
 public:
  /// Takes any shapes; they are checked with each point.
  IncompleteBeta(double a, double b) : direct_(a, b), mirrored_(b, a) {}

  /// `beta_inc` at x and y = 1 - x.
  [[nodiscard]] BetaRatio operator()(double x, double y);

 private:
  /// The methods for the shapes in one order. I_x(a, b) = 1 - I_y(b, a) lets them work from the better end.
  class Side {
   public:
    Side(double a, double b) : shapes_(a, b) {}

    [[nodiscard]] const BetaShapes& shapes() const { return shapes_; }

    /// For min(a, b) <= 1 and x <= 0.5.
    [[nodiscard]] Tails with_small_shape(double x, double y, const BetaShapes& mirrored) const;

    /// For shapes above 1 and x at or below the mean, so that `lambda` >= 0.
    [[nodiscard]] double below_mean(double x, double y, double lambda);

   private:
    /// b split into `n` unit steps and a rest in (0, 1].
    struct Reduction {
      int n;
      BetaShapes rest_and_a;
      BetaShapes a_and_rest;
    };

    [[nodiscard]] double by_reducing_b(double x, double y);

    BetaShapes shapes_;
    BetaFraction fraction_{shapes_};
    std::optional<Reduction> reduction_;
    std::optional<LargeShapeExpansion> expansion_;
  };

  [[nodiscard]] Tails interior(double x, double y);

  Side direct_;
  Side mirrored_;
};

}  // namespace vantorix::distributions
