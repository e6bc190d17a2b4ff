#include "estimation/probfun/pearson3.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include "estimation/probfun/binomial.hpp"
#include "estimation/probfun/gamma.hpp"
#include "estimation/probfun/normal.hpp"
#include "estimation/probfun/standard_pearson.hpp"
#include "numerics/polynomial.hpp"
#include "numerics/uniform_generator.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

// All four are single precision on purpose.
constexpr float band_start = 0.0007f;
constexpr float band_width = 0.0003f;
constexpr float pi = 3.14159265f;
constexpr float two_thirds = 2.0f / 3.0f;

/// The weight of the Wilson-Hilferty form: 1 up to the band of skews, then half a cosine down to 0.
double wwh(double g) {
  const double w = std::max(0.0, (std::abs(g) - band_start) / band_width);
  return w >= 1 ? 0 : (std::cos(pi * w) + 1) / 2;
}

double mix(double exact, double approximate, double weight) { return std::lerp(exact, approximate, weight); }

std::vector<double> mix(std::vector<double> exact, const std::vector<double>& approximate, double weight) {
  for (std::size_t k = 0; k < exact.size(); ++k) exact[k] = mix(exact[k], approximate[k], weight);
  return exact;
}

/// The blend of the two forms at skew `g`. A form without weight is not evaluated.
template <class Exact, class WilsonHilferty>
auto blend(double g, Exact exact, WilsonHilferty wilson_hilferty) {
  const double weight = wwh(g);
  if (weight == 0) return exact();
  if (weight == 1) return wilson_hilferty();
  return mix(exact(), wilson_hilferty(), weight);
}

/// `whz2lp` as a polynomial in z, which unlike its closed form does not cancel at small skews.
std::array<double, 4> cubic(double g) {
  const double g2 = g * g;
  const double c = 1 - g2 / 36;
  return {-g * (g2 * g2 - 108 * g2 + 3888) / 23328, c * c, g / 6 * c, g2 / 108};
}

/// The moments 0 to `n` of that cubic of a normal variable between `zl` and `zu`.
std::vector<double> wilson_hilferty_moments(double zl, double zu, double g, int n) {
  const std::array<double, 4> a = cubic(g);
  // Element j is E[cubic^k · z^j]. Each round raises k by one, and uses up the three highest j.
  std::vector<double> mixed = StandardPearson(0).moments(zl, zu, 3 * n);
  std::vector<double> fwh{1};
  for (int k = 1; k <= n; ++k) {
    for (int j = 0; j <= 3 * (n - k); ++j) mixed[j] = std::inner_product(a.begin(), a.end(), &mixed[j], 0.0);
    fwh.push_back(mixed[0]);
  }
  return fwh;
}

}  // namespace

std::vector<double> mp3(double tl, double tu, const Moments& m, int n) {
  if (tl == tu) return powers(tu, n);
  const double sd = m.sd();
  const double xl = (tl - m.mean) / sd;
  const double xu = (tu - m.mean) / sd;
  const double zl = std::clamp(whlp2z(xl, m.skew), -1e20, 1e20);
  const double zu = std::clamp(whlp2z(xu, m.skew), -1e20, 1e20);
  if (fp_z_cdf(zl) == fp_z_cdf(zu)) return powers(std::abs(xu) > std::abs(xl) ? tl : tu, n);
  if (n > 12) runtime::fatal_stop("mP3: error; n too large: ", n);

  const auto exact = [&] { return StandardPearson(m.skew).moments(xl, xu, n); };
  const auto approximate = [&] { return wilson_hilferty_moments(zl, zu, m.skew, n); };
  return transformed_moments(blend(m.skew, exact, approximate), m.mean, sd);
}

double pp3(double x, const Moments& m) {
  const auto exact = [&] { return fp_g3_cdf(x, m2p(m)); };
  const auto approximate = [&] { return fp_z_cdf(whlp2z((x - m.mean) / m.sd(), m.skew)); };
  return blend(m.skew, exact, approximate);
}

double qp3(double q, const Moments& m) {
  constexpr double infinity = 1e31;
  if (q <= 0) return m.skew > 0 ? m2p(m).tau : -infinity;
  if (q >= 1) return m.skew < 0 ? m2p(m).tau : infinity;
  const auto exact = [&] { return fp_g3_icdf(q, m2p(m)); };
  const auto approximate = [&] { return m.mean + m.sd() * whz2lp(fp_z_icdf(q), m.skew); };
  return blend(m.skew, exact, approximate);
}

double dp3(double x, const Moments& m) {
  const auto exact = [&] { return fp_g3_pdf(x, m2p(m)); };
  const auto approximate = [&] {
    const double standardised = (x - m.mean) / m.sd();
    const double ratio = 1 + m.skew * standardised / 2;
    if (ratio <= 0) return 0.0;
    return fp_z_pdf(whlp2z(standardised, m.skew)) / m.sd() * std::pow(ratio, -two_thirds);
  };
  return blend(m.skew, exact, approximate);
}

double rp3(const Moments& m) { return qp3(numerics::next_uniform(), m); }

double whlp2z(double x, double g) {
  if (g == 0) return x;
  if (g * x / 2 <= -1) return g / 6 - 6 / g;
  // (6/g)(c - 1) + g/6 for the cube root c, with c - 1 = (c³ - 1)/(c² + c + 1) so that nothing cancels.
  const double c = std::cbrt(1 + g * x / 2);
  return (std::isinf(x) ? x : 3 * x / (c * c + c + 1)) + g / 6;
}

double whz2lp(double z, double g) { return g == 0 ? z : numerics::polynomial(cubic(g), z); }

}  // namespace vantorix::estimation
