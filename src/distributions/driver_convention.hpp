// The convention of the distribution drivers. The caller gives the quantities of a distribution and says in
// `which` the one to compute, 1 always meaning the tails P and Q. A driver never ends the run: it returns the
// quantities with a status and a bound, and says on the console what was wrong.
#pragma once

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "distributions/step_search.hpp"
#include "distributions/tails.hpp"
#include "distributions/zero_finder.hpp"

namespace vantorix::distributions {

/// The results of a driver other than -k, which says that argument k is out of range or not a number.
/// `which` is argument 1, and the members of the driver's quantities follow in order.
namespace status_code {
inline constexpr int computed = 0;           ///< All is well.
inline constexpr int below_range = 1;        ///< The answer lies below the search range.
inline constexpr int above_range = 2;        ///< The answer lies above the search range.
inline constexpr int tails_not_one = 3;      ///< P + Q is not 1.
inline constexpr int fractions_not_one = 4;  ///< X + Y, or PR + OMPR, is not 1.
inline constexpr int cannot_compute = 10;    ///< An evaluation failed, or there is no solution. No message.
}  // namespace status_code

/// A driver's quantities, completed if `status` is 0. After a failed search, the one sought holds the last
/// value tried.
template <class Quantities>
struct Solved : Quantities {
  int status;    ///< See `status_code`.
  double bound;  ///< The limit that an argument broke or a search reached; else 0.
};

/// The values that an argument may take.
struct Domain {
  double lowest;
  double highest = std::numeric_limits<double>::infinity();
  bool excludes_lowest = false;
};

/// The domains that the drivers share.
namespace domain {
inline constexpr Domain unit_interval{0, 1};                                   ///< [0, 1].
inline constexpr Domain non_negative{0};                                       ///< 0 or more.
inline constexpr Domain positive{.lowest = 0, .excludes_lowest = true};        ///< More than 0.
inline constexpr Domain any_number{-std::numeric_limits<double>::infinity()};  ///< All but NaN.
}  // namespace domain

/// The absolute tolerance of a search, unless the driver has its own.
inline constexpr double atol = 1e-10;

/// The relative tolerance of every search.
inline constexpr double tol = 1e-8;

/// Where a step search looks.
struct SearchRange {
  double small = 0;
  double big = 1e300;
  double start = 5;               ///< Moved to the nearer end if it lies outside.
  double reported_small = small;  ///< The bound that goes with `below_range`.
  double abstol = atol;
};

/// One call of a driver: its checks in order, then its computation. The first failure sets the status and
/// writes its message, and later checks do nothing.
class DriverCall {
 public:
  /// Checks that `which` lies between 1 and `largest_which`. `name` heads the messages.
  DriverCall(std::string_view name, int which, int largest_which);

  /// Unless `which` is 1, checks P and Q. A search then matches the smaller of them.
  void check_tails(double p, double q);

  /// Unless `which` is 1, checks P alone. A search then matches P.
  void check_lower_tail(double p);

  /// Checks the argument at `position`, unless `which` is `computed_by`.
  void check(int position, std::string_view name, double value, const Domain& domain, int computed_by);

  /// Unless `which` is 1, checks that the tails given to `check_tails` sum to 1.
  void check_tail_sum();

  /// Checks that the two fractions named in `sum` add up to 1, unless `which` is `computed_by`.
  void check_fraction_sum(std::string_view sum, double first, double second, int computed_by);

  /// Whether nothing has failed so far.
  [[nodiscard]] bool ok() const { return status_ == status_code::computed; }

  /// Whether the checks have passed and `which` asks for this computation.
  [[nodiscard]] bool computes(int which) const { return ok() && which_ == which; }

  /// Sets the status `cannot_compute` unless `condition` holds.
  void require(bool condition);

  /// Reports that the answer lies below or above `bound`, the end of the search range.
  void report_beyond(bool below, double bound);

  /// Puts evaluated tails into the members `p` and `q` of `quantities`.
  template <class Quantities>
  void store(Tails tails, Quantities& quantities) {
    require(!evaluation_failed(tails));
    quantities.p = tails.cum;
    quantities.q = tails.ccum;
  }

  /// The value in `range` at which the monotone `tails_at(value)` matches the given probability.
  template <class Function>
  [[nodiscard]] double search(const SearchRange& range, Function tails_at) {
    StepSearch steps;
    SearchState state = steps.dstinv({range.small, range.big, 0.5, 0.5, 5, {range.abstol, tol}},
                                     std::fmin(std::fmax(range.start, range.small), range.big));
    while (wants_value(state)) state = steps.dinvr(residual(tails_at(state.x)));
    conclude(state, range.reported_small, range.big);
    return state.x;
  }

  /// The x in [0, 1] and y = 1 - x at which `tails_at(x, y)` matches the given probability.
  /// The search moves x when it matches P, and y when it matches Q.
  template <class Function>
  [[nodiscard]] std::pair<double, double> search_fractions(Function tails_at) {
    const auto fractions = [this](double moved) {
      return matches_lower_ ? std::pair{moved, 1 - moved} : std::pair{1 - moved, moved};
    };
    ZeroFinder finder;
    SearchState state = finder.dstzr(0, 1, {atol, tol});
    while (wants_value(state)) {
      const auto [x, y] = fractions(state.x);
      state = finder.dzror(residual(tails_at(x, y)));
    }
    conclude(state, 0, 1);
    return fractions(state.x);
  }

  /// The `quantities` with this call's status and bound.
  template <class Quantities>
  [[nodiscard]] Solved<Quantities> result(const Quantities& quantities) const {
    return {quantities, status_, bound_};
  }

 private:
  void check_sum(int status, std::string_view sum, double first, double second);
  void reject(int status, double bound, std::string_view fault);
  void conclude(const SearchState& state, double lower_bound, double upper_bound);

  [[nodiscard]] bool wants_value(const SearchState& state) const {
    return state.status == SearchStatus::needs_value && ok();
  }

  [[nodiscard]] double residual(Tails tails) {
    if (evaluation_failed(tails)) status_ = status_code::cannot_compute;
    return matches_lower_ ? tails.cum - target_.cum : tails.ccum - target_.ccum;
  }

  std::string_view name_;
  int which_;
  int status_ = status_code::computed;
  double bound_ = 0;
  Tails target_{};
  bool matches_lower_ = true;
};

}  // namespace vantorix::distributions
