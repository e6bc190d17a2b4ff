#include "estimation/probfun/multiple_grubbs_beck.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "estimation/probfun/beta.hpp"
#include "estimation/probfun/normal.hpp"
#include "estimation/probfun/student_t.hpp"
#include "numerics/log_gamma.hpp"
#include "numerics/quadrature.hpp"
#include "numerics/sorting.hpp"
#include "numerics/zero_finders.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

using runtime::console;

/// The least probability of an order statistic. The beta quantile is good to 1e-10, and may come back as 0.
constexpr double least_pr = 1e-12;

/// Mean and central moments of the standard normal variable above one of its quantiles.
struct UpperPart {
  double zr;  ///< The quantile.
  double mean;
  double variance;
  double third;
  double fourth;
};

UpperPart normal_above(double pr) {
  const double zr = fp_z_icdf(pr);
  const double h = fp_z_pdf(zr) / std::max(1 - pr, 1e-10);
  const double ex2 = 1 + zr * h;
  const double ex3 = 2 * h + zr * zr * h;
  const double ex4 = 3 * ex2 + zr * zr * zr * h;
  return {.zr = zr,
          .mean = h,
          .variance = ex2 - h * h,
          .third = ex3 - 3 * h * ex2 + 2 * h * h * h,
          .fourth = ex4 - 4 * h * ex3 + 6 * h * h * ex2 - 3 * h * h * h * h};
}

/// The degrees of freedom of the variance of `na` values from `part`: twice the shape of the gamma
/// distribution that has its mean and its variance.
double degrees_of_freedom(const UpperPart& part, double na) {
  const double mus2_squared = part.variance * part.variance;
  const double vars2 = (part.fourth - mus2_squared) / na + 2 * mus2_squared / (na * (na - 1));
  return 2 * mus2_squared / vars2;
}

/// The ends of the pieces of (0, 1) on which `fggb` is continuous. It has a step wherever the degrees of
/// freedom cross the limit of the non-central t series, and a quadrature would spend most of its time
/// hunting for that step.
std::vector<double> continuous_pieces(int n, int r) {
  const auto excess = [&](double pr) {
    return degrees_of_freedom(normal_above(pr), n - r) - tnc_series_limit;
  };
  // The kurtosis of the upper part is least at this probability, so there is at most one crossing each side.
  constexpr double peak = 0.0305;
  std::vector<double> ends{0};
  for (const auto& [from, to] : {std::pair{least_pr, peak}, {peak, 0.999}}) {
    if (excess(from) * excess(to) >= 0) continue;
    const double pzr = fp_b_cdf(numerics::dzeroin(excess, from, to, 1e-6, 0).b, r, n + 1 - r);
    if (std::min(pzr, 1 - pzr) > 1e-6) ends.push_back(pzr);
  }
  ends.push_back(1);
  return ends;
}

/// The integral of `fggb` from `a` to `b`.
double integrate_piece(double a, double b, int n, int r, double eta) {
  // `fggb` is steep at 0 and 1. This change of variable flattens the ends, and saves most subdivisions.
  const auto smoothed = [&](double t) {
    const double pzr = std::min(a + (b - a) * t * t * t * (10 - 15 * t + 6 * t * t), 1 - 1e-15);
    return fggb(pzr, n, r, eta) * (b - a) * 30 * t * t * (1 - t) * (1 - t);
  };
  constexpr double epsabs = 1e-5;
  constexpr double epsrel = 1e-5;
  constexpr int key = 3;
  constexpr int limit = 40000;
  return numerics::dqag(smoothed, 0, 1, epsabs, epsrel, key, limit).result;
}

/// Mean and spread of a growing sample, by Welford's update, which keeps ties exact.
struct RunningSample {
  void add(double value) {
    const double step = value - mean;
    mean += step / ++count;
    squares += step * (value - mean);
  }

  /// How many standard deviations `value` lies above the mean. A sample of ties makes that infinite: below
  /// them a value is a certain outlier, and among them certainly none.
  [[nodiscard]] double distance(double value) const {
    if (squares == 0) return std::copysign(INFINITY, value - mean);
    return (value - mean) / std::sqrt(squares / (count - 1));
  }

  int count = 0;
  double mean = 0;
  double squares = 0;
};

}  // namespace

MultipleGrubbsBeck mgbtp(std::span<const double> x) {
  std::vector<double> zt;
  for (const double flow : x) zt.push_back(std::log10(std::max(flow, 1e-88)));
  zt = numerics::dsvrgn(std::move(zt));

  const auto n = static_cast<int>(zt.size());
  std::vector<double> pvaluew(n, no_p_value);
  RunningSample larger;
  for (int r = n - 1; r >= 1; --r) {
    larger.add(zt[r]);
    if (r <= n / 2) pvaluew[r - 1] = ggbcritp(n, r, larger.distance(zt[r - 1]));
  }
  const int klow = count_low_outliers(std::span(pvaluew).first(n / 2));
  return {klow, std::move(pvaluew)};
}

int mgbt(std::span<const double> x) { return mgbtp(x).klow; }

int count_low_outliers(std::span<const double> p_values) {
  constexpr double alph01 = 0.01;
  constexpr double alph10 = 0.1;
  int count = 0;
  for (int i = 0; i < std::ssize(p_values); ++i) {
    if (p_values[i] < alph01 || (p_values[i] < alph10 && i == count)) count = i + 1;
  }
  return count;
}

double ggbcritp(int n, int r, double eta) {
  if (n < 10 || r > n / 2) {
    console().write_free(" INVALID INPUT DATA/GGBCRITP (N,R): ", n, r);
    return 0.5;
  }
  if (std::isinf(eta)) return eta < 0 ? 0 : 1;

  const std::vector<double> ends = continuous_pieces(n, r);
  double p = 0;
  for (std::size_t i = 1; i < ends.size(); ++i) p += integrate_piece(ends[i - 1], ends[i], n, r, eta);
  return std::clamp(p, 0.0, 1.0);
}

double fggb(double pzr, int n, int r, double eta) {
  const UpperPart part = normal_above(std::max(fp_b_icdf(pzr, r, n + 1 - r), least_pr));

  // The sample mean and variance of the `na` larger values.
  const double na = n - r;
  const double mus2 = part.variance;
  const double varm = mus2 / na;
  const double covms2 = part.third / std::sqrt(na * (na - 1));

  // Their standard deviation, with the variance taken as gamma-distributed.
  const double alpha = degrees_of_freedom(part, na) / 2;
  const double beta = mus2 / alpha;
  const double mus = std::exp(numerics::dlngam(alpha + 0.5) - numerics::dlngam(alpha)) * std::sqrt(beta);
  const double vars = mus2 - mus * mus;
  const double covms = covms2 / (2 * mus);

  // Regression makes the mean independent of the standard deviation; their ratio is then non-central t.
  const double lambda = covms / vars;
  const double mump = part.mean - lambda * mus;
  const double varmp = varm - covms * covms / vars;
  const double q = -std::sqrt(mus2 / varmp) * (eta + lambda);
  return 1 - fp_tnc_cdf(q, 2 * alpha, (mump - part.zr) / std::sqrt(varmp));
}

double ggbcritk(int n, int r, double p) {
  if (r <= 0 || r > n - 1) runtime::fatal_stop("ERROR IN GGBCRITK, R,N: ", r, n);
  const auto fggbx = [&](double eta) { return ggbcritp(n, r, eta) - p; };
  const double guess = fp_z_icdf(static_cast<double>(r) / n);
  const numerics::Zero zero = numerics::dfzero(fggbx, -20, 20, guess, 1e-6, 1e-6);
  if (zero.iflag != numerics::ZeroOutcome::converged) {
    console().write_free("ERROR DFZERO/GGBCRITK, IFLAG: ", static_cast<int>(zero.iflag));
    console().write_free();
  }
  return zero.b;
}

}  // namespace vantorix::estimation
