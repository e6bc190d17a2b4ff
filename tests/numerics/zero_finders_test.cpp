/*
 * Runs two zero finders on smooth, flat, discontinuous and zero-free functions, and checks the
 * outcome, the place found and the number of function values. `dzeroin` takes a bracket and two
 * tolerances, and `dfzero` takes a guess as well.
 */
#include "numerics/zero_finders.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace vantorix::numerics {
namespace {

using enum ZeroOutcome;

struct Case {
  const char* name;
  std::function<double(double)> f;
  double b, c;
  ZeroOutcome iflag;
  double zero;
  int most_calls;  ///< Bisection alone takes about 30.
};

TEST(ZeroFinders, FindTheZeroOrSayWhatIsThereInstead) {
  // A change of sign is enough for `converged`, so the jump qualifies without ever being 0. The
  // pole changes sign too, but its values grow as the bracket shrinks, which makes it `singular`.
  const std::vector<Case> cases{
      {"smooth", [](double x) { return x * x * x - 2; }, 0, 3, converged, std::cbrt(2), 14},
      {"reversed", [](double x) { return std::cos(x); }, 2, 0, converged, std::acos(0), 9},
      {"flat", [](double x) { return std::pow(x - 1, 9); }, -10, 10, converged, 1, 130},
      {"jump", [](double x) { return x < 0.3 ? -1 : 1; }, -1, 2, converged, 0.3, 35},
      {"midpoint", [](double x) { return x; }, -10, 10, exact_zero, 0, 3},
      {"pole", [](double x) { return 1 / (x - 0.1); }, -1, 2, singular, 0.1, 100},
      {"minimum", [](double x) { return x * x + 1; }, -10, 10, no_sign_change, 0, 100},
      {"tiny minimum", [](double x) { return 1e-200 * (x * x + 1); }, -10, 10, no_sign_change, 0, 100},
      {"not a number", [](double x) { return x < 1 ? -1 : NAN; }, -10, 10, no_sign_change, 1, 100},
  };
  for (const Case& c : cases) {
    for (const bool with_guess : {false, true}) {
      SCOPED_TRACE(c.name);
      int calls = 0;
      const auto f = [&](double x) {
        ++calls;
        return c.f(x);
      };
      // The guess of 99 lies outside every bracket in the table, and the same expectations hold
      // with it as without.
      const Zero zero = with_guess ? dfzero(f, c.b, c.c, 99, 1e-8, 1e-8) : dzeroin(f, c.b, c.c, 1e-8, 1e-8);
      EXPECT_EQ(zero.iflag, c.iflag);
      // The tolerance bounds half the bracket.
      EXPECT_NEAR(zero.b, c.zero, 2e-8 * (1 + c.zero));
      EXPECT_LE(calls, c.most_calls);
    }
  }
}

TEST(ZeroFinders, AZeroAtAnEndIsConvergence) {
  const Zero zero = dzeroin([](double x) { return x - 2; }, 5, 2, 1e-8, 1e-8);
  // The end is returned unchanged, and the outcome is `converged` rather than `exact_zero`.
  EXPECT_EQ(zero.iflag, converged);
  EXPECT_EQ(zero.b, 2);
}

TEST(ZeroFinders, TheGuessPicksThePartThatChangesSign) {
  const auto f = [](double x) { return (x * x - 2) * x; };
  // The zeros are -sqrt(2), 0 and sqrt(2). Since f(-3) = -21 and f(-1) = 1, the guess of -1
  // selects the part from -3 to -1; the guess of 1 selects the part up to 3.
  EXPECT_NEAR(dfzero(f, -3, 3, -1, 1e-10, 0).b, -std::sqrt(2), 1e-9);
  EXPECT_NEAR(dfzero(f, -3, 3, 1, 1e-10, 0).b, std::sqrt(2), 1e-9);
}

TEST(ZeroFinders, GiveUpAfterFiveHundredValues) {
  int calls = 0;
  const auto jump = [&](double x) {
    ++calls;
    return x < 1e-250 ? -1 : 1;
  };
  // With both tolerances at 0, even 500 halvings of the width 3 leave about 1e-150, far more than
  // the 1e-250 where the jump is.
  EXPECT_EQ(dzeroin(jump, -1, 2, 0, 0).iflag, too_many_values);
  EXPECT_EQ(calls, 501);
  EXPECT_EQ(dfzero(jump, -1, 2, 1, 0, 0).iflag, too_many_values);
  // The counter runs on from the first search, and `dfzero` stops one value earlier.
  EXPECT_EQ(calls, 501 + 500);
  EXPECT_EQ(dzeroin(jump, NAN, 2, 1e-8, 1e-8).iflag, too_many_values);
}

}  // namespace
}  // namespace vantorix::numerics
