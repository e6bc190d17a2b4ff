/*
 * Holds the integrators against integrals with known values, first the bare Gauss-Kronrod rules on
 * Legendre polynomials, then the adaptive routines over finite and infinite ranges. The integrand
 * goes in through a counting wrapper, so the reported number of evaluations can be compared with
 * the real one. Failures are provoked one by one with integrands and limits chosen for each code.
 * The extrapolation table is tested by itself on a slowly converging series, and the last test
 * covers the printed warnings and the stops.
 */
#include "numerics/quadrature.hpp"

#include <functional>
#include <numbers>

#include "numerics/checks.hpp"
#include "numerics/epsilon_table.hpp"
#include "numerics/infinite_quadrature.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/quadrature_placeholder.hpp"

namespace vantorix::numerics {
namespace {

using enum QuadratureCode;
using enum InfiniteRange;
using std::numbers::pi;
using Function = std::function<double(double)>;

constexpr auto decay = [](double x) { return std::exp(-x); };
// Its integral diverges both at 0 and at infinity, so it serves as a failing case for the finite
// and the infinite routines.
constexpr auto reciprocal = [](double x) { return 1 / x; };

/// Unlike powers, Legendre polynomials of high degree do not hide a wrong weight by being small.
double legendre(int degree, double x) {
  // The start value of `before` never matters, because the first step multiplies it by k = 0.
  double before = 0;
  double p = 1;
  // The three-term recurrence. The new value is computed from the old `p` and `before`, and only
  // then does the exchange move the old `p` into `before`. At x = 0.5 and k = 1 it gives (3 * 0.5
  // * 0.5 - 1 * 1) / 2 = -0.125.
  for (int k = 0; k < degree; ++k) before = std::exchange(p, ((2 * k + 1) * x * p - k * before) / (k + 1));
  return p;
}

TEST(KronrodRules, AreExactUpToTheirDegreeAndNoFurther) {
  const std::vector<std::pair<KronrodRule, int>> rules{{dqk15, 7},  {dqk21, 10}, {dqk31, 15},
                                                       {dqk41, 20}, {dqk51, 25}, {dqk61, 30}};
  double worst = 0;
  for (const auto& [rule, n] : rules) {
    // A symmetric rule integrates odd polynomials exactly, so the highest exact degree is odd: 23
    // for n = 7 and 31 for n = 10. The loop goes one degree further, to an even one, where the
    // rule has to fail.
    const int highest = 3 * n + 1 + n % 2;
    for (int degree = 0; degree <= highest + 1; ++degree) {
      const RuleEstimate estimate = rule([=](double x) { return legendre(degree, x); }, -1, 1);
      // Over (-1, 1) the polynomial of degree 0 integrates to 2 and those of higher degree to 0.
      const double error = std::abs(estimate.result - (degree == 0 ? 2 : 0));
      EXPECT_EQ(error < 2e-15, degree <= highest) << n << ' ' << degree << ' ' << error;
      if (degree <= highest) worst = std::max(worst, error);
      // The error estimate is at its floor just as long as the Gauss rule is exact too.
      if (degree % 2 == 0) {
        // An n-point Gauss rule is exact up to degree 2n - 1, so for n = 7 degree 12 still passes
        // and 14 does not. Odd degrees are left out because symmetry makes both rules exact there.
        EXPECT_EQ(estimate.abserr < 1e-13, degree < 2 * n) << n << ' ' << degree;
      }
    }
  }
  // Kept in the test report for reading; it decides nothing.
  RecordProperty("worst_rule", testing::PrintToString(worst));
}

/// Checks that an integration succeeded, within its own estimate, and that within the relative tolerance.
void expect_accurate(const Integral& integral, double exact, double tolerance, int calls) {
  EXPECT_EQ(integral.ier, success);
  // Together with the next check this bounds the true error too: error <= abserr <= tolerance *
  // |exact|.
  EXPECT_LE(std::abs(integral.result - exact), integral.abserr);
  EXPECT_LE(integral.abserr, tolerance * std::abs(exact));
  EXPECT_EQ(integral.neval, calls);
}

// The result holds references to `f` and `calls`, so both must outlive it. Wrapping a function
// resets the counter.
Function counting(const Function& f, int& calls) {
  calls = 0;
  return [&](double x) {
    ++calls;
    return f(x);
  };
}

TEST(Quadrature, MeetsItsToleranceWithEveryRule) {
  struct Case {
    Function f;
    double a, b, exact;
  };
  // An integrator called inside an integrator, which works only if the calls share no state. The
  // inner value is 1 - exp(-y), whose integral over (0, 1) is exp(-1). Its tolerance is tighter
  // than the outer one, or its errors would look like noise in the integrand.
  const auto inner = [](double y) { return dqag(decay, 0, y, 0, 1e-12, 1, 50).result; };
  // The first case has its bounds reversed, which must turn the sign: exp(-1) - 1 is negative.
  const std::vector<Case> cases{
      {decay, 1, 0, std::exp(-1) - 1},
      {[](double x) { return 1 / std::sqrt(x); }, 0, 1, 2},
      {[](double x) { return std::log(x); }, 0, 1, -1},
      {[](double x) { return 1 / (1e-4 + x * x); }, -1, 2, 100 * (std::atan(200) + std::atan(100))},
      {[](double x) { return x * std::sin(51 * x); }, 0, pi, pi / 51},
      {inner, 0, 1, std::exp(-1)},
  };
  for (const Case& c : cases) {
    for (int key = 1; key <= 6; ++key) {
      SCOPED_TRACE(testing::Message() << "integral " << c.exact << ", key " << key);
      int calls = 0;
      const Integral integral = dqag(counting(c.f, calls), c.a, c.b, 0, 1e-10, key, 40000);
      expect_accurate(integral, c.exact, 1e-10, calls);
    }
  }
}

TEST(Quadrature, AConstantTakesOneApplicationOfTheClampedRule) {
  // Keys below 1 act as 1 and keys above 6 as 6, hence 15 points for -1 and 61 for 7.
  for (const auto& [key, points] : {std::pair{-1, 15}, {3, 31}, {7, 61}}) {
    const Integral integral = dqag([](double) { return -3.0; }, 0, 1, 1e-5, 1e-5, key, 10);
    EXPECT_EQ(integral.neval, points);
    EXPECT_EQ(integral.last, 1);
    // On a constant only the rounding floor is left, 50 epmach times the integral of |f|, which is
    // 3 although the integral is -3.
    EXPECT_DOUBLE_EQ(integral.abserr, 50 * epmach * 3);
  }
}

TEST(Quadrature, SaysWhyItFailed) {
  const auto code = [](const Function& f, double epsabs, int limit) {
    return dqage(f, 0, 1, epsabs, 0, 1, limit).ier;
  };
  // A limit of 1 is reported as reached however good the first estimate is.
  EXPECT_EQ(code(decay, 1e-3, 1), limit_reached);
  EXPECT_EQ(code(reciprocal, 1e-3, 20), limit_reached);
  EXPECT_EQ(code(decay, 1e-20, 100), roundoff);
  // Rounding to single precision makes steps in the integrand that no subdivision can smooth down
  // to 1e-13.
  EXPECT_EQ(code([](double x) { return static_cast<float>(decay(x)); }, 1e-13, 10000), roundoff);
  EXPECT_EQ(code([](double x) { return x > 0.3 ? 1 / std::sqrt(x - 0.3) : 0; }, 1e-12, 10000), bad_integrand);
  EXPECT_EQ(code([](double) { return not_a_number; }, 1e-3, 100), bad_integrand);
  // The logarithm is NaN only left of 1e-4, where nodes fall only after the interval has been
  // halved several times towards 0.
  EXPECT_EQ(code([](double x) { return std::log(x - 1e-4); }, 1e-9, 100), bad_integrand);
  // With the relative tolerance at 0 as well, nothing attainable is asked for.
  EXPECT_EQ(code(decay, 0, 100), invalid_input);
  EXPECT_EQ(code(decay, 1e-3, 0), invalid_input);
}

TEST(InfiniteQuadrature, MeetsItsToleranceOnSlowTailsAndSingularEnds) {
  struct Case {
    Function f;
    double bound;
    InfiniteRange range;
    double exact;
  };
  // The bound of 99 must have no effect on the whole line, where the integral is sqrt(pi)
  // regardless.
  const std::vector<Case> cases{
      {decay, 2, above_bound, std::exp(-2)},
      {[](double x) { return std::exp(x); }, 1, below_bound, std::exp(1)},
      {[](double x) { return std::exp(-(x - 1) * (x - 1)); }, 99, whole_line, std::sqrt(pi)},
      {[](double x) { return std::pow(x, -1.1); }, 1, above_bound, 10},
      {[](double x) { return 1 / ((1 + x) * std::sqrt(x)); }, 0, above_bound, pi},
      {[](double x) { return std::log(x) / (1 + 100 * x * x); }, 0, above_bound, -pi * std::log(10) / 20},
      {[](double x) { return std::cos(3 * x) * decay(x); }, 0, above_bound, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exact);
    int calls = 0;
    // Without extrapolation the slow tail alone would need over 300 subintervals.
    const Integral integral = dqagi(counting(c.f, calls), c.bound, c.range, 0, 1e-10, 60);
    expect_accurate(integral, c.exact, 1e-10, calls);
  }
}

TEST(InfiniteQuadrature, SaysWhyItFailed) {
  const auto code = [](const Function& f, double epsabs, int limit) {
    return dqagie(f, 1, above_bound, epsabs, 0, limit).ier;
  };
  EXPECT_EQ(code(reciprocal, 1e-6, 10), limit_reached);
  // With x = 1/t this is the integral of the constant 1 over (0, 1), so rounding alone stands in
  // the way of 1e-20.
  EXPECT_EQ(code([](double x) { return 1 / (x * x); }, 1e-20, 100), roundoff);
  EXPECT_EQ(code([](double x) { return static_cast<float>(decay(x)); }, 1e-14, 10000), roundoff);
  EXPECT_EQ(code([](double x) { return std::sqrt(1000 - x); }, 1e-6, 100), bad_integrand);
  // The integral exists and is 10, as tested above, but 1e-15 is beyond what extrapolation can
  // reach.
  EXPECT_EQ(code([](double x) { return std::pow(x, -1.1); }, 1e-15, 1000), no_convergence);
  EXPECT_EQ(code([](double x) { return 1 / std::sqrt(x); }, 1e-6, 1000), divergent);
  EXPECT_EQ(code(decay, 0, 100), invalid_input);
}

TEST(EpsilonTable, SumsAnAlternatingSeriesFromFewTermsAndStaysSmall) {
  EpsilonTable table;
  double sum = 0;
  for (int k = 1; k <= 200; ++k) {
    sum += (k % 2 == 1 ? 1.0 : -1.0) / k;
    const Extrapolation limit = table.dqelg(sum);
    // The first five sums are too few for an error estimate, and the table says so with the
    // largest number.
    EXPECT_EQ(limit.abserr == oflow, k <= 5) << k;
    EXPECT_LT(table.size(), 50U);
    // Each term gains three quarters of a digit.
    if (k == 19) {
      // The plain sum of 19 terms is still off by about 1/38 = 0.026.
      EXPECT_NEAR(limit.result, std::numbers::ln2, 1e-13);
    }
  }
}

TEST(Quadrature, WarnsOfFailureAndEndsTheRunOnInvalidInput) {
  reset_error_messages();
  // The limit of 1 causes the warning, yet the value is returned and right to 1e-15.
  EXPECT_EQ(printed_by([] { EXPECT_NEAR(dqag(decay, 0, 1, 1, 1, 3, 1).result, 1 - decay(1), 1e-15); }),
            (Lines{"  ", " WARNING IN...", " abnormal return from dqag", " ERROR NUMBER =         1"}));
  // A relative tolerance of 1e-30 without an absolute one counts as invalid input, not as a hard
  // problem.
  EXPECT_EQ(fatal_report([] { return dqag(decay, 0, 1, 0, 1e-30, 3, 10); }),
            report(ErrorLevel::recoverable, "abnormal return from dqag", 6));
  EXPECT_EQ(fatal_report([] { return dqagi(decay, 0, above_bound, 1, 1, 0); }),
            report(ErrorLevel::recoverable, "ABNORMAL RETURN FROM DQAGI", 6));
  EXPECT_EQ(test::fatal_stop_lines([] { dqdags(decay, 0, 1, 0, 1e-5); }),
            (Lines{"  THIS IS AN UNEXPECTED CALL TO DQDAGS", "  YOU NEED TO LINK WITH A WORKING VERSION OF",
                   "  THAT SUBROUTINE"}));
}

}  // namespace
}  // namespace vantorix::numerics
