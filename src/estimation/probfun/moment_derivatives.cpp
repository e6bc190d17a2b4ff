#include "estimation/probfun/moment_derivatives.hpp"

#include <utility>

#include "estimation/probfun/binomial.hpp"
#include "estimation/probfun/standard_pearson.hpp"
#include "numerics/matrix_algebra.hpp"

namespace vantorix::estimation {
namespace {

/// Where the standardised value `z` goes as the skew changes from `from` to `to`, if it keeps
/// ln(1 + skew·z/2)/skew. On that path it never crosses the distribution's bound, so a difference along it
/// is smooth however near the bound it starts. Outside the range it stays outside.
double carried(double z, double from, double to) {
  if (from * z / 2 <= -1) return std::copysign(INFINITY, z);
  return 2 / to * std::expm1(to / from * std::log1p(from * z / 2));
}

}  // namespace

Matrix3 expmomderiv(const Moments& m, double xmin, double xmax) {
  const double sd = m.sd();
  const double zl = (xmin - m.mean) / sd;
  const double zu = (xmax - m.mean) / sd;
  const SkewDifference skews(m.skew);
  const double g = skews.centre;
  const StandardPearson standard(g);
  const double p = standard.probability(zl, zu);
  if (p <= 0) return {};

  const auto moments_at = [&](double skew) {
    return transformed_moments(StandardPearson(skew).moments(carried(zl, g, skew), carried(zu, g, skew), 3),
                               m.mean, sd);
  };
  const std::vector<double> e = moments_at(g);
  const std::vector<double> below = moments_at(skews.below);
  const std::vector<double> above = moments_at(skews.above);

  // First the derivatives by mean, variance and skew of an interval that moves with the distribution.
  Matrix3 by_moments;
  for (int j = 1; j <= 3; ++j) {
    by_moments(j - 1, 0) = j * e[j - 1];
    by_moments(j - 1, 1) = j * (e[j] - m.mean * e[j - 1]) / (2 * m.variance);
    by_moments(j - 1, 2) = skews.slope(below[j], above[j]);
  }
  // The real interval stands still, so what each end gained by moving is taken back.
  for (const auto& [z, outward] : {std::pair{zl, -1}, {zu, 1}}) {
    const double flux = outward * standard.density(z) / p;
    if (flux == 0) continue;
    const double drift = skews.slope(carried(z, g, skews.below), carried(z, g, skews.above));
    for (int j = 1; j <= 3; ++j) {
      const double gain = flux * (power(m.mean + sd * z, j) - e[j]);
      by_moments(j - 1, 0) -= gain / sd;
      by_moments(j - 1, 1) -= gain * z / (2 * m.variance);
      by_moments(j - 1, 2) -= gain * drift;
    }
  }
  return numerics::dmrrrr(by_moments, moments_by_raw_moments(m));
}

}  // namespace vantorix::estimation
