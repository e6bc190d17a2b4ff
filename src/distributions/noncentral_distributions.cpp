#include "distributions/noncentral_distributions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "distributions/beta_prefactor.hpp"
#include "distributions/constants.hpp"
#include "distributions/f_distribution.hpp"
#include "distributions/gamma_distribution.hpp"
#include "distributions/incomplete_beta.hpp"
#include "distributions/incomplete_gamma.hpp"
#include "distributions/messages.hpp"

namespace vantorix::distributions {
namespace {

constexpr double tent4 = 1e4;
constexpr double smallest_normal = std::numeric_limits<double>::min();

/// The central distribution functions T(a) = P(a, x) of a chi-square mixture.
struct GammaTerms {
  double x;

  [[nodiscard]] Tails tails(double a) const { return cumgam(x, a); }

  /// T(a) - T(a + 1).
  [[nodiscard]] double drop(double a) const {
    if (a == 0) return std::exp(-x);
    return std::isinf(x) ? 0 : rcomp(a, x) / a;
  }

  /// drop(a + 1)/drop(a).
  [[nodiscard]] double drop_ratio(double a) const { return x / (a + 1); }
};

/// The same for the T(a) = I_x(a, b) of an F mixture.
struct BetaTerms {
  double x;
  double y;
  double b;

  [[nodiscard]] Tails tails(double a) const {
    const BetaRatio ratio = beta_inc(a, b, x, y);
    return {ratio.w, ratio.w1};
  }
  [[nodiscard]] double drop(double a) const { return beta_rcomp({a, b}, x, y) / a; }
  [[nodiscard]] double drop_ratio(double a) const { return (a + b) * x / (a + 1); }
};

/// One term of the mixture Σ exp(-mean) mean^i/i! T(shape + i).
struct MixtureTerm {
  double i;
  double weight;
  double value;  ///< T(shape + i).
  double drop;   ///< From this value to the next.
};

/// Whether what is left of a sum, at most `remainder`, can no longer change it.
bool negligible(double remainder, double sum) {
  return !(remainder > std::max(machine_epsilon * sum, smallest_normal));
}

/// The sum of `term` and those before it. The values rise that way, up to 1, so only the weights can end it.
template <class Terms>
double sum_backward(const Terms& terms, double shape, double mean, MixtureTerm term) {
  double sum = term.weight * term.value;
  while (term.i > 0) {
    term.weight *= term.i / mean;
    term.i -= 1;
    if (negligible(term.weight / (1 - term.i / mean), sum)) break;
    // A drop that has underflowed cannot grow back by the recurrence.
    const double a = shape + term.i;
    term.drop = term.drop < smallest_normal ? terms.drop(a) : term.drop / terms.drop_ratio(a);
    term.value += term.drop;
    sum += term.weight * term.value;
  }
  return sum;
}

/// `sum` plus the terms after `term`, whose weights and values both fall.
template <class Terms>
double sum_forward(const Terms& terms, double shape, double mean, MixtureTerm term, double sum) {
  for (;;) {
    term.value -= term.drop;
    const double a = shape + term.i;
    term.drop = term.drop < smallest_normal ? terms.drop(a + 1) : term.drop * terms.drop_ratio(a);
    term.i += 1;
    term.weight *= mean / term.i;
    if (negligible(term.weight * term.value / (1 - mean / (term.i + 1)), sum)) return sum;
    sum += term.weight * term.value;
  }
}

/// The mixture, summed outward from the term of largest weight.
template <class Terms>
Tails poisson_mixture(const Terms& terms, double shape, double pnonc) {
  // The number of terms grows as the root of the non-centrality, to some millions here.
  constexpr double largest_pnonc = 1e10;
  if (!(pnonc <= largest_pnonc)) return error_value;
  const double xnonc = pnonc / 2;
  const double icent = std::max(1.0, std::floor(xnonc));
  const Tails central = terms.tails(shape + icent);
  if (evaluation_failed(central)) return error_value;
  const MixtureTerm centre{icent, rcomp(icent + 1, xnonc) / xnonc, central.cum, terms.drop(shape + icent)};
  const double sum = sum_forward(terms, shape, xnonc, centre, sum_backward(terms, shape, xnonc, centre));
  return from_lower(std::min(sum, 1.0));
}

}  // namespace

Tails cumchn(double x, double df, double pnonc) {
  if (x <= 0) return {0, 1};
  if (pnonc <= 1e-10) return cumchi(x, df);
  return poisson_mixture(GammaTerms{x / 2}, df / 2, pnonc);
}

Solved<NoncentralChiSquareQuantities> cdfchn(int which, NoncentralChiSquareQuantities v) {
  constexpr double abstol = 1e-50;
  DriverCall call("CDFCHN", which, 4);
  call.check_lower_tail(v.p);
  call.check(4, "X", v.x, domain::non_negative, 2);
  call.check(5, "DF", v.df, domain::positive, 3);
  call.check(6, "PNONC", v.pnonc, domain::non_negative, 4);

  if (call.computes(1)) call.store(cumchn(v.x, v.df, v.pnonc), v);
  if (call.computes(2)) {
    v.x = call.search({.abstol = abstol}, [&](double x) { return cumchn(x, v.df, v.pnonc); });
  }
  if (call.computes(3)) {
    v.df = call.search({.abstol = abstol}, [&](double df) { return cumchn(v.x, df, v.pnonc); });
  }
  if (call.computes(4)) {
    v.pnonc =
        call.search({.big = tent4, .abstol = abstol}, [&](double pnonc) { return cumchn(v.x, v.df, pnonc); });
  }
  return call.result(v);
}

Tails cumfnc(double f, double dfn, double dfd, double pnonc) {
  if (f <= 0) return {0, 1};
  if (dfn < 1) stop_with_error("CUMFNC", "DFN < 1.");
  if (dfd < 1) stop_with_error("CUMFNC", "DFD < 1.");
  if (pnonc < 1e-10) return cumf(f, dfn, dfd);
  const auto [x, y] = beta_fractions_of_f(f, dfn, dfd);
  return poisson_mixture(BetaTerms{x, y, dfd / 2}, dfn / 2, pnonc);
}

Solved<NoncentralFQuantities> cdffnc(int which, NoncentralFQuantities v) {
  constexpr double inf = 1e30;
  constexpr Domain one_or_more{1};
  constexpr SearchRange df_range{.small = 1, .big = inf, .reported_small = 0};
  DriverCall call("CDFFNC", which, 5);
  call.check_lower_tail(v.p);
  call.check(4, "F", v.f, domain::non_negative, 2);
  call.check(5, "DFN", v.dfn, one_or_more, 3);
  call.check(6, "DFD", v.dfd, one_or_more, 4);
  call.check(7, "PNONC", v.pnonc, domain::non_negative, 5);

  if (call.computes(1)) call.store(cumfnc(v.f, v.dfn, v.dfd, v.pnonc), v);
  if (call.computes(2)) {
    v.f = call.search({.big = inf}, [&](double f) { return cumfnc(f, v.dfn, v.dfd, v.pnonc); });
  }
  if (call.computes(3)) {
    v.dfn = call.search(df_range, [&](double dfn) { return cumfnc(v.f, dfn, v.dfd, v.pnonc); });
  }
  if (call.computes(4)) {
    v.dfd = call.search(df_range, [&](double dfd) { return cumfnc(v.f, v.dfn, dfd, v.pnonc); });
  }
  if (call.computes(5)) {
    v.pnonc = call.search({.big = tent4}, [&](double pnonc) { return cumfnc(v.f, v.dfn, v.dfd, pnonc); });
  }
  return call.result(v);
}

}  // namespace vantorix::distributions
