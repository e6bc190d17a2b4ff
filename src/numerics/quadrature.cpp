/*
 * Integrates adaptively with a Gauss-Kronrod rule chosen by `key`. The rule is applied to the
 * whole range first, and the goal may end the run on that estimate alone. Otherwise a
 * `Subdivision` is built from it and halved until one of the tests in `refine` gives a code.
 */
#include "numerics/quadrature.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "numerics/machine_constants.hpp"
#include "numerics/subdivision.hpp"

namespace vantorix::numerics {
namespace {

struct KeyedRule {
  KronrodRule apply;
  int points;
};

constexpr std::array<KeyedRule, 6> rules{
    {{dqk15, 15}, {dqk21, 21}, {dqk31, 31}, {dqk41, 41}, {dqk51, 51}, {dqk61, 61}}};

/// Halves the worst subinterval until the goal is met or out of reach.
QuadratureCode refine(Subdivision& pieces, KronrodRule rule, RealFunction f, const QuadratureGoal& goal) {
  int stalls = 0;
  int setbacks = 0;
  while (true) {
    const Bisection step = pieces.bisect(rule, f);
    if (step.stalled) ++stalls;
    if (step.worsened) ++setbacks;
    // This must come before the accuracy test: an infinite error could pass against an infinite
    // bound, and a NaN would fail every comparison.
    if (!std::isfinite(pieces.errsum)) return QuadratureCode::bad_integrand;
    if (pieces.errsum <= goal.errbnd(pieces.area)) return QuadratureCode::success;
    if (step.too_short) return QuadratureCode::bad_integrand;
    // `limit` is at least 2 here, because `verdict_on_first` ends a run with a limit of 1. Each
    // pass adds one piece, so equality cannot be skipped.
    if (pieces.last() == goal.limit) return QuadratureCode::limit_reached;
    if (stalls >= 6 || setbacks >= 20) return QuadratureCode::roundoff;
  }
}

}  // namespace

Integral dqag(RealFunction f, double a, double b, double epsabs, double epsrel, int key, int limit) {
  const Integral integral = dqage(f, a, b, epsabs, epsrel, key, limit);
  report_quadrature("abnormal return from dqag", integral.ier);
  return integral;
}

Integral dqage(RealFunction f, double a, double b, double epsabs, double epsrel, int key, int limit) {
  const QuadratureGoal goal{epsabs, epsrel, limit};
  if (!goal.is_valid()) return {0, 0, 0, QuadratureCode::invalid_input, 0};
  // A `key` of 0 selects the 15-point rule and a `key` of 9 the 61-point one.
  const KeyedRule& rule = rules[std::clamp(key, 1, 6) - 1];
  const RuleEstimate first = rule.apply(f, a, b);
  if (const auto ier = goal.verdict_on_first(first, 50 * epmach)) {
    return {first.result, first.abserr, rule.points, *ier, 1};
  }
  Subdivision pieces(a, b, first);
  const QuadratureCode ier = refine(pieces, rule.apply, f, goal);
  // n pieces come from n - 1 halvings with two applications each, plus the first: 2n - 1. Three
  // pieces under the 21-point rule cost 105 values.
  return {pieces.total(), pieces.errsum, rule.points * (2 * pieces.last() - 1), ier, pieces.last()};
}

}  // namespace vantorix::numerics
