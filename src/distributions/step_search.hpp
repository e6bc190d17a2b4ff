// The zero of a monotone function on a huge range: growing steps bracket it, the zero finder closes in.
#pragma once

#include "distributions/zero_finder.hpp"

namespace vantorix::distributions {

/// The range of a step search and the sizes of its steps.
struct StepSettings {
  double small;   ///< The lower end.
  double big;     ///< The upper end.
  double absstp;  ///< The first step is at least this,
  double relstp;  ///< and at least this share of the start value.
  double stpmul;  ///< Each further step is this many times the last.
  Tolerances tolerances;
};

/// One search, driven like a `ZeroFinder`.
class StepSearch {
 public:
  /// Starts a search from `start` and asks for the first value. A start outside the range is a fatal stop.
  [[nodiscard]] SearchState dstinv(const StepSettings& settings, double start);

  /// Takes the residual at the point last asked for. After `found`, `x` is the answer. After `no_zero` it is
  /// `big`, or `small` if the steps ran down to there.
  [[nodiscard]] SearchState dinvr(double fx);

 private:
  enum class Phase { at_small, at_big, at_start, stepping, closing_in };

  [[nodiscard]] SearchState ask(Phase phase, double x);
  [[nodiscard]] SearchState take_big(double fbig);
  [[nodiscard]] SearchState take_start(double yy);
  [[nodiscard]] SearchState take_step(double yy);
  [[nodiscard]] SearchState step_on();
  [[nodiscard]] bool zero_lies_above(double yy) const { return qincr_ ? yy < 0 : yy > 0; }

  Phase phase_ = Phase::at_small;
  StepSettings settings_{};
  double xsave_ = 0;     ///< The start value.
  double fsmall_ = 0;    ///< The residual at the lower end.
  double x_ = 0;         ///< The point last asked for.
  double previous_ = 0;  ///< Where the last step began.
  double step_ = 0;
  bool qincr_ = false;  ///< The function increases.
  bool qup_ = false;    ///< The zero lies above the start value.
  ZeroFinder finder_;
};

}  // namespace vantorix::distributions
