#include "distributions/beta_fraction.hpp"

#include <cmath>

namespace vantorix::distributions {

double BetaFraction::beta_frac(double x, double y, double lambda, double eps) {
  const double leading = beta_rcomp(shapes_, x, y);
  if (leading == 0) return 0;
  const double a = shapes_.a();
  const double b = shapes_.b();
  const double per_a = 1 / a;
  const double per_total = 1 / (a + b);
  const double x_over_mean = (a + b) * per_a * x;

  // With w = n (b - n)/(a + 2n - 1) and c = (a + n)/(a + 2n + 1),
  //   alpha_n = (a + n - 1)(a + b + n - 1)/(a + 2n - 1) w x²,
  //   beta_n = n + w x + c (lambda + 1 + n (1 + y)),
  // and x and y are linear in lambda. The order of the products keeps huge shapes in range.
  const auto level_at = [=](double n) {
    const double inverse = 1 / (a + (2 * n - 1));
    const double w_at_mean = n * ((b - n) * per_total) * (a * inverse);
    const double c = (a + n) / (a + (2 * n + 1));
    return Level{.alpha = (a + (n - 1)) * inverse * (1 + (n - 1) * per_total) * w_at_mean * a,
                 .beta = n + w_at_mean + c * (1 + n * (1 + b * per_total)),
                 .slope = c * (1 + n * per_total) - w_at_mean * per_a};
  };

  // Steed's form: `change` is the difference of two successive convergents.
  double ratio = (1 + per_a) / (lambda + 1);
  double change = ratio;
  double convergent = ratio;
  const auto descend = [&](const Level& level) {
    const double t = level.alpha * (x_over_mean * x_over_mean) * ratio;
    ratio = 1 / (level.beta + level.slope * lambda + t);
    change *= -t * ratio;
    convergent += change;
    return std::abs(change) > eps * convergent;
  };

  for (std::size_t i = 0; i < known_; ++i) {
    if (!descend(levels_[i])) return leading * convergent;
  }
  for (double n = static_cast<int>(known_) + 1;; ++n) {
    const Level level = level_at(n);
    if (known_ < levels_.size()) levels_[known_++] = level;
    if (!descend(level)) return leading * convergent;
  }
}

}  // namespace vantorix::distributions
