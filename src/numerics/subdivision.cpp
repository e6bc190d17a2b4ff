/*
 * Keeps the pieces of an integration range sorted by error and decides when halving them should
 * end. `QuadratureGoal` judges the input and the first estimate. After that, each `bisect`
 * replaces one piece by its halves, updates the running sums, lets `dqpsrt` restore the order, and
 * returns signs of rounding trouble for the caller to count.
 */
#include "numerics/subdivision.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numerics/error_messages.hpp"
#include "numerics/machine_constants.hpp"

namespace vantorix::numerics {

bool QuadratureGoal::is_valid() const { return limit >= 1 && (epsabs > 0 || epsrel >= 50 * epmach); }

double QuadratureGoal::errbnd(double area) const { return std::fmax(epsabs, epsrel * std::abs(area)); }

std::optional<QuadratureCode> QuadratureGoal::verdict_on_first(const RuleEstimate& first,
                                                               double rounding) const {
  if (!std::isfinite(first.abserr)) return QuadratureCode::bad_integrand;
  // This precedes the accuracy test, so a limit of 1 ends here even when the estimate meets the
  // goal.
  if (limit == 1) return QuadratureCode::limit_reached;
  const bool accurate = first.abserr <= errbnd(first.result);
  if (!accurate && first.abserr <= rounding * first.resabs) return QuadratureCode::roundoff;
  // An error equal to `resasc` is not accepted as proof of accuracy, and the halving goes on,
  // unless the error is exactly 0.
  if ((accurate && first.abserr != first.resasc) || first.abserr == 0) return QuadratureCode::success;
  return std::nullopt;
}

std::size_t dqpsrt(std::vector<Subinterval>& list, std::size_t nrmax, Subinterval left, Subinterval right) {
  const auto insert = [&list](const Subinterval& half) {
    const auto place =
        std::ranges::find_if(list, [&](const Subinterval& s) { return s.error <= half.error; });
    const auto position = static_cast<std::size_t>(place - list.begin());
    list.insert(place, half);
    return position;
  };
  // From here `left` is the half with the larger error, whichever side of the range it covers.
  if (right.error > left.error) std::swap(left, right);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(nrmax));
  insert(right);
  // The worse half goes in last, so its position is final. With errors {9, 5, 3}, `nrmax` 1 and
  // halves of 2 and 1, the list becomes {9, 3, 2, 1}; the worse half lands at 2, and 1 is
  // returned, so the piece with error 3 is next.
  return std::min(nrmax, insert(left));
}

Subdivision::Subdivision(double a, double b, const RuleEstimate& first)
    : list{{a, b, first.result, first.abserr}}, area(first.result), errsum(first.abserr) {}

Bisection Subdivision::bisect(KronrodRule rule, RealFunction f) {
  // This has to be a copy, because `dqpsrt` erases the entry while the parent's values are still
  // needed below.
  const Subinterval parent = list[nrmax];
  const double middle = 0.5 * (parent.a + parent.b);
  const RuleEstimate left = rule(f, parent.a, middle);
  const RuleEstimate right = rule(f, middle, parent.b);
  const double area12 = left.result + right.result;
  const double erro12 = left.abserr + right.abserr;
  // The sums are adjusted by the difference rather than added up again, so rounding gathers in
  // them; `total` avoids that for the final result.
  area = area + area12 - parent.area;
  errsum = errsum + erro12 - parent.error;
  nrmax = dqpsrt(list, nrmax, {parent.a, middle, left.result, left.abserr},
                 {middle, parent.b, right.result, right.abserr});

  // An error equal to `resasc` in either half keeps this step from counting as stalled or
  // worsened.
  const bool resolved = left.abserr != left.resasc && right.abserr != right.resasc;
  const bool same_area = std::abs(parent.area - area12) <= 1e-5 * std::abs(area12);
  // The halves are too short once the end farther from zero is almost equal to the midpoint in
  // magnitude. The `uflow` term lets the test also succeed for pieces close to zero, where a
  // relative margin alone would vanish.
  const double far_end = std::max(std::abs(parent.a), std::abs(parent.b));
  return {.parent = parent,
          .erro12 = erro12,
          .stalled = resolved && same_area && erro12 >= 0.99 * parent.error,
          .worsened = resolved && last() > 10 && erro12 > parent.error,
          .too_short = far_end <= (1 + 100 * epmach) * (std::abs(middle) + 1000 * uflow)};
}

double Subdivision::total() const {
  double sum = 0;
  for (const Subinterval& piece : list) sum += piece.area;
  return sum;
}

void report_quadrature(std::string_view message, QuadratureCode ier) {
  if (ier == QuadratureCode::success) return;
  xerror(message, static_cast<int>(ier),
         ier == QuadratureCode::invalid_input ? ErrorLevel::recoverable : ErrorLevel::warning);
}

}  // namespace vantorix::numerics
