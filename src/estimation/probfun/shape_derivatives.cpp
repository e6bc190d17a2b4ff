#include "estimation/probfun/shape_derivatives.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "distributions/incomplete_gamma.hpp"
#include "estimation/probfun/binomial.hpp"
#include "estimation/probfun/gamma.hpp"
#include "numerics/digamma.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

constexpr double tol = 1e-11;

/// The terms needed grow as the root of the shape.
constexpr int most_terms = 10'000'000;

/// P = Σ e^-x x^(a+i)/Γ(a + i + 1), differentiated term by term.
std::optional<double> by_series(double a, double x) {
  double t = distributions::rcomp(a, x) / a;
  double r = std::log(x) - numerics::dpsi(a + 1);
  double sum = r * t;
  for (int i = 1; i <= most_terms; ++i) {
    t *= x / (a + i);
    r -= 1 / (a + i);
    sum += r * t;
    // `r` crosses zero, so a small term alone does not show that the rest is small.
    if (t * (std::abs(r) + 1) <= tol * std::abs(sum)) return sum;
  }
  return std::nullopt;
}

/// 1 - P = e^-x x^a/Γ(a) times Legendre's continued fraction, which Lentz's method turns into a product of
/// factors c·d. Each adds its logarithmic derivative.
std::optional<double> by_continued_fraction(double a, double x) {
  double b = x + 1 - a;
  double inverse_c = 0;
  double d = 1 / b;
  double log_c_slope = 0;
  double log_d_slope = d;
  double sum = std::log(x) - numerics::dpsi(a) + log_d_slope;
  for (int i = 1; i <= most_terms; ++i) {
    const double numerator = i * (a - i);
    b += 2;
    const double next_inverse_c = 1 / (b + numerator * inverse_c);
    const double next_d = 1 / (b + numerator * d);
    log_c_slope = ((i - numerator * log_c_slope) * inverse_c - 1) * next_inverse_c;
    log_d_slope = (1 - (i + numerator * log_d_slope) * d) * next_d;
    inverse_c = next_inverse_c;
    d = next_d;
    const double del = log_c_slope + log_d_slope;
    sum += del;
    if (std::abs(del) + std::abs(d / inverse_c - 1) <= tol * sum) return -gamma_tails(a, x).ccum * sum;
  }
  return std::nullopt;
}

/// `ddgam` without its cut-off, to full relative accuracy in both tails.
double shape_derivative(double alpha, double x) {
  if (alpha <= 0 || x <= 0 || gamma_tails(alpha, x).ccum == 0) return 0;
  if (const auto value = x < alpha + 1 ? by_series(alpha, x) : by_continued_fraction(alpha, x)) return *value;
  runtime::console().write_free("SOMETHING BAD (DDGAM).....");
  runtime::console().write_free("ALPHA: ", alpha);
  runtime::console().write_free("X:     ", x);
  runtime::await_line();
  throw runtime::FatalStop{};
}

/// A quantity with its derivatives by tau, alpha and beta.
struct Differentiated {
  double value = 0;
  std::array<double, 3> by{};
};

Differentiated operator*(const Differentiated& u, const Differentiated& v) {
  Differentiated product{u.value * v.value};
  for (int i = 0; i < 3; ++i) product.by[i] = u.by[i] * v.value + u.value * v.by[i];
  return product;
}

Differentiated reciprocal(const Differentiated& u) {
  Differentiated result{1 / u.value};
  for (int i = 0; i < 3; ++i) result.by[i] = -u.by[i] / u.value / u.value;
  return result;
}

/// The probability that a gamma variable of this shape lies between the standardised ends (t - tau)/beta.
Differentiated interval_probability(double shape, double beta, double stdl, double stdu) {
  const double fl = fp_g1_pdf(stdl, shape);
  const double fu = fp_g1_pdf(stdu, shape);
  return {probability_between(gamma_tails(shape, stdl), gamma_tails(shape, stdu)),
          {(fl - fu) / beta, shape_derivative(shape, stdu) - shape_derivative(shape, stdl),
           (fl * stdl - fu * stdu) / beta}};
}

}  // namespace

double ddgam(double alpha, double x) {
  return std::abs(x - alpha) > 7 * std::sqrt(alpha + 1) ? 0 : shape_derivative(alpha, x);
}

double d_g1_inv(double pq, double alpha) {
  const double q1p = fp_g1_icdf(pq, alpha);
  return -shape_derivative(alpha, q1p) / fp_g1_pdf(q1p, alpha);
}

ExpectedMoments dexpect(const Parameters& parms, double tl, double tu) {
  const auto [tau, alpha, beta] = parms;
  if (tl >= tu || beta == 0) return {};
  const double stdl = std::max(0.0, ((beta > 0 ? tl : tu) - tau) / beta);
  const double stdu = ((beta > 0 ? tu : tl) - tau) / beta;

  // E[Y^j] for Y = X - tau is beta^j·alpha(alpha + 1)...(alpha + j - 1) times a ratio of probabilities.
  std::array<Differentiated, 4> m2;
  Differentiated factor = reciprocal(interval_probability(alpha, beta, stdl, stdu));
  for (int j = 0; j <= 3; ++j) {
    m2[j] = factor * interval_probability(alpha + j, beta, stdl, stdu);
    factor = factor * Differentiated{(alpha + j) * beta, {0, beta, alpha + j}};
  }

  std::array<double, 4> m3{1};
  Matrix3 dm3;
  for (int j = 1; j <= 3; ++j) {
    dm3(j - 1, 0) = j * m3[j - 1];
    for (int k = 0; k <= j; ++k) {
      const double weight = choose(j, k) * power(tau, j - k);
      m3[j] += weight * m2[k].value;
      for (int i = 0; i < 3; ++i) dm3(j - 1, i) += weight * m2[k].by[i];
    }
  }
  return {{m3[1], m3[2], m3[3]}, dm3};
}

}  // namespace vantorix::estimation
