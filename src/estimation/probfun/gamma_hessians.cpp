#include "estimation/probfun/gamma_hessians.hpp"

#include <algorithm>

#include "distributions/inverse_incomplete_gamma.hpp"
#include "estimation/probfun/gamma.hpp"
#include "numerics/digamma.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/quadrature.hpp"

namespace vantorix::estimation {
namespace {

/// One tail of the gamma distribution.
struct GammaTail {
  double alpha;
  double side;  ///< 1 for the lower tail, -1 for the upper.

  [[nodiscard]] double probability(double x) const {
    const distributions::Tails tails = gamma_tails(alpha, x);
    return side > 0 ? tails.cum : tails.ccum;
  }

  /// The logarithm of the point that cuts off the probability `p`, to the power `m`.
  /// The quadrature asks far beyond the 1e-9 at which `fp_g1_icdf` gives up.
  [[nodiscard]] double fcngam(double p, int m) const {
    const distributions::Tails own = distributions::from_lower(std::min(p, 1 - numerics::epmach));
    const auto [below, above] = side > 0 ? own : distributions::exchanged(own);
    // Near 0, where the point itself may underflow, P is x^alpha/Γ(alpha + 1).
    const double near_zero = (std::log(below) + std::lgamma(alpha + 1)) / alpha;
    return power(
        near_zero < -40 ? near_zero : std::log(distributions::gamma_inc_inv(alpha, 0, below, above).x), m);
  }

  /// The integral of (ln G)^m over the part of this tail that has the probability `p`.
  [[nodiscard]] double log_moment(double p, int m) const {
    constexpr double errabs = 0;
    constexpr double errel = 1e-5;
    return numerics::dqag([&](double u) { return fcngam(u, m); }, 0, p, errabs, errel, 2, 1000).result;
  }

  /// The derivatives of `probability` by x and alpha.
  [[nodiscard]] Derivatives<2> derivatives(double x) const {
    const double p = probability(x);
    if (x <= 0 || p == 0) return {};
    const double fpdf = side * fp_g1_pdf(x, alpha);
    const double mixed = (std::log(x) - numerics::dpsi(alpha)) * fpdf;
    const double gp = log_moment(1, 1);
    const double by_alpha = log_moment(p, 1) - gp * p;
    const double by_alpha_twice = log_moment(p, 2) - log_moment(1, 2) * p - 2 * gp * by_alpha;
    return {{fpdf, by_alpha}, {{((alpha - 1) / x - 1) * fpdf, mixed}, {mixed, by_alpha_twice}}};
  }

  /// The derivatives of its logarithm.
  [[nodiscard]] Derivatives<2> log_derivatives(double x) const {
    const double f = probability(x);
    if (f == 0) return {};
    Derivatives<2> result = derivatives(x);
    for (double& slope : result.grad) slope /= f;
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) result.hess(i, j) = result.hess(i, j) / f - result.grad[i] * result.grad[j];
    }
    return result;
  }
};

}  // namespace

Derivatives<2> sp_g1_cdf_hess(double x, double alpha) { return GammaTail{alpha, 1}.derivatives(x); }

Derivatives<2> sp_g1_cdf_ln_hess(double x, double alpha) { return GammaTail{alpha, 1}.log_derivatives(x); }

Derivatives<3> sp_g3_cdf_ln_hess(double x, const Parameters& parms) {
  const auto [tau, alpha, beta] = parms;
  const double y = (x - tau) / beta;
  // A negative scale reflects the distribution, so that X <= x is the upper tail of G.
  const auto [g1, h2] = GammaTail{alpha, sign1(beta)}.log_derivatives(y);
  const double y_by_tau = -1 / beta;
  const double y_by_beta = -y / beta;
  const double tau_alpha = h2(0, 1) * y_by_tau;
  const double alpha_beta = h2(0, 1) * y_by_beta;
  const double tau_beta = (h2(0, 0) * y + g1[0]) / (beta * beta);
  return {{g1[0] * y_by_tau, g1[1], g1[0] * y_by_beta},
          {{h2(0, 0) / (beta * beta), tau_alpha, tau_beta},
           {tau_alpha, h2(1, 1), alpha_beta},
           {tau_beta, alpha_beta, (h2(0, 0) * y + 2 * g1[0]) * y / (beta * beta)}}};
}

}  // namespace vantorix::estimation
