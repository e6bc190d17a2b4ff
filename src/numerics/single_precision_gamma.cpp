#include "numerics/single_precision_gamma.hpp"

#include <cmath>
#include <optional>

#include "numerics/argument_messages.hpp"
#include "numerics/log_gamma.hpp"
#include "runtime/console.hpp"

namespace vantorix::numerics {
namespace {

constexpr int maxit = 10000;

/// The gamma distribution of one shape. It works in logarithms, as x^shape and Γ(shape) overflow early.
class GammaSeries {
 public:
  explicit GammaSeries(double gamma) : gamma_(gamma) {
    double z = gamma;
    double den = 1;
    while (z < 10) den *= z++;
    log_g_ = stirling_log_gamma(z) - std::log(den);
  }

  /// The distribution function, or nothing if `maxit` terms do not give it.
  [[nodiscard]] std::optional<double> probability(double x) const {
    constexpr double rescale = 1e200;
    double log_factor = gamma_ * std::log(x) - x - log_g_;
    double term = 1 / gamma_;
    double sum = term;
    for (int i = 1; i <= maxit; ++i) {
      term = x * term / (gamma_ + i);
      sum += term;
      const double cutoff = (x - gamma_) + x * 1e10 * term / sum;
      if (i > cutoff) return std::exp(log_factor + std::log(sum));
      if (sum > rescale) {
        term /= rescale;
        sum /= rescale;
        log_factor += std::log(rescale);
      }
    }
    return std::nullopt;
  }

  /// The quantile, or nothing if the distribution function fails on the way.
  [[nodiscard]] std::optional<double> quantile(double p) const {
    // Leaving e^-x out of the density gives a lower bound.
    const double xmin0 = std::exp((std::log(p * gamma_) + log_g_) / gamma_);
    double xmin = xmin0;
    double xmax = xmin0;
    for (int icount = 1; icount <= 30000; ++icount) {
      xmax = icount * xmin0;
      const std::optional<double> pcalc = probability(xmax);
      if (!pcalc) return std::nullopt;
      if (*pcalc >= p) break;
      xmin = xmax;
    }
    return bisect(p, xmin, xmax);
  }

 private:
  [[nodiscard]] std::optional<double> bisect(double p, double xlower, double xupper) const {
    double xmid = (xlower + xupper) / 2;
    for (int step = 0; step < 100; ++step) {
      const std::optional<double> pcalc = probability(xmid);
      if (!pcalc) return std::nullopt;
      if (*pcalc == p) break;
      (*pcalc > p ? xupper : xlower) = xmid;
      xmid = (xlower + xupper) / 2;
      if (xmid - xlower < 1e-10) break;
    }
    return xmid;
  }

  double gamma_;
  double log_g_ = 0;
};

/// `routine` is "CDF" or "PPF", and `name` that of its first argument. Returns `output`.
float report_too_many_terms(const char* routine, const char* name, float argument, float gamma,
                            float output) {
  runtime::console().write(
      "(' *****ERROR IN INTERNAL OPERATIONS IN THE GAM',A,' SUBROUTINE--THE NUMBER OF ITERATIONS EXCEEDS "
      "',I7/"
      "6X,'THE INPUT VALUE OF ',A,'     IS ',E15.8/"
      "6X,'THE INPUT VALUE OF GAMMA IS ',E15.8/"
      "6X,'THE OUTPUT VALUE OF ',A,' HAS BEEN SET TO ',F3.1)",
      routine, maxit, name, argument, gamma, routine, output);
  return output;
}

}  // namespace

float gamcdf(float x, float gamma) {
  if (!accept_positive("GAMCDF", Argument::first, x, "NON-FATAL DIAGNOSTIC") ||
      !accept_positive("GAMCDF", Argument::second, gamma)) {
    return 0;
  }
  const std::optional<double> cdf = GammaSeries(gamma).probability(x);
  return cdf ? static_cast<float>(*cdf) : report_too_many_terms("CDF", "X", x, gamma, 1);
}

float gamppf(float p, float gamma) {
  if (!accept_probability("GAMPPF", p) || !accept_positive("GAMPPF", Argument::second, gamma)) return 0;
  const std::optional<double> ppf = GammaSeries(gamma).quantile(p);
  return ppf ? static_cast<float>(*ppf) : report_too_many_terms("PPF", "P", p, gamma, 0);
}

}  // namespace vantorix::numerics
