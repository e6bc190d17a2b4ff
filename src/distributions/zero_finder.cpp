#include "distributions/zero_finder.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vantorix::distributions {
namespace {

/// Whether u v >= 0, without the product, which underflows for the residuals of a far tail.
bool no_sign_change(double u, double v) { return (u >= 0 && v >= 0) || (u <= 0 && v <= 0); }

}  // namespace

SearchState ZeroFinder::dstzr(double xxlo, double xxhi, Tolerances tolerances) {
  *this = {};
  tolerances_ = tolerances;
  b_.x = xxlo;
  a_.x = xxhi;
  return {SearchStatus::needs_value, xxlo};
}

SearchState ZeroFinder::dzror(double fx) {
  if (phase_ == Phase::upper_end) return take_upper_end(fx);
  b_.f = fx;
  if (phase_ == Phase::lower_end) {
    phase_ = Phase::upper_end;
    x_ = a_.x;
    return {SearchStatus::needs_value, x_};
  }
  if (no_sign_change(c_.f, b_.f)) {
    c_ = a_;
    ext_ = 0;
  } else {
    ext_ = bisected_ ? 0 : ext_ + 1;
  }
  return advance();
}

SearchState ZeroFinder::take_upper_end(double fx) {
  if (b_.f < 0 && fx < 0) return {.status = SearchStatus::no_zero, .x = x_, .qleft = fx < b_.f, .qhi = false};
  if (b_.f > 0 && fx > 0) return {.status = SearchStatus::no_zero, .x = x_, .qleft = b_.f < fx, .qhi = true};
  phase_ = Phase::interior;
  a_.f = fx;
  c_ = a_;
  return advance();
}

SearchState ZeroFinder::advance() {
  double reference = x_;
  if (std::abs(c_.f) < std::abs(b_.f)) {
    if (c_.x == a_.x) d_ = a_;
    a_ = b_;
    b_ = c_;
    c_ = a_;
    reference = b_.x;
  }
  const double tol = 0.5 * std::max(tolerances_.abstol, tolerances_.reltol * std::abs(reference));
  const double mb = std::midpoint(b_.x, c_.x) - b_.x;
  if (!(std::abs(mb) > tol)) {
    const bool qrzero = (c_.f >= 0 && b_.f <= 0) || (c_.f < 0 && b_.f >= 0);
    return {qrzero ? SearchStatus::found : SearchStatus::no_zero, x_};
  }
  const double w = ext_ > 3 ? mb : interpolation_step(std::copysign(tol, mb), mb);
  bisected_ = w == mb;
  d_ = a_;
  a_ = b_;
  b_.x += w;
  x_ = b_.x;
  return {SearchStatus::needs_value, x_};
}

/// The step p/q of a secant at first and of rational interpolation later, kept between `tol` and `mb`.
double ZeroFinder::interpolation_step(double tol, double mb) {
  const auto slope_to_d = [this](Point from) {
    return d_.x == from.x ? 1 : (d_.f - from.f) / (d_.x - from.x);
  };
  double p = (b_.x - a_.x) * b_.f;
  double q = a_.f - b_.f;
  if (!first_) {
    const double fda = slope_to_d(a_);
    p *= fda;
    q = slope_to_d(b_) * a_.f - fda * b_.f;
  }
  first_ = false;
  if (p < 0) {
    p = -p;
    q = -q;
  }
  // After three steps from the same side, overshooting is the way to move the far end.
  if (ext_ == 3) p *= 2;
  if (p == 0 || p <= q * tol) return tol;
  return p < mb * q ? p / q : mb;
}

}  // namespace vantorix::distributions
