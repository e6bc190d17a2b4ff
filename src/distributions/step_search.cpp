/*
 * Searches for a zero without calling the function: each call takes one residual and returns the
 * next point to evaluate, and `phase_` remembers what that residual belongs to. `dstinv` must come
 * first. The two ends are evaluated before the start value, because they show whether the function
 * rises and whether a zero lies between them.
 */
#include "distributions/step_search.hpp"

#include <algorithm>
#include <cmath>

#include "distributions/messages.hpp"

namespace vantorix::distributions {

SearchState StepSearch::dstinv(const StepSettings& settings, double start) {
  if (!(settings.small <= start && start <= settings.big)) {
    stop_with_error("DINVR", "The values SMALL, X, BIG are not monotone.");
  }
  settings_ = settings;
  xsave_ = start;
  return ask(Phase::at_small, settings.small);
}

SearchState StepSearch::dinvr(double fx) {
  switch (phase_) {
    case Phase::at_small: fsmall_ = fx; return ask(Phase::at_big, settings_.big);
    case Phase::at_big: return take_big(fx);
    case Phase::at_start: return take_start(fx);
    case Phase::stepping: return take_step(fx);
    case Phase::closing_in: break;
  }
  // The answer is the finder's best iterate, which need not be the point last evaluated.
  const SearchState state = finder_.dzror(fx);
  return state.status == SearchStatus::needs_value ? state : SearchState{SearchStatus::found, finder_.xlo()};
}

SearchState StepSearch::ask(Phase phase, double x) {
  phase_ = phase;
  x_ = x;
  return {SearchStatus::needs_value, x};
}

SearchState StepSearch::take_big(double fbig) {
  qincr_ = fbig > fsmall_;
  const bool positive = fsmall_ > 0 && fbig > 0;
  const bool negative = fsmall_ < 0 && fbig < 0;
  // A residual of exactly 0 at an end has neither sign, so the search goes on.
  if (!positive && !negative) return ask(Phase::at_start, xsave_);
  return {.status = SearchStatus::no_zero, .x = x_, .qleft = (fsmall_ <= fbig) == positive, .qhi = positive};
}

SearchState StepSearch::take_start(double yy) {
  if (yy == 0) return {SearchStatus::found, x_};
  qup_ = zero_lies_above(yy);
  // From a start of 5 with `absstp` 0.5, `relstp` 0.5 and `stpmul` 5, the first step is 2.5; going
  // up, the points are 7.5 and then 20.
  step_ = std::max(settings_.absstp, settings_.relstp * std::abs(x_));
  return step_on();
}

SearchState StepSearch::take_step(double yy) {
  // When the steps go towards larger residuals, the start had a negative one, so the zero is
  // passed once the residual is no longer negative; otherwise the reverse.
  const bool qbdd = qup_ == qincr_ ? yy >= 0 : yy <= 0;
  if (qbdd) {
    phase_ = Phase::closing_in;
    return finder_.dstzr(std::min(previous_, x_), std::max(previous_, x_), settings_.tolerances);
  }
  const bool qlim = qup_ ? x_ >= settings_.big : x_ <= settings_.small;
  // Tested after the sign, so that a zero in the last step, cut short at the end of the range, is
  // still found.
  if (qlim) return {.status = SearchStatus::no_zero, .x = x_, .qleft = !qup_, .qhi = qup_ != qincr_};
  step_ *= settings_.stpmul;
  return step_on();
}

SearchState StepSearch::step_on() {
  previous_ = x_;
  return ask(Phase::stepping,
             qup_ ? std::fmin(x_ + step_, settings_.big) : std::fmax(x_ - step_, settings_.small));
}

}  // namespace vantorix::distributions
