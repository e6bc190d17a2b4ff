/*
 * Computes normal tail areas by three approximations that share one plan. The sign is set aside,
 * the area beyond |z| is computed directly, and the other area is obtained as 1 minus it. Two of
 * the approximations run the same continued fractions with different constants, while the third
 * uses a quotient of polynomials and, further out, a fraction of its own.
 */
#include "numerics/normal_tails.hpp"

#include <array>
#include <cmath>

#include "numerics/polynomial.hpp"

namespace vantorix::numerics {
namespace {

/// The two constants in whose last digits Hill's and Adams's forms of the central fraction differ.
struct CentralConstants {
  double q;
  double b1;
};

constexpr CentralConstants hill{0.39990348504, 29.8213557807};
constexpr CentralConstants adams{0.399903438504, 29.8213557808};

double density(double z) { return 0.398942280385 * std::exp(-0.5 * z * z); }

/// The area above z >= 0.
double tail_by_fractions(double z, const CentralConstants& c) {
  constexpr double con = 1.28;
  // Up to 1.28 the area between the mean and `z` is subtracted from 0.5. The tail is still about
  // 0.1 there, so little is lost to cancellation; further out the subtraction would destroy the
  // relative accuracy, and the tail is computed directly.
  if (z <= con) {
    const double y = 0.5 * z * z;
    const double fraction =
        y + 5.75885480458 - c.b1 / (y + 2.62433121679 + 48.6959930692 / (y + 5.92885724438));
    return 0.5 - z * (0.398942280444 - c.q * y / fraction);
  }
  // The fraction is evaluated from its innermost term outwards, so the order of these assignments
  // matters.
  double fraction = z + 0.742380924027 + 30.789933034 / (z + 3.99019417011);
  fraction = z + 4.8385912808 - 15.1508972451 / fraction;
  fraction = z - 0.151679116635 + 5.29330324926 / fraction;
  fraction = z + 3.98064794e-4 + 1.98615381364 / fraction;
  return density(z) / (z - 3.8052e-8 + 1.00000615302 / fraction);
}

/// The areas at `z`, from the one that lies away from the mean.
NormalAreas areas(double z, double tail, double pdf) {
  return z < 0 ? NormalAreas{tail, 1 - tail, pdf} : NormalAreas{1 - tail, tail, pdf};
}

}  // namespace

double alnorm(double x, bool upper) {
  constexpr double ltone = 7;
  constexpr double utzero = 18.66;
  // The small area is wanted above a positive `x` or below a negative one. For x = -2 and `upper`
  // false, `false != true` gives true, and the tail at 2 is returned without a subtraction.
  const bool tail_wanted = upper != (x < 0);
  const double z = std::abs(x);
  const double tail = z > (tail_wanted ? utzero : ltone) ? 0 : tail_by_fractions(z, hill);
  return tail_wanted ? tail : 1 - tail;
}

NormalAreas normp(double z) {
  constexpr std::array p{220.2068679123761, 221.2135961699311,  112.0792914978709,  33.912866078383,
                         6.37396220353165,  0.7003830644436881, 0.03526249659989109};
  constexpr std::array q{440.4137358247522, 793.8265125199484, 637.3336333788311, 296.5642487796737,
                         86.78073220294608, 16.06417757920695, 1.755667163182642, 0.08838834764831845};
  const double zabs = std::abs(z);
  if (zabs > 37) return areas(z, 0, 0);
  const double e = std::exp(-0.5 * zabs * zabs);
  const double pdf = e / 2.506628274631001;
  // Both branches carry the factor e^(-z²/2), the first through `e` and the second through `pdf`,
  // which is already divided by √(2π).
  if (zabs < 7.071) return areas(z, e * polynomial(p, zabs) / polynomial(q, zabs), pdf);
  return areas(z, pdf / (zabs + 1 / (zabs + 2 / (zabs + 3 / (zabs + 4 / (zabs + 0.65))))), pdf);
}

NormalAreas nprob(double z) {
  const double zabs = std::abs(z);
  if (zabs > 12.7) return areas(z, 0, 0);
  return areas(z, tail_by_fractions(zabs, adams), density(zabs));
}

}  // namespace vantorix::numerics
