// What the two adaptive integrators share: the subintervals, and the tests that end the halving.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "numerics/kronrod_rules.hpp"
#include "numerics/quadrature.hpp"

namespace vantorix::numerics {

/// How accurate an integral is to be, and at what cost.
struct QuadratureGoal {
  double epsabs;
  double epsrel;
  int limit;  ///< The most subintervals.

  /// Whether the goal can be met at all.
  [[nodiscard]] bool is_valid() const;

  /// The error allowed in an integral of about `area`.
  [[nodiscard]] double errbnd(double area) const;

  /// How the integration ends after the rule's first application, or nothing if it goes on. An error below
  /// `rounding` times the integral of |f| cannot be improved on.
  [[nodiscard]] std::optional<QuadratureCode> verdict_on_first(const RuleEstimate& first,
                                                               double rounding) const;
};

/// A piece of the range, with its integral and the error of that.
struct Subinterval {
  double a;
  double b;
  double area;
  double error;
};

/// Replaces `list[nrmax]` by its two halves, keeping the list in descending order of error. Returns the
/// position to halve next: `nrmax` again, or that of the worse half if it went higher.
[[nodiscard]] std::size_t dqpsrt(std::vector<Subinterval>& list, std::size_t nrmax, Subinterval left,
                                 Subinterval right);

/// What halving a subinterval showed.
struct Bisection {
  Subinterval parent;
  double erro12;   ///< The errors of the two halves together.
  bool stalled;    ///< Neither the integral nor its error moved: a sign of rounding.
  bool worsened;   ///< The error grew, with more than ten subintervals made: another sign.
  bool too_short;  ///< The halves are hardly wider than the spacing of numbers.
};

/// The subintervals of a range, worst first.
struct Subdivision {
  std::vector<Subinterval> list;
  double area;            ///< The running sum of their integrals.
  double errsum;          ///< The running sum of their errors.
  std::size_t nrmax = 0;  ///< The position to halve next.

  /// The undivided range from `a` to `b`.
  Subdivision(double a, double b, const RuleEstimate& first);

  /// Halves `list[nrmax]` and applies `rule` to both halves.
  Bisection bisect(KronrodRule rule, RealFunction f);

  /// The number of subintervals.
  [[nodiscard]] int last() const { return static_cast<int>(list.size()); }

  /// The integrals added afresh, free of the rounding that the running sum has gathered.
  [[nodiscard]] double total() const;
};

/// Reports `ier` under `message`, unless it is success. Invalid input ends the run.
void report_quadrature(std::string_view message, QuadratureCode ier);

}  // namespace vantorix::numerics
