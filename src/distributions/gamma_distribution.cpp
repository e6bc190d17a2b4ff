/*
 * Computes the gamma, chi-square and Poisson distributions, all through `cumgam`. `cumchi` halves
 * its arguments to reach it, and `cumpoi` goes through `cumchi` with the tails exchanged. Each
 * driver checks its arguments, then runs the one computation that `which` selects. The gamma
 * driver inverts directly for X and SCALE; the other unknowns are found by search.
 */
#include "distributions/gamma_distribution.hpp"

#include <cmath>

#include "distributions/incomplete_gamma.hpp"
#include "distributions/inverse_incomplete_gamma.hpp"

namespace vantorix::distributions {
namespace {

/// X SCALE at the given probability, divided by the one of the two that is `known`. If there is none,
/// `unchanged`.
double quantile_over(DriverCall& call, const GammaQuantities& v, double known, double unchanged) {
  const auto [xx, ierr] = gamma_inc_inv(v.shape, -1, v.p, v.q);
  // A negative `ierr` means that the inverse failed; the caller's value is then kept.
  call.require(ierr >= 0);
  return call.ok() ? xx / known : unchanged;
}

}  // namespace

Tails cumgam(double x, double a) { return x <= 0 ? Tails{0, 1} : gamma_inc(a, x, 0); }

Solved<GammaQuantities> cdfgam(int which, GammaQuantities v) {
  DriverCall call("CDFGAM", which, 4);
  call.check_tails(v.p, v.q);
  call.check(4, "X", v.x, domain::non_negative, 2);
  call.check(5, "SHAPE", v.shape, domain::positive, 3);
  call.check(6, "SCALE", v.scale, domain::positive, 4);
  call.check_tail_sum();

  if (call.computes(1)) call.store(cumgam(v.x * v.scale, v.shape), v);
  if (call.computes(2)) v.x = quantile_over(call, v, v.scale, v.x);
  if (call.computes(3)) v.shape = call.search({}, [&](double shape) { return cumgam(v.x * v.scale, shape); });
  if (call.computes(4)) {
    // X may be 0 here, as its check allows, and the quotient is then infinite or NaN. The test
    // below turns that, or a quotient of 0, into status 10.
    v.scale = quantile_over(call, v, v.x, v.scale);
    // At Q = 0 the inverse gives the largest double in place of infinity.
    call.require(v.scale > 0 && std::isfinite(v.scale) && v.q > 0);
  }
  return call.result(v);
}

Tails cumchi(double x, double df) { return cumgam(x / 2, df / 2); }

Solved<ChiSquareQuantities> cdfchi(int which, ChiSquareQuantities v) {
  DriverCall call("CDFCHI", which, 3);
  call.check_tails(v.p, v.q);
  call.check(4, "X", v.x, domain::non_negative, 2);
  call.check(5, "DF", v.df, domain::positive, 3);
  call.check_tail_sum();

  if (call.computes(1)) call.store(cumchi(v.x, v.df), v);
  if (call.computes(2)) v.x = call.search({}, [&](double x) { return cumchi(x, v.df); });
  if (call.computes(3)) v.df = call.search({}, [&](double df) { return cumchi(v.x, df); });
  return call.result(v);
}

// At most s events means that a gamma variable of shape s + 1 exceeds xlam, hence the exchange.
// For s = 0 and xlam = 1, `cumgam(1, 1)` gives 0.632 and 0.368, so P = 0.368 = exp(-1).
Tails cumpoi(double s, double xlam) { return exchanged(cumchi(2 * xlam, 2 * (s + 1))); }

Solved<PoissonQuantities> cdfpoi(int which, PoissonQuantities v) {
  DriverCall call("CDFPOI", which, 3);
  call.check_tails(v.p, v.q);
  call.check(4, "S", v.s, domain::non_negative, 2);
  call.check(5, "XLAM", v.xlam, domain::non_negative, 3);
  call.check_tail_sum();

  if (call.computes(1)) call.store(cumpoi(v.s, v.xlam), v);
  // P cannot fall below its value at S = 0, exp(-XLAM). With XLAM = 1 and P = 0.1 there is no
  // solution, and the search ends without a zero.
  if (call.computes(2)) v.s = call.search({}, [&](double s) { return cumpoi(s, v.xlam); });
  if (call.computes(3)) v.xlam = call.search({}, [&](double xlam) { return cumpoi(v.s, xlam); });
  return call.result(v);
}

}  // namespace vantorix::distributions
