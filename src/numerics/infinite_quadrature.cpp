#include "numerics/infinite_quadrature.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "numerics/epsilon_table.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/subdivision.hpp"

namespace vantorix::numerics {
namespace {

using Code = QuadratureCode;

/// The integrand as a function of t.
struct MappedIntegrand {
  RealFunction f;
  double bound;
  InfiniteRange inf;

  double operator()(double t) const {
    const double distance = (1 - t) / t;
    if (inf == InfiniteRange::whole_line) return (f(distance) + f(-distance)) / t / t;
    return f(inf == InfiniteRange::above_bound ? bound + distance : bound - distance) / t / t;
  }
};

/// De Doncker's scheme. Halving goes on level by level: once the subintervals wider than the level's width
/// are accurate, what error is left sits at a singularity, and the sums of successive levels are
/// extrapolated.
class ExtrapolatingIntegrator {
 public:
  ExtrapolatingIntegrator(RealFunction f, const QuadratureGoal& goal, const RuleEstimate& first)
      : f_(f), goal_(goal), first_(first), pieces_(0, 1, first) {
    table_.dqelg(first.result);
  }

  /// The integral over (0, 1], its `neval` not yet counted.
  Integral integrate() {
    while (true) {
      const Bisection step = pieces_.bisect(dqk15, f_);
      if (!std::isfinite(pieces_.errsum)) return plain_sum(Code::bad_integrand);
      const Code ier = judge(step);
      if (pieces_.errsum <= goal_.errbnd(pieces_.area)) return plain_sum(ier);
      if (ier != Code::success) return conclude(ier);
      if (pieces_.last() == 2) {
        start_extrapolation();
      } else if (can_extrapolate_ && level_is_complete(step)) {
        if (const std::optional<Code> end = extrapolate()) return conclude(*end);
      }
    }
  }

 private:
  [[nodiscard]] bool is_wide(const Subinterval& piece) const { return piece.b - piece.a > small_; }

  /// Whether rounding keeps the wide subintervals from becoming accurate.
  [[nodiscard]] bool wide_ones_stall() const { return wide_stalls_ >= 5; }

  Code judge(const Bisection& step) {
    if (step.stalled) ++(on_wide_ones_ ? wide_stalls_ : stalls_);
    if (step.worsened) ++setbacks_;
    if (step.too_short) return Code::bad_integrand;
    if (pieces_.last() == goal_.limit) return Code::limit_reached;
    return stalls_ + wide_stalls_ >= 10 || setbacks_ >= 20 ? Code::roundoff : Code::success;
  }

  void start_extrapolation() {
    erlarg_ = pieces_.errsum;
    ertest_ = goal_.errbnd(pieces_.area);
    table_.dqelg(pieces_.area);
  }

  /// If the level is not complete, this leaves the subdivision pointing at a wide subinterval.
  bool level_is_complete(const Bisection& step) {
    erlarg_ -= step.parent.error;
    if (step.parent.b - step.parent.a > 2 * small_) erlarg_ += step.erro12;
    if (!on_wide_ones_) {
      if (is_wide(pieces_.list[pieces_.nrmax])) return false;
      on_wide_ones_ = true;
      pieces_.nrmax = 1;
    }
    if (wide_ones_stall() || erlarg_ <= ertest_) return true;
    // Subintervals further down than there are bisections left would never get their turn.
    const auto within_reach =
        static_cast<std::size_t>(std::min(pieces_.last() - 3, goal_.limit - pieces_.last()) + 3);
    for (; pieces_.nrmax < within_reach; ++pieces_.nrmax) {
      if (is_wide(pieces_.list[pieces_.nrmax])) return false;
    }
    return true;
  }

  /// How the integration ends with this level's sum, or nothing if it goes on to the next level.
  std::optional<Code> extrapolate() {
    const Extrapolation limit = table_.dqelg(pieces_.area);
    const bool stuck = ++ktmin_ > 5 && best_.abserr < 1e-3 * pieces_.errsum;
    bool accurate = false;
    if (limit.abserr < best_.abserr) {
      ktmin_ = 0;
      best_ = limit;
      correc_ = erlarg_;
      ertest_ = goal_.errbnd(limit.result);
      accurate = limit.abserr <= ertest_;
    }
    if (stuck) return Code::no_convergence;
    if (accurate) return Code::success;
    can_extrapolate_ = table_.size() > 1;
    pieces_.nrmax = 0;
    on_wide_ones_ = false;
    small_ /= 2;
    erlarg_ = pieces_.errsum;
    return std::nullopt;
  }

  [[nodiscard]] Integral plain_sum(Code ier) const {
    return {pieces_.total(), pieces_.errsum, 0, ier, pieces_.last()};
  }

  /// The better of the extrapolated value and the plain sum.
  [[nodiscard]] Integral conclude(Code ier) const {
    if (best_.abserr == oflow) return plain_sum(ier);
    Integral integral{best_.result, best_.abserr, 0, ier, pieces_.last()};
    if (wide_ones_stall()) {
      integral.abserr += correc_;
      if (ier == Code::success) integral.ier = Code::roundoff;
    }
    if (integral.ier != Code::success) {
      if (sum_is_better_than(integral)) return plain_sum(integral.ier);
      if (pieces_.area == 0) return integral;
    }
    if (looks_divergent()) integral.ier = Code::divergent;
    return integral;
  }

  [[nodiscard]] bool sum_is_better_than(const Integral& other) const {
    if (other.result == 0 || pieces_.area == 0) return other.abserr > pieces_.errsum;
    return other.abserr / std::abs(other.result) > pieces_.errsum / std::abs(pieces_.area);
  }

  [[nodiscard]] bool looks_divergent() const {
    const double area = pieces_.area;
    // Where the integrand's signs all but cancel, the ratio of the two values says nothing.
    const bool changes_sign = std::abs(first_.result) < (1 - 50 * epmach) * first_.resabs;
    if (changes_sign && std::max(std::abs(best_.result), std::abs(area)) <= 0.01 * first_.resabs) {
      return false;
    }
    const double ratio = best_.result / area;
    return ratio < 0.01 || ratio > 100 || pieces_.errsum > std::abs(area);
  }

  RealFunction f_;
  QuadratureGoal goal_;
  RuleEstimate first_;
  Subdivision pieces_;
  EpsilonTable table_;
  Extrapolation best_{0, oflow};
  double small_ = 0.375;  ///< The level's width.
  double erlarg_ = 0;     ///< The error of the wide subintervals.
  double ertest_ = 0;     ///< What that must fall to.
  double correc_ = 0;     ///< What it was when `best_` was found.
  int ktmin_ = 0;         ///< Levels since then.
  int stalls_ = 0;
  int wide_stalls_ = 0;
  int setbacks_ = 0;
  bool on_wide_ones_ = false;  ///< The worst subinterval is narrow, and waits for the next level.
  bool can_extrapolate_ = true;
};

}  // namespace

Integral dqagi(RealFunction f, double bound, InfiniteRange inf, double epsabs, double epsrel, int limit) {
  const Integral integral = dqagie(f, bound, inf, epsabs, epsrel, limit);
  report_quadrature("ABNORMAL RETURN FROM DQAGI", integral.ier);
  return integral;
}

Integral dqagie(RealFunction f, double bound, InfiniteRange inf, double epsabs, double epsrel, int limit) {
  const QuadratureGoal goal{epsabs, epsrel, limit};
  if (!goal.is_valid()) return {0, 0, 0, Code::invalid_input, 0};
  const MappedIntegrand mapped{f, bound, inf};
  const RuleEstimate first = dqk15i(f, bound, inf, 0, 1);
  const std::optional<Code> ier = goal.verdict_on_first(first, 100 * epmach);
  Integral integral = ier ? Integral{first.result, first.abserr, 0, *ier, 1}
                          : ExtrapolatingIntegrator(mapped, goal, first).integrate();
  integral.neval = (inf == InfiniteRange::whole_line ? 30 : 15) * (2 * integral.last - 1);
  return integral;
}

RuleEstimate dqk15i(RealFunction f, double boun, InfiniteRange inf, double a, double b) {
  return dqk15(MappedIntegrand{f, boun, inf}, a, b);
}

}  // namespace vantorix::numerics
