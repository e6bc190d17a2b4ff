/*
 * Turns the first bad argument of a distribution driver, or a search without an answer, into a
 * status, a bound and console messages. The constructor tests `which`, range checks follow, and
 * the sum checks come after them because `check_tail_sum` reads the tails that `check_tails`
 * stored. Once a check has failed, the later ones leave its status and bound alone.
 */
#include "distributions/driver_convention.hpp"

#include <string>

#include "distributions/messages.hpp"
#include "runtime/console.hpp"

namespace vantorix::distributions {

DriverCall::DriverCall(std::string_view name, int which, int largest_which) : name_(name), which_(which) {
  if (which >= 1 && which <= largest_which) return;
  reject(-1, which < 1 ? 1 : largest_which, "The input parameter WHICH is out of range.");
  runtime::console().write("('  Legal values are between 1 and ',i1,'.')", largest_which);
}

void DriverCall::check_tails(double p, double q) {
  check_lower_tail(p);
  check(3, "Q", q, domain::unit_interval, 1);
  target_.ccum = q;
  // The smaller tail keeps more significant digits: for Q = 1e-20, P rounds to 1 and could not
  // tell nearby answers apart. A tie matches P.
  matches_lower_ = p <= q;
}

void DriverCall::check_lower_tail(double p) {
  check(2, "P", p, domain::unit_interval, 1);
  target_.cum = p;
}

void DriverCall::check(int position, std::string_view name, double value, const Domain& domain,
                       int computed_by) {
  if (!ok() || which_ == computed_by) return;
  // A NaN fails either comparison, so it is rejected with the lowest value as its bound. P = 1.5
  // passes here but not the next test, giving status -2 and bound 1.
  const bool reaches_lowest = domain.excludes_lowest ? value > domain.lowest : value >= domain.lowest;
  if (reaches_lowest && value <= domain.highest) return;
  const double limit = reaches_lowest ? domain.highest : domain.lowest;
  reject(-position, std::isinf(limit) ? 0 : limit,
         "Input parameter " + std::string(name) + " is out of range.");
}

void DriverCall::check_tail_sum() {
  // Needs `check_tails` first, since `check_lower_tail` leaves the upper target at 0.
  if (which_ != 1) check_sum(status_code::tails_not_one, "P + Q", target_.cum, target_.ccum);
}

void DriverCall::check_fraction_sum(std::string_view sum, double first, double second, int computed_by) {
  if (which_ != computed_by) check_sum(status_code::fractions_not_one, sum, first, second);
}

void DriverCall::check_sum(int status, std::string_view sum, double first, double second) {
  if (ok() && !sum_to_one(first, second)) reject(status, 0, std::string(sum) + " /= 1.");
}

void DriverCall::require(bool condition) {
  if (!condition) status_ = status_code::cannot_compute;
}

void DriverCall::reject(int status, double bound, std::string_view fault) {
  status_ = status;
  bound_ = bound;
  report_error(name_, fault);
}

void DriverCall::report_beyond(bool below, double bound) {
  status_ = below ? status_code::below_range : status_code::above_range;
  bound_ = bound;
  auto& console = runtime::console();
  console.write("(' '/a,' - Warning!')", name_);
  console.write("('  The desired answer appears to be ',a,' than')", below ? "lower" : "higher");
  console.write("(a,g14.6)", "  the search bound of ", bound);
}

void DriverCall::conclude(const SearchState& state, double lower_bound, double upper_bound) {
  // A failed evaluation also ends the search loop, and its status must not be replaced by a range
  // warning.
  if (ok() && state.status == SearchStatus::no_zero) {
    report_beyond(state.qleft, state.qleft ? lower_bound : upper_bound);
  }
}

}  // namespace vantorix::distributions
