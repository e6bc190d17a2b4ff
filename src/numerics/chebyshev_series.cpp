/*
 * Cuts a Chebyshev series to the terms that an accuracy needs, and sums it at a point. The cut
 * series is a view, so the coefficient table must outlive it.
 */
#include "numerics/chebyshev_series.hpp"

#include <cmath>

#include "numerics/error_messages.hpp"

namespace vantorix::numerics {

std::size_t initds(std::span<const double> dos, float eta) {
  if (dos.empty()) xerror("INITDS  NUMBER OF COEFFICIENTS LT 1", 2, ErrorLevel::fatal);
  float err = 0;
  // Adds magnitudes from the tail and keeps the term that lifts the sum above `eta`. For {1, 0.1,
  // 0.01} and 0.05, the sums 0.01 and 0.11 leave two terms.
  for (std::size_t count = dos.size(); count > 0; --count) {
    err += std::abs(static_cast<float>(dos[count - 1]));
    if (err <= eta) continue;
    if (count == dos.size()) xerror("INITDS  ETA MAY BE TOO SMALL", 1, ErrorLevel::fatal);
    return count;
  }
  return 1;
}

std::span<const double> needed_terms(std::span<const double> dos, double eta) {
  return dos.first(initds(dos, static_cast<float>(eta)));
}

double dcsevl(double x, std::span<const double> a) {
  if (a.empty()) xerror("DCSEVL  NUMBER OF TERMS LE 0", 2, ErrorLevel::fatal);
  if (a.size() > 1000) xerror("DCSEVL  NUMBER OF TERMS GT 1000", 3, ErrorLevel::fatal);
  if (std::abs(x) > 1) xerror("DCSEVL  X OUTSIDE (-1,+1)", 1, ErrorLevel::recoverable);
  const double twox = 2 * x;
  double b0 = 0;
  double b1 = 0;
  double b2 = 0;
  for (auto coefficient = a.rbegin(); coefficient != a.rend(); ++coefficient) {
    b2 = b1;
    b1 = b0;
    b0 = twox * b1 - b2 + *coefficient;
  }
  // This halves the first coefficient: a lone term c gives b0 = c and b2 = 0, hence c / 2.
  return 0.5 * (b0 - b2);
}

}  // namespace vantorix::numerics
