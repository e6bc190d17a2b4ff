/*
 * Evaluates the normal distribution and inverts it. Both directions rest on `cumnor`: `dinvnr`
 * refines the start value from `stvaln` by Newton steps on it, always in the lower half, and takes
 * the upper half by symmetry. `cdfnor` checks its arguments, then reduces each of its four
 * problems to one of these two by shifting with the mean and scaling with the deviation.
 */
#include "distributions/normal_distribution.hpp"

#include <cmath>
#include <limits>

#include "distributions/coefficients.hpp"
#include "distributions/constants.hpp"

namespace vantorix::distributions {
namespace {

/// Φ(-y) for y above the central range.
double upper_tail(double y) {
  constexpr double root32 = 5.656854248;
  // At infinity the `fmod` below would give a NaN, so the limit is returned first.
  if (std::isinf(y)) return 0;
  const double t = 1 / (y * y);
  const double scaled =
      y <= root32 ? coefficients::normal_middle(y) : (rt2pin - t * coefficients::normal_tail(t)) / y;
  // The square of a multiple of 1/16 is exact, so the rounding of y² is not magnified by the exponential.
  const double xsq = y - std::fmod(y, 1.0 / 16);
  // This is (y² - xsq²)/2 in factored form. At y = 2.1, xsq is 2.0625 and `del` 0.078047, which
  // with xsq²/2 = 2.126953 makes y²/2 = 2.205.
  const double del = (y - xsq) * (0.5 * y + 0.5 * xsq);
  const double tail = std::exp(-0.5 * xsq * xsq) * std::exp(-del) * scaled;
  return tail < std::numeric_limits<double>::min() ? 0 : tail;
}

/// The quantile at pp < 0.5.
double lower_quantile(double pp) {
  constexpr int maxit = 100;
  constexpr double eps = 1e-13;
  // The logarithm in `stvaln` is infinite at 0 and its correction a NaN, from which Newton's
  // method could not recover.
  if (pp == 0) return -std::numeric_limits<double>::infinity();
  const double strtx = stvaln(pp);
  double xcur = strtx;
  for (int i = 0; i < maxit; ++i) {
    // A Newton step: the error in the probability over the density at `xcur`, which is the slope
    // of `cumnor`.
    const double dx = (cumnor(xcur).cum - pp) / (rt2pin * std::exp(-0.5 * xcur * xcur));
    xcur -= dx;
    if (std::abs(dx / xcur) < eps) return xcur;
  }
  // Without convergence the answer is the start value, not the last iterate.
  return strtx;
}

}  // namespace

Tails cumnor(double arg) {
  constexpr double thrsh = 0.66291;
  if (std::abs(arg) <= thrsh) {
    const double temp = arg * coefficients::normal_central(arg * arg);
    return {0.5 + temp, 0.5 - temp};
  }
  Tails tails = from_lower(upper_tail(std::abs(arg)));
  // `from_lower` has put the small tail in `cum`, which is right for a negative `arg`; a positive
  // one needs the swap.
  if (arg > 0) r8_swap(tails.cum, tails.ccum);
  return tails;
}

double stvaln(double p) {
  constexpr Rational<4, 4> correction{
      {-0.322232431088, -1.0, -0.342242088547, -0.0204231210245, -4.53642210148e-05},
      {0.099348462606, 0.588581570495, 0.531103462366, 0.10353775285, 0.0038560700634}};
  const bool lower = p <= 0.5;
  const double y = std::sqrt(-2 * std::log(lower ? p : 1 - p));
  return (lower ? -1 : 1) * (y + correction(y));
}

double dinvnr(double p, double q) {
  // The quantile is 0 here, where the relative convergence test of the iteration would divide by
  // almost nothing.
  if (p == q) return 0;
  return p < q ? lower_quantile(p) : -lower_quantile(q);
}

Solved<NormalQuantities> cdfnor(int which, NormalQuantities v) {
  DriverCall call("CDFNOR", which, 4);
  call.check_tails(v.p, v.q);
  call.check_tail_sum();
  call.check(4, "X", v.x, domain::any_number, 2);
  call.check(5, "MEAN", v.mean, domain::any_number, 3);
  call.check(6, "SD", v.sd, domain::positive, 4);

  if (call.computes(1)) call.store(cumnor((v.x - v.mean) / v.sd), v);
  if (call.computes(2)) v.x = v.sd * dinvnr(v.p, v.q) + v.mean;
  if (call.computes(3)) v.mean = v.x - v.sd * dinvnr(v.p, v.q);
  if (call.computes(4)) {
    v.sd = (v.x - v.mean) / dinvnr(v.p, v.q);
    // P = 0.5 makes the quantile 0 and the quotient infinite or a NaN. An X on the wrong side of
    // the mean, as X < MEAN with P > 0.5, makes it negative.
    call.require(v.sd > 0 && std::isfinite(v.sd));
  }
  if (call.ok()) call.require(!std::isnan(v.x) && !std::isnan(v.mean));
  return call.result(v);
}

}  // namespace vantorix::distributions
