#include "numerics/zero_finders.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numerics/machine_constants.hpp"

namespace vantorix::numerics {
namespace {

constexpr int most_values = 500;

struct Point {
  double x;
  double f;
};

bool same_sign_bit(const Point& a, const Point& b) { return std::signbit(a.f) == std::signbit(b.f); }

/// Dekker's method, with bisection forced when four steps have not shrunk the bracket eightfold.
class Search {
 public:
  Search(Point b, Point c, double rw, double aw)
      : a_(c),
        b_(b),
        c_(c),
        rw_(rw),
        aw_(aw),
        fx_(std::max(std::abs(b.f), std::abs(c.f))),
        acbs_(std::abs(b.x - c.x)) {
    put_best_first();
  }

  [[nodiscard]] const Point& best() const { return b_; }
  [[nodiscard]] const Point& other_end() const { return c_; }
  [[nodiscard]] bool has_shrunk() const { return std::abs(cmb()) <= tol(); }
  [[nodiscard]] Zero end(ZeroOutcome iflag) const { return {b_.x, c_.x, iflag}; }

  /// The end of a search whose bracket has shrunk.
  [[nodiscard]] Zero conclude(bool one_sign) const {
    if (one_sign || std::isnan(b_.f) || std::isnan(c_.f)) return end(ZeroOutcome::no_sign_change);
    return end(std::abs(b_.f) > fx_ ? ZeroOutcome::singular : ZeroOutcome::converged);
  }

  /// Evaluates `f` at one more point, and returns the value there.
  double step(RealFunction f) {
    const double x = is_stalling() ? b_.x + cmb() : secant_point();
    const double value = f(x);
    a_ = std::exchange(b_, {x, value});
    if (same_sign_bit(b_, c_)) c_ = a_;
    put_best_first();
    return value;
  }

 private:
  [[nodiscard]] double cmb() const { return 0.5 * (c_.x - b_.x); }
  [[nodiscard]] double tol() const { return rw_ * std::abs(b_.x) + aw_; }

  void put_best_first() {
    if (std::abs(c_.f) < std::abs(b_.f)) {
      a_ = b_;
      std::swap(b_, c_);
    }
  }

  bool is_stalling() {
    if (++ic_ < 4) return false;
    const double acmb = std::abs(cmb());
    if (8 * acmb >= acbs_) return true;
    ic_ = 0;
    acbs_ = acmb;
    return false;
  }

  /// The secant's zero, kept at least the tolerance from the best point and no farther than the midpoint.
  [[nodiscard]] double secant_point() const {
    // The step is p/q; the tests multiply out, as q may be 0.
    double p = (b_.x - a_.x) * b_.f;
    double q = a_.f - b_.f;
    if (p < 0) {
      p = -p;
      q = -q;
    }
    if (p <= std::abs(q) * tol()) return b_.x + std::copysign(tol(), cmb());
    return b_.x + (p < cmb() * q ? p / q : cmb());
  }

  Point a_;  ///< The best point before the last step.
  Point b_;  ///< The best point.
  Point c_;  ///< The other end of the bracket.
  double rw_;
  double aw_;
  double fx_;    ///< The larger magnitude at the start.
  double acbs_;  ///< The bracket's size at the last check of progress.
  int ic_ = 0;   ///< Steps since that check.
};

}  // namespace

Zero dzeroin(RealFunction f, double b, double c, double re, double ae) {
  constexpr double er = 4 * epmach;
  const Point at_c{c, f(c)};
  Search search({b, f(b)}, at_c, std::max(re, er), ae);
  for (int kount = 3; !search.has_shrunk(); ++kount) {
    if (search.step(f) == 0) return search.end(ZeroOutcome::exact_zero);
    if (kount > most_values) return search.end(ZeroOutcome::too_many_values);
  }
  return search.conclude(search.best().f != 0 && same_sign_bit(search.best(), search.other_end()));
}

Zero dfzero(RealFunction f, double b, double c, double r, double re, double ae) {
  constexpr double er = 2 * epmach;
  int kount = 0;
  const auto evaluate = [&](double x) {
    ++kount;
    return Point{x, f(x)};
  };
  const Point guess = evaluate(std::min(b, c) < r && r < std::max(b, c) ? r : c);
  Point at_b = evaluate(b);
  Point at_c = guess;
  if (same_sign_bit(guess, at_b) && guess.x != c) {
    at_c = evaluate(c);
    if (!same_sign_bit(guess, at_c)) at_b = guess;
  }

  Search search(at_b, at_c, std::max(re, er), std::max(ae, 0.0));
  for (; !search.has_shrunk(); ++kount) {
    if (search.best().f == 0) return search.end(ZeroOutcome::exact_zero);
    if (kount >= most_values) return search.end(ZeroOutcome::too_many_values);
    search.step(f);
  }
  return search.conclude(same_sign_bit(search.best(), search.other_end()));
}

}  // namespace vantorix::numerics
