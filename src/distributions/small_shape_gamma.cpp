/*
 * Computes both incomplete gamma ratios for shapes up to 1. `gamma_rat1` picks the method: the
 * error function at a = 1/2, a Taylor series for x below 1.1, and a continued fraction beyond.
 * Each method computes one tail directly and gets the other by subtraction from 1.
 */
#include "distributions/small_shape_gamma.hpp"

#include <cmath>

#include "distributions/elementary_kernels.hpp"
#include "distributions/error_function.hpp"
#include "distributions/gamma_kernels.hpp"

namespace vantorix::distributions {

Tails gamma_rat1(double a, double x, double r, double eps) {
  // The comparison settles both limits: x = 0 gives P = 0 even at a = 0, and a = 0 with x > 0
  // gives P = 1.
  if (a == 0 || x == 0) return from_lower(x <= a ? 0 : 1);
  if (a == 0.5) return gamma_ratio_of_half(x);
  if (x < 1.1) return gamma_ratio_near_zero(a, x, 0.1 * eps);
  return from_upper(r * gamma_continued_fraction(a, x, eps));
}

Tails gamma_ratio_of_half(double x) {
  return x < 0.25 ? from_lower(error_f(std::sqrt(x))) : from_upper(error_fc(0, std::sqrt(x)));
}

Tails gamma_ratio_near_zero(double a, double x, double tolerance) {
  // P = x^a (1 - j)/Γ(1 + a), where j = -a Σ (-x)^n/(n! (a + n)).
  // Here `sum` holds 6/x of the terms from n = 3.
  const double smallest_term = tolerance / (a + 1);
  double power = x;
  double term = x / (a + 3);
  double sum = term;
  for (double n = 4; std::abs(term) > smallest_term; ++n) {
    power *= -x / n;
    term = power / (a + n);
    sum += term;
  }
  // Adds the terms n = 1 and n = 2, which are a x/(a + 1) and -a x²/(2(a + 2)), to the summed
  // rest.
  const double j = a * x * ((sum / 6 - 0.5 / (a + 2)) * x + 1 / (a + 1));
  const double z = a * std::log(x);
  const double h = gam1(a);
  // The smaller tail should be the one computed directly. At x = 1 the limit is 1/2.59 = 0.386, so
  // a = 0.1 computes Q and a = 0.8 computes P.
  const bool p_is_near_one = x < 0.25 ? z > -0.13394 : a < x / 2.59;
  if (!p_is_near_one) return from_lower(std::exp(z) * (1 + h) * (1 - j));
  const double l = rexp(z);
  // This is 1 - (1 + l)(1 - j)(1 + h) multiplied out, so that the 1 cancels on paper and not in
  // rounding.
  const double q = ((1 + l) * j - l) * (1 + h) - h;
  return from_upper(q < 0 ? 0 : q);
}

double gamma_continued_fraction(double a, double x, double tolerance) {
  // 1/(x + (1 - a)/(1 + 1/(x + (2 - a)/(1 + 2/(x + ...))))), two levels at a time.
  double odd_numerator = 1;
  double odd_denominator = x;
  double even_numerator = 1;
  double even_denominator = x + (1 - a);
  for (double n = 1;; ++n) {
    odd_numerator = x * even_numerator + n * odd_numerator;
    odd_denominator = x * even_denominator + n * odd_denominator;
    even_numerator = odd_numerator + (n + 1 - a) * even_numerator;
    even_denominator = odd_denominator + (n + 1 - a) * even_denominator;
    const double convergent = even_numerator / even_denominator;
    // The negated comparison also ends the loop when a quotient is a NaN, which would otherwise
    // never pass the test.
    if (!(std::abs(convergent - odd_numerator / odd_denominator) >= tolerance * convergent)) {
      return convergent;
    }
  }
}

}  // namespace vantorix::distributions
