/*
 * Computes I_x(a, b) and its complement by picking a series, a continued fraction or an asymptotic
 * expansion to suit the shapes and the point. A valid point with no zero among its arguments goes
 * to interior, which chooses the side to work from, passes x and y in that side's order and labels
 * the result as lower or upper tail. Other points end in edge_or_failure. The reduction and the
 * large-shape expansion are built on first need and kept, so evaluating a point can change the
 * object.
 */
#include "distributions/incomplete_beta.hpp"

#include <algorithm>
#include <cmath>

#include "distributions/beta_series.hpp"
#include "distributions/messages.hpp"
#include "runtime/number_fields.hpp"

namespace vantorix::distributions {
namespace {

constexpr double eps = 1e-15;

int argument_error(double a, double b, double x, double y) {
  // The comparisons are negated so that NaN fails them; the first fault found decides the code.
  if (!(a >= 0 && b >= 0 && std::isfinite(a + b))) return 1;
  if (a == 0 && b == 0) return 2;
  if (!(x >= 0 && x <= 1)) return 3;
  if (!(y >= 0 && y <= 1)) return 4;
  if (!sum_to_one(x, y)) return 5;
  if (x == 0 && a == 0) return 6;
  if (y == 0 && b == 0) return 7;
  return 0;
}

/// The ratio for bad arguments, and for good ones of which one is 0.
BetaRatio edge_or_failure(double a, double b, double x, double y) {
  const int ierr = argument_error(a, b, x, y);
  // Valid arguments get here only with a zero among them: a = 0, b = 2, x = 0.3 gives w = 1, and b
  // = 0 gives w = 0.
  if (ierr == 0) return x == 0 || b == 0 ? BetaRatio{0, 1, 0} : BetaRatio{1, 0, 0};
  report_error("BETA_INC", "IERR = " + runtime::integer_field(ierr, 8));
  return {0, ierr == 6 ? 1.0 : 0.0, ierr};
}

/// `w` + I_x(a, b) for b <= 1. An `a` of 15 or less is first raised by 20, into the expansion's range.
/// An expansion that cannot be formed is negligible.
double add_expansion(const BetaShapes& shapes, double x, double y, double w) {
  if (shapes.a() > 15) return beta_grat(shapes, x, y, w, 15 * eps).w;
  constexpr int n = 20;
  return beta_grat({shapes.a() + n, shapes.b()}, x, y, w + beta_up(shapes, x, y, n, eps), 15 * eps).w;
}

/// For min(a, b) <= 1 and x <= 0.5: whether I_x(a, b) is far enough from 1 to be summed directly.
bool lower_tail_is_safe(double a, double b, double x) {
  if (std::max(a, b) <= 1) return a >= std::min(0.2, b) || std::pow(x, a) <= 0.9;
  return b <= 1 || (x < 0.1 && std::pow(x * b, a) <= 0.7);
}

}  // namespace

BetaRatio beta_inc(double a, double b, double x, double y) { return IncompleteBeta(a, b)(x, y); }

BetaRatio IncompleteBeta::operator()(double x, double y) {
  const double a = direct_.shapes().a();
  const double b = direct_.shapes().b();
  const bool inside =
      a > 0 && b > 0 && std::isfinite(a + b) && x > 0 && y > 0 && x <= 1 && y <= 1 && sum_to_one(x, y);
  if (!inside) return edge_or_failure(a, b, x, y);
  // Shapes this small leave almost no mass between the ends, so x drops out: a = 1e-20, b = 3e-20
  // gives w = 0.75.
  if (std::max(a, b) < 0.001 * eps) return {b / (a + b), a / (a + b), 0};
  const auto [w, w1] = interior(x, y);
  return {w, w1, 0};
}

Tails IncompleteBeta::interior(double x, double y) {
  const BetaShapes& shapes = direct_.shapes();
  if (std::min(shapes.a(), shapes.b()) <= 1) {
    return x > 0.5 ? exchanged(mirrored_.with_small_shape(y, x, shapes))
                   : direct_.with_small_shape(x, y, mirrored_.shapes());
  }
  const double lambda = shapes.lambda(x, y);
  // An x above the mean puts y below the mean of the mirrored shapes, so lambda changes sign and
  // the result is the upper tail.
  return lambda < 0 ? from_upper(mirrored_.below_mean(y, x, -lambda))
                    : from_lower(direct_.below_mean(x, y, lambda));
}

Tails IncompleteBeta::Side::with_small_shape(double x, double y, const BetaShapes& mirrored) const {
  const double a = shapes_.a();
  const double b = shapes_.b();
  if (b < std::min(eps, eps * a)) return from_lower(fpser(a, b, x, eps));
  if (a < std::min(eps, eps * b) && b * x <= 1) return from_upper(apser(a, b, x, eps));
  if (lower_tail_is_safe(a, b, x)) return from_lower(beta_pser(shapes_, x, eps));
  return from_upper(x >= 0.3 ? beta_pser(mirrored, y, eps) : add_expansion(mirrored, y, x, 0));
}

double IncompleteBeta::Side::below_mean(double x, double y, double lambda) {
  const double a = shapes_.a();
  const double b = shapes_.b();
  if (b < 40) return b * x <= 0.7 ? beta_pser(shapes_, x, eps) : by_reducing_b(x, y);
  const double m = std::min(a, b);
  if (m <= 100 || lambda > 0.03 * m) return fraction_.beta_frac(x, y, lambda, 15 * eps);
  if (!expansion_) expansion_.emplace(a, b);
  return expansion_->beta_asym(lambda, 100 * eps);
}

double IncompleteBeta::Side::by_reducing_b(double x, double y) {
  if (!reduction_) {
    // One less than the ceiling keeps the rest above 0: b = 3.5 splits into 3 and 0.5, b = 4 into
    // 3 and 1.
    const double n = std::ceil(shapes_.b()) - 1;
    const double rest = shapes_.b() - n;
    reduction_ = {static_cast<int>(n), {rest, shapes_.a()}, {shapes_.a(), rest}};
  }
  const auto& [n, rest_and_a, a_and_rest] = *reduction_;
  // The n steps give I_x(a, b) - I_x(a, rest); the return line adds the second ratio back.
  const double w = beta_up(rest_and_a, y, x, n, eps);
  return x <= 0.7 ? w + beta_pser(a_and_rest, x, eps) : add_expansion(a_and_rest, x, y, w);
}

}  // namespace vantorix::distributions
