/*
 * Computes the F distribution by turning it into an incomplete beta ratio. `cumf` gives both tails
 * for one set of arguments. `cdff` checks its arguments, then either stores those tails or
 * searches on `cumf` for the missing quantity.
 */
#include "distributions/f_distribution.hpp"

#include <algorithm>

#include "distributions/incomplete_beta.hpp"

namespace vantorix::distributions {

std::pair<double, double> beta_fractions_of_f(double f, double dfn, double dfd) {
  // dfn f and dfd, both scaled down so that neither they nor their sum can overflow.
  const double prod = dfn / 2 * std::min(f, 1.0);
  const double rest = dfd / 2 / std::max(f, 1.0);
  const double dsum = rest + prod;
  // Dividing directly for the smaller fraction keeps its digits. With f = 4, dfn = 2 and dfd = 24,
  // prod is 1 and rest 3, so y = 0.75 and x = 0.25.
  const double y = rest / dsum;
  if (y > 0.5) return {prod / dsum, 1 - prod / dsum};
  return {1 - y, y};
}

Tails cumf(double f, double dfn, double dfd) {
  if (f <= 0) return {0, 1};
  const auto [x, y] = beta_fractions_of_f(f, dfn, dfd);
  // The parameters and fractions are swapped, so `w` is the upper tail.
  const BetaRatio upper = beta_inc(dfd / 2, dfn / 2, y, x);
  return {upper.w1, upper.w};
}

Solved<FQuantities> cdff(int which, FQuantities v) {
  DriverCall call("CDFF", which, 4);
  call.check_tails(v.p, v.q);
  call.check(4, "F", v.f, domain::non_negative, 2);
  call.check(5, "DFN", v.dfn, domain::positive, 3);
  call.check(6, "DFD", v.dfd, domain::positive, 4);
  call.check_tail_sum();

  if (call.computes(1)) call.store(cumf(v.f, v.dfn, v.dfd), v);
  if (call.computes(2)) v.f = call.search({}, [&](double f) { return cumf(f, v.dfn, v.dfd); });
  if (call.computes(3)) v.dfn = call.search({.small = 1}, [&](double dfn) { return cumf(v.f, dfn, v.dfd); });
  if (call.computes(4)) v.dfd = call.search({.small = 1}, [&](double dfd) { return cumf(v.f, v.dfn, dfd); });
  return call.result(v);
}

}  // namespace vantorix::distributions
