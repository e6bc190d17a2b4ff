/*
 * Supplies binomial coefficients and shifts moments by repeated addition, without calling `choose`
 * for the expansion.
 */
#include "estimation/probfun/binomial.hpp"

#include <algorithm>
#include <cmath>

#include "numerics/log_gamma.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {

using numerics::dfac;
using numerics::dlngam;

double choose(int n, int k) {
  if (n < std::max(k, 0)) runtime::fatal_stop(" ERROR IN CHOOSE: (N,K) ", n, k);
  // Factorials up to 170! fit a double; larger `n` goes through logarithms.
  if (n < 170) return dfac(n) / (dfac(k) * dfac(n - k));
  const double arg = dlngam(n + 1.0) - dlngam(n + 1.0 - k) - dlngam(k + 1.0);
  return arg < 500 ? std::exp(arg) : -99;
}

std::vector<double> transformed_moments(std::vector<double> moments, double shift, double scale) {
  double factor = 1;
  for (double& moment : moments) {
    moment *= factor;
    factor *= scale;
  }
  // Pascal's triangle: each round trades one more factor Y of every higher moment for Y + shift.
  for (std::size_t round = 1; round < moments.size(); ++round) {
    // Going down keeps `moments[k - 1]` at its value from the previous round. For {1, 3, 9} with
    // shift 1 and scale 2, scaling gives {1, 6, 36}, and the rounds give {1, 7, 42} and {1, 7,
    // 49}.
    for (std::size_t k = moments.size() - 1; k >= round; --k) moments[k] += shift * moments[k - 1];
  }
  return moments;
}

std::vector<double> powers(double x, int n) {
  std::vector<double> result(n + 1, 1.0);
  for (int k = 1; k <= n; ++k) result[k] = result[k - 1] * x;
  return result;
}

}  // namespace vantorix::estimation
