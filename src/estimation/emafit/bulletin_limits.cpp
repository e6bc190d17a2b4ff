/*
 * Scales standardised limits of the frequency factor by the fitted mean and standard deviation to
 * bracket a quantile.
 */
#include "estimation/emafit/bulletin_limits.hpp"

#include "estimation/probfun/normal.hpp"
#include "estimation/probfun/pearson3.hpp"

namespace vantorix::estimation {

double kfxx(double skew, double prob) { return qp3(prob, {0, 1, skew}); }

Limits b17ci(int n, double skew, double p, double c) {
  const double zc = fp_z_icdf(c);
  const double k = kfxx(skew, p);
  // The limits are the roots x of a·x² - 2k·x + b = 0; n must exceed 1.
  const double a = 1 - zc * zc / (2 * (n - 1));
  const double b = k * k - zc * zc / n;
  const double root = std::sqrt(k * k - a * b);
  return {(k - root) / a, (k + root) / a};
}

Limits b17cip(int n, const Moments& moms, double pq, double peps) {
  // A two-sided 0.95 becomes 0.975 on each side.
  const auto [klpc, kupc] = b17ci(n, moms.skew, pq, (peps + 1) / 2);
  return {moms.mean + moms.sd() * klpc, moms.mean + moms.sd() * kupc};
}

}  // namespace vantorix::estimation
