/*
 * Tests two root searches that never call the function themselves. Each returns a state that asks
 * for the value at x, and the caller passes that value back until the status is no longer
 * needs_value. The helper answer runs this exchange and records the points asked for, so the tests
 * can check the path of a search as well as its end. ZeroFinder narrows a given interval, while
 * StepSearch first steps out from a start value to find one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "distributions/step_search.hpp"
#include "distributions/zero_finder.hpp"
#include "support/console_capture.hpp"

namespace vantorix::distributions {
namespace {

using Points = std::vector<double>;
using Residual = std::function<double(double)>;

// The absolute tolerance comes first, then the relative one.
constexpr Tolerances tolerances{1e-10, 1e-8};
// The range is 0 to 1e300, the first step is the larger of 0.5 and 0.5 times the start, and each
// further step is 5 times the last.
constexpr StepSettings settings{0, 1e300, 0.5, 0.5, 5, tolerances};

/// A finished search, and the points that it asked for.
struct Trace {
  SearchState end;
  Points asked;
};

Trace answer(SearchState state, const std::function<SearchState(double)>& step, const Residual& f) {
  Points asked;
  // The point is recorded before the step expression evaluates f there and replaces the state.
  for (; state.status == SearchStatus::needs_value; state = step(f(state.x))) asked.push_back(state.x);
  return {state, asked};
}

Trace find_zero(ZeroFinder& finder, const Residual& f) {
  return answer(
      finder.dstzr(0, 1, tolerances), [&](double fx) { return finder.dzror(fx); }, f);
}

Trace step_search(const Residual& f, double start = 5) {
  StepSearch search;
  return answer(
      search.dstinv(settings, start), [&](double fx) { return search.dinvr(fx); }, f);
}

void expect_to_begin_with(const Points& asked, const Points& expected) {
  // Fatal, because the loop below would otherwise index past the end of the points.
  ASSERT_GE(asked.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ(asked[i], expected[i]) << i;
}

TEST(ZeroFinder, TakesASecantStepThenTheSmallestStepAndEndsOnTheLastPoint) {
  ZeroFinder finder;
  const auto [end, asked] = find_zero(finder, [](double x) { return x - 0.25; });
  EXPECT_EQ(asked.size(), 4U);
  // The line through (0, -0.25) and (1, 0.75) crosses zero at 0.25. The next point is half of 1e-8
  // × 0.25, or 1.25e-9, below it. A residual of exactly 0 does not end the search.
  expect_to_begin_with(asked, {0, 1, 0.25, 0.24999999875});
  EXPECT_EQ(end.status, SearchStatus::found);
  EXPECT_EQ(end.x, asked.back());
  EXPECT_EQ(finder.xlo(), 0.25);
  EXPECT_EQ(finder.xhi(), asked.back());
}

TEST(ZeroFinder, GoesOnFromAZeroAtAnEnd) {
  ZeroFinder finder;
  const auto [end, asked] = find_zero(finder, [](double x) { return x; });
  EXPECT_EQ(asked.size(), 4U);
  // The last two points are half of 1e-8 × 1 and half of the absolute 1e-10.
  expect_to_begin_with(asked, {0, 1, 5e-9, 5e-11});
  EXPECT_EQ(end.status, SearchStatus::found);
  EXPECT_EQ(end.x, asked.back());
}

TEST(ZeroFinder, ClosesInOnAwkwardFunctionsWithinTheBoundOfBusAndDekker) {
  const std::vector<Residual> zero_at_three_tenths{
      [](double x) { return std::pow(x - 0.3, 9); }, [](double x) { return x < 0.3 ? -1 : 1e-9; },
      [](double x) { return std::exp(-200 * x) - std::exp(-60.0); },
      [](double x) { return 1e-200 * (x * x - 0.09); }};  // Products of these residuals underflow.
  // One finder serves all the functions, so dstzr must clear what the previous search left.
  ZeroFinder finder;
  for (const Residual& f : zero_at_three_tenths) {
    const auto [end, asked] = find_zero(finder, f);
    EXPECT_EQ(end.status, SearchStatus::found);
    EXPECT_NEAR(end.x, 0.3, 0.3 * tolerances.reltol);
    // A width of 1e-8 × 0.3 = 3e-9 takes 29 halvings of [0, 1], as 2^-28 is 3.7e-9 and 2^-29 is
    // 1.9e-9. The limit is thus 147 points.
    EXPECT_LE(asked.size(), 2U + 5 * 29);  // Every fifth step at least is one of the 29 bisections needed.
  }
}

TEST(RootFinders, SayOnWhichSideTheZeroLiesWhenTheEndsAgreeInSign) {
  // The zero is presumed to lie beyond the end with the smaller residual, which qleft names, and
  // qhi is true for positive residuals. From -0.3 to -0.1 the function climbs towards zero, so
  // both are false.
  const struct {
    double lower, upper;
    bool qleft, qhi;
  } cases[] = {
      {-0.3, -0.1, false, false}, {0.1, 0.3, true, true}, {0.3, 0.1, false, true}, {-0.1, -0.3, true, false}};
  for (const auto& c : cases) {
    const auto f = [&](double x) { return x == 0 ? c.lower : c.upper; };
    ZeroFinder finder;
    for (const auto& [end, asked] : {find_zero(finder, f), step_search(f)}) {
      EXPECT_EQ(std::tuple(end.status, end.qleft, end.qhi),
                std::tuple(SearchStatus::no_zero, c.qleft, c.qhi));
      // Only the two ends are evaluated, and x stays at the upper one even when qleft is true.
      EXPECT_EQ(asked, (Points{0, end.x}));
    }
  }
}

TEST(RootFinders, FindNoZeroAmongResidualsThatAreNotNumbers) {
  const auto f = [](double) { return NAN; };
  ZeroFinder finder;
  EXPECT_EQ(find_zero(finder, f).end.status, SearchStatus::no_zero);
  const SearchState end = step_search(f).end;
  EXPECT_EQ(std::tuple(end.status, end.x, end.qleft), std::tuple(SearchStatus::no_zero, 0.0, true));
}

TEST(StepSearch, StepsOutByGrowingStepsAndThenClosesIn) {
  // From 5 the first step is 2.5, then 12.5, 62.5 and 312.5, giving 7.5, 20, 82.5 and 395. The
  // zero finder then asks for both ends of the last step again. For a zero at 1, the second step
  // down would reach -10 and is cut off at 0.
  const struct {
    double zero;
    Points first;
  } cases[] = {{100, {0, 1e300, 5, 7.5, 20, 82.5, 395, 82.5, 395}}, {1, {0, 1e300, 5, 2.5, 0, 0, 2.5}}};
  for (const auto& c : cases) {
    for (const double slope : {1, -1}) {
      const auto [end, asked] = step_search([&](double x) { return slope * (x - c.zero); });
      expect_to_begin_with(asked, c.first);
      EXPECT_EQ(end.status, SearchStatus::found);
      EXPECT_NEAR(end.x, c.zero, c.zero * tolerances.reltol);
    }
  }
}

TEST(StepSearch, AcceptsAStartThatIsTheZeroAndStopsAtOneOutsideTheRange) {
  const auto f = [](double x) { return x - 5; };
  const auto [end, asked] = step_search(f);
  // A zero residual at the start ends the search there, with no interval to close.
  EXPECT_EQ(asked, (Points{0, 1e300, 5}));
  EXPECT_EQ(std::pair(end.status, end.x), std::pair(SearchStatus::found, 5.0));
  EXPECT_EQ(test::fatal_stop_lines([&] { return step_search(f, -1); }),
            (test::Lines{" ", "DINVR - Fatal error!", "  The values SMALL, X, BIG are not monotone."}));
}

}  // namespace

}  // namespace vantorix::distributions
