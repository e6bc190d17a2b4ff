/*
 * Computes Student's t distribution from the incomplete beta ratio and inverts it by search.
 * `outside_and_inside` works with |t| alone, and `cumt` divides its result between the two tails
 * by symmetry. `cdft` calls `cumt` directly for the probabilities and searches on it for T or DF,
 * with `dt1` supplying the start value for T.
 */
#include "distributions/student_t_distribution.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "distributions/beta_distribution.hpp"
#include "distributions/gamma_kernels.hpp"
#include "distributions/normal_distribution.hpp"
#include "distributions/polynomial.hpp"

namespace vantorix::distributions {
namespace {

/// P(|T| > |t|) and its complement.
Tails outside_and_inside(double t, double df) {
  const double tt = t * t;
  const double xx = df / (df + tt);
  const double a = df / 2;
  // At t = 1e160 and df = 1 the square overflows and xx becomes 0, yet xx^a is about 1e-160 and
  // can be represented.
  if (!(xx < std::numeric_limits<double>::min())) return cumbet(xx, tt / (df + tt), a, 0.5);
  // xx has underflowed, but xx^a need not: the first term of the ratio's series, by logarithms.
  return from_lower(std::exp(a * (std::log(df) - 2 * std::log(std::abs(t))) - beta_log(a, 0.5)) / a);
}

double search_t(DriverCall& call, const StudentQuantities& v) {
  constexpr double inf = 1e30;
  if (v.p == 0 || v.q == 0) {
    // A search would take the first T whose tail underflows for the answer.
    const double end = v.p == 0 ? -inf : inf;
    // The end of the range is reported as a bound and returned without any search.
    call.report_beyond(v.p == 0, end);
    return end;
  }
  return call.search({.small = -inf, .big = inf, .start = dt1(v.p, v.q, v.df)},
                     [&](double t) { return cumt(t, v.df); });
}

}  // namespace

Tails cumt(double t, double df) {
  // An infinite `df` would make the ratio in `outside_and_inside` infinity over infinity.
  if (std::isinf(df)) return error_value;
  const auto [outside, inside] = outside_and_inside(t, df);
  // Half of the outer probability lies below -|t|. With 0.1 outside and 0.9 inside, the tails are
  // 0.05 and 0.95.
  const Tails at_negative_t{outside / 2, inside + outside / 2};
  return t <= 0 ? at_negative_t : exchanged(at_negative_t);
}

double dt1(double p, double q, double df) {
  const double x = std::abs(dinvnr(p, q));
  const double xx = x * x;
  // The coefficients of the powers of 1/df, each a polynomial in the squared normal quantile. At x
  // = 2 and df = 10 the first correction is (1 + 4)/4/10 = 0.125.
  const std::array terms{1.0, eval_pol(std::array{1.0, 1.0}, xx) / 4,
                         eval_pol(std::array{3.0, 16.0, 5.0}, xx) / 96,
                         eval_pol(std::array{-15.0, 17.0, 19.0, 3.0}, xx) / 384,
                         eval_pol(std::array{-945.0, -1920.0, 1482.0, 776.0, 79.0}, xx) / 92160};
  const double magnitude = x * eval_pol(terms, 1 / df);
  // The expansion is odd in x, so it is evaluated for |x| and the sign is put back here.
  return p >= 0.5 ? magnitude : -magnitude;
}

Solved<StudentQuantities> cdft(int which, StudentQuantities v) {
  constexpr double maxdf = 1e10;
  DriverCall call("CDFT", which, 3);
  call.check_tails(v.p, v.q);
  call.check(4, "T", v.t, domain::any_number, 2);
  call.check(5, "DF", v.df, domain::positive, 3);
  call.check_tail_sum();

  if (call.computes(1)) call.store(cumt(v.t, v.df), v);
  if (call.computes(2)) v.t = search_t(call, v);
  if (call.computes(3)) {
    v.df = call.search({.small = 1, .big = maxdf, .reported_small = 0},
                       [&](double df) { return cumt(v.t, df); });
  }
  return call.result(v);
}

}  // namespace vantorix::distributions
