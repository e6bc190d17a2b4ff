/*
 * Turns the incomplete beta ratio into a pair of tails and solves for whichever quantity `which`
 * selects, by one evaluation of the tails or by a search over them.
 */
#include "distributions/beta_distribution.hpp"

#include <tuple>

#include "distributions/incomplete_beta.hpp"

namespace vantorix::distributions {
namespace {

Tails tails_at(IncompleteBeta& ratio, double x, double y) {
  if (x <= 0) return {0, 1};
  if (y <= 0) return {1, 0};
  const BetaRatio result = ratio(x, y);
  return {result.w, result.w1};
}

}  // namespace

Tails cumbet(double x, double y, double a, double b) {
  IncompleteBeta ratio(a, b);
  return tails_at(ratio, x, y);
}

Solved<BetaQuantities> cdfbet(int which, BetaQuantities v) {
  DriverCall call("CDFBET", which, 4);
  call.check_tails(v.p, v.q);
  // The last argument of each check is the `which` that computes the quantity, and so does not
  // take it as input.
  call.check(4, "X", v.x, domain::unit_interval, 2);
  call.check(5, "Y", v.y, domain::unit_interval, 2);
  call.check(6, "A", v.a, domain::positive, 3);
  call.check(7, "B", v.b, domain::positive, 4);
  call.check_tail_sum();
  call.check_fraction_sum("X + Y", v.x, v.y, 2);

  if (call.computes(1)) call.store(cumbet(v.x, v.y, v.a, v.b), v);
  if (call.computes(2)) {
    // The shapes stay fixed in this search, so one object serves every trial x. The searches for a
    // shape need a new one per trial, which `cumbet` builds.
    IncompleteBeta ratio(v.a, v.b);
    std::tie(v.x, v.y) = call.search_fractions([&](double x, double y) { return tails_at(ratio, x, y); });
  }
  if (call.computes(3)) v.a = call.search({}, [&](double a) { return cumbet(v.x, v.y, a, v.b); });
  if (call.computes(4)) v.b = call.search({}, [&](double b) { return cumbet(v.x, v.y, v.a, b); });
  return call.result(v);
}

}  // namespace vantorix::distributions
