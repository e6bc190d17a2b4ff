/*
 * Expresses the tails of both distributions through `cumbet`, with the counts as shapes. The two
 * drivers run alike: they check the given quantities, then compute the one that `which` selects,
 * directly or by a search that calls the tail function at trial values.
 */
#include "distributions/binomial_distribution.hpp"

#include <tuple>

#include "distributions/beta_distribution.hpp"

namespace vantorix::distributions {
namespace {

/// The checks with which both drivers end.
void check_probabilities(DriverCall& call, double pr, double ompr) {
  call.check(6, "PR", pr, domain::unit_interval, 4);
  call.check(7, "OMPR", ompr, domain::unit_interval, 4);
  call.check_tail_sum();
  call.check_fraction_sum("PR + OMPR", pr, ompr, 4);
}

}  // namespace

Tails cumbin(double s, double xn, double pr, double ompr) {
  // The beta ratio here is the chance of more than s successes, hence the exchange. For s = 0, xn
  // = 2 and pr = 0.5 it is 0.75, so the lower tail is 0.25. At s = xn the second shape would be 0.
  return s < xn ? exchanged(cumbet(pr, ompr, s + 1, xn - s)) : Tails{1, 0};
}

Solved<BinomialQuantities> cdfbin(int which, BinomialQuantities v) {
  DriverCall call("CDFBIN", which, 4);
  call.check_tails(v.p, v.q);
  call.check(5, "XN", v.xn, domain::positive, 3);
  // XN is checked before S because it bounds S. When XN is itself sought, it can give no bound
  // yet.
  call.check(4, "S", v.s, which == 3 ? domain::non_negative : Domain{0, v.xn}, 2);
  check_probabilities(call, v.pr, v.ompr);

  if (call.computes(1)) call.store(cumbin(v.s, v.xn, v.pr, v.ompr), v);
  if (call.computes(2)) {
    v.s = call.search({.big = v.xn}, [&](double s) { return cumbin(s, v.xn, v.pr, v.ompr); });
  }
  // Trial values at or below S are valid here, since `cumbin` gives them the tails 1 and 0.
  if (call.computes(3)) v.xn = call.search({}, [&](double xn) { return cumbin(v.s, xn, v.pr, v.ompr); });
  if (call.computes(4)) {
    std::tie(v.pr, v.ompr) =
        call.search_fractions([&](double pr, double ompr) { return cumbin(v.s, v.xn, pr, ompr); });
  }
  return call.result(v);
}

// No exchange is needed: for s = 1 and f = 0 the ratio is pr itself, the chance of success at the
// first trial.
Tails cumnbn(double f, double s, double pr, double ompr) { return cumbet(pr, ompr, s, f + 1); }

Solved<NegativeBinomialQuantities> cdfnbn(int which, NegativeBinomialQuantities v) {
  DriverCall call("CDFNBN", which, 4);
  call.check_tails(v.p, v.q);
  call.check(4, "F", v.f, domain::non_negative, 2);
  call.check(5, "S", v.s, domain::non_negative, 3);
  check_probabilities(call, v.pr, v.ompr);

  if (call.computes(1)) call.store(cumnbn(v.f, v.s, v.pr, v.ompr), v);
  if (call.computes(2)) v.f = call.search({}, [&](double f) { return cumnbn(f, v.s, v.pr, v.ompr); });
  if (call.computes(3)) v.s = call.search({}, [&](double s) { return cumnbn(v.f, s, v.pr, v.ompr); });
  if (call.computes(4)) {
    std::tie(v.pr, v.ompr) =
        call.search_fractions([&](double pr, double ompr) { return cumnbn(v.f, v.s, pr, ompr); });
  }
  return call.result(v);
}

}  // namespace vantorix::distributions
