/*
 * Gives raw moments of gamma variables cut to an interval. The one-sided forms move a limit onto
 * the bound where needed and call the two-sided ones. Of those, the two-parameter form rescales to
 * the one-parameter form, and the three-parameter form either shifts to the two-parameter one or
 * goes through `StandardPearson`.
 */
#include "estimation/probfun/truncated_gamma.hpp"

#include <algorithm>

#include "estimation/probfun/binomial.hpp"
#include "estimation/probfun/standard_pearson.hpp"
#include "numerics/machine_constants.hpp"

namespace vantorix::estimation {

using numerics::infinity;

double fp_g1_mom_tra(double alpha, double t, int k) { return fp_g1_mom_trc(alpha, 0, std::fmax(t, 0), k); }

double fp_g1_mom_trb(double alpha, double t, int k) {
  return fp_g1_mom_trc(alpha, std::fmax(t, 0), infinity, k);
}

double fp_g1_mom_trc(double alpha, double tl, double tu, int k) {
  // Raised to 0, below which there is no probability. If `tu` is itself negative, the interval
  // shrinks to `tu`.
  const double tl1 = std::max(tl, std::min(0.0, tu));
  const auto probability = [&](double shape) {
    return probability_between(gamma_tails(shape, tl1), gamma_tails(shape, tu));
  };
  const double down = probability(alpha);
  if (down <= 0) return power(tl1 > alpha ? tl1 : tu, k);
  double moment = probability(alpha + k) / down;
  // With `alpha` 2 and `k` 2 the factor is 2·3 = 6, the second moment of the uncut variable; the
  // ratio of probabilities fits it to the interval.
  for (int j = 0; j < k; ++j) moment *= alpha + j;
  // On a very narrow interval the two probabilities are mostly rounding, and its ends are the better guide.
  return std::min(std::max(moment, power(tl1, k)), power(tu, k));
}

double fp_g2_mom_tra(const GammaParameters& parms, double t, int k) {
  // For a positive `beta`, a `t` below 0 leaves no probability, and the answer is then the power
  // of the bound, not of `t`.
  return fp_g2_mom_trc(parms, -infinity, parms.beta > 0 ? std::max(t, 0.0) : t, k);
}

double fp_g2_mom_trb(const GammaParameters& parms, double t, int k) {
  return fp_g2_mom_trc(parms, parms.beta < 0 ? std::min(t, 0.0) : t, infinity, k);
}

double fp_g2_mom_trc(const GammaParameters& parms, double tl, double tu, int k) {
  const auto [alpha, beta] = parms;
  if (report_point_mass(beta)) return power(0, k);
  // Division by a negative `beta` turns the interval round: -6 to -2 at a `beta` of -2 becomes 1
  // to 3.
  if (beta < 0) std::swap(tl, tu);
  return power(beta, k) * fp_g1_mom_trc(alpha, tl / beta, tu / beta, k);
}

double fp_g3_mom_tra(const Parameters& parms, double t, int k) {
  return fp_g3_mom_trc(parms, -infinity, parms.beta > 0 ? std::max(t, parms.tau) : t, k);
}

double fp_g3_mom_trb(const Parameters& parms, double t, int k) {
  return fp_g3_mom_trc(parms, parms.beta < 0 ? std::min(t, parms.tau) : t, infinity, k);
}

double fp_g3_mom_trc(const Parameters& parms, double tl, double tu, int k) {
  return fp_g3_mom_trco(parms, 0, tl, tu, k);
}

double fp_g3_mom_trco(const Parameters& parms, double x_off, double tl, double tu, int k) {
  if (report_point_mass(parms.beta)) return power(parms.tau - x_off, k);
  const Moments m = p2m(parms);
  const double sd = m.sd();
  // An expansion cancels the more, the further its centre lies from the offset. The bound serves as the
  // centre unless the mean is clearly nearer.
  if (std::abs(parms.tau - x_off) < std::abs(m.mean - x_off) + sd) {
    std::vector<double> about_bound;
    for (int j = 0; j <= k; ++j) {
      // All orders up to `k` are needed, since the shift from the bound to `x_off` mixes them.
      about_bound.push_back(fp_g2_mom_trc({parms.alpha, parms.beta}, tl - parms.tau, tu - parms.tau, j));
    }
    return transformed_moments(std::move(about_bound), parms.tau - x_off, 1).back();
  }
  // Reached, for instance, with the bound at 5, a mean of 3, an `sd` of 1 and no offset, as 5 is
  // not below 3 + 1.
  return transformed_moments(StandardPearson(m.skew).moments((tl - m.mean) / sd, (tu - m.mean) / sd, k),
                             m.mean - x_off, sd)
      .back();
}

}  // namespace vantorix::estimation
