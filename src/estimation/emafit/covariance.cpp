#include "estimation/emafit/covariance.hpp"

#include <algorithm>
#include <array>

#include "estimation/probfun/moment_derivatives.hpp"
#include "estimation/probfun/pearson3.hpp"
#include "numerics/matrix_algebra.hpp"

namespace vantorix::estimation {
namespace {

using numerics::dmmult;
using numerics::dmsum;

/// The covariance of A·x, given the covariance `s` of x.
Matrix3 propagated(const Matrix3& a, const Matrix3& s) { return numerics::dmxytf(numerics::dmrrrr(a, s), a); }

/// The flows below the lower threshold, between the two, or above the upper.
struct Region {
  double p;                 ///< Its probability.
  std::vector<double> e_x;  ///< Its conditional raw moments, by order.
};

/// The part of the covariance that comes from how `nh` years fall into the three regions.
Matrix3 varb(const std::array<Region, 3>& regions, double nh) {
  Matrix3 mu_x;
  Matrix3 vn;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      mu_x(i, j) = regions[j].e_x[i + 1];
      vn(i, j) = nh * regions[i].p * ((i == j ? 1 : 0) - regions[j].p);
    }
  }
  return propagated(mu_x, vn);
}

/// The part that comes from the spread of the flows in the region where they are observed.
Matrix3 varc(const Region& observed, double nh) {
  const std::vector<double>& e_x = observed.e_x;
  Matrix3 vc;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) vc(i - 1, j - 1) = nh * observed.p * (e_x[i + j] - e_x[i] * e_x[j]);
  }
  return vc;
}

/// How strongly the expected moments of the censored years feed the estimate back into itself.
Matrix3 d_est(const ThresholdPair& pair, const Moments& mc, double p1, double p3) {
  constexpr double pmin = 1e-6;
  constexpr double inf = 1e19;
  const Matrix3 jacl = p1 > pmin ? dmmult(pair.nobs * p1, expmomderiv(mc, -inf, pair.tl)) : Matrix3{};
  const Matrix3 jacg = p3 > pmin ? dmmult(pair.nobs * p3, expmomderiv(mc, pair.tu, inf)) : Matrix3{};
  return dmsum(jacl, jacg);
}

}  // namespace

Matrix3 var_mom(ThresholdPairs pairs, const Moments& mc) {
  constexpr double xinf = 999;
  Matrix3 v_t;
  Matrix3 d_t;
  for (ThresholdPair pair : pairs) {
    // A gage base or a low-outlier test may have raised the lower threshold past the upper.
    pair.tu = std::max(pair.tu, pair.tl);
    const double pa = pp3(pair.tl, mc);
    const double pb = pp3(pair.tu, mc);
    const std::array regions{Region{pa, mp3(-xinf, pair.tl, mc, 3)},
                             Region{pb - pa, mp3(pair.tl, pair.tu, mc, 6)},
                             Region{1 - pb, mp3(pair.tu, xinf, mc, 3)}};
    v_t = dmsum(v_t, dmsum(varb(regions, pair.nobs), varc(regions[1], pair.nobs)));
    d_t = dmsum(d_t, d_est(pair, mc, pa, 1 - pb));
  }
  const double n_t = record_length(pairs);
  constexpr Matrix3 identity{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const Matrix3 a = numerics::dlinrg(dmsum(identity, dmmult(-1 / n_t, d_t)));
  return dmmult(1 / (n_t * n_t), propagated(a, v_t));
}

Matrix3 mn2m_var(const RawMoments& mn, const Matrix3& s_mn) {
  return propagated(moments_by_raw_moments(mn2m(mn)), s_mn);
}

Matrix3 m2mn_var(const Moments& mc, const Matrix3& s_mc) {
  const auto [mean, v, g] = mc;
  const Matrix3 dr{{1, 0, 0},  //
                   {2 * mean, 1, 0},
                   {3 * (mean * mean + v), 3 * mean + 1.5 * g * mc.sd(), v * mc.sd()}};
  return propagated(dr, s_mc);
}

Matrix3 at_site_covariance(ThresholdPairs pairs, const Moments& mc) {
  return mn2m_var(m2mn(mc), var_mom(pairs, mc));
}

}  // namespace vantorix::estimation
