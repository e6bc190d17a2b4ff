/*
 * Tests the incomplete gamma ratio and its inverse. The ratio is compared with stored
 * high-precision values at each accuracy setting, then at edges and for arguments it cannot
 * evaluate. The inverse is checked by putting its quantile back into the ratio, so these tests
 * also rely on the ratio being right.
 */
#include "distributions/incomplete_gamma.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "distributions/inverse_incomplete_gamma.hpp"
#include "distributions/ratio_values.hpp"
#include "distributions/relative_error.hpp"

namespace vantorix::distributions {
namespace {

constexpr double largest = std::numeric_limits<double>::max();

TEST(IncompleteGamma, BothTailsMatchHighPrecisionValuesOnEveryRouteAtEachAccuracy) {
  // At full accuracy the rounding of a large exponent costs two of the 14 digits. The others are 6 and 3.
  for (const auto& [ind, tolerance] : {std::pair{0, 1e-12}, {1, 1e-6}, {2, 1e-3}, {-7, 1e-3}}) {
    for (const auto& [route, a, x, lower, upper] : gamma_cases()) {
      SCOPED_TRACE(testing::Message() << route << ": " << a << ", " << x << ", " << ind);
      const auto [p, q] = gamma_inc(a, x, ind);
      EXPECT_LE(relative_error(p, lower), tolerance);
      EXPECT_LE(relative_error(q, upper), tolerance);
    }
  }
}

TEST(IncompleteGamma, EdgesAndFailures) {
  // A shape of 0 puts all probability at zero, hence {1, 0}. Negative or NaN arguments, two zeros
  // and the pair of 1e30 give `error_value`, which is compared by equality and so cannot be a NaN.
  const struct {
    double a, x;
    Tails expected;
  } cases[] = {{0, 1, {1, 0}},        {1, 0, {0, 1}},      {0.3, 1e300, {1, 0}},      {5, 1e300, {1, 0}},
               {5, INFINITY, {1, 0}}, {1e300, 5, {0, 1}},  {1e300, 1e-300, {0, 1}},   {-1, 1, error_value},
               {1, -1, error_value},  {0, 0, error_value}, {1e30, 1e30, error_value}, {NAN, 1, error_value},
               {2, NAN, error_value}};
  for (const auto& [a, x, expected] : cases) {
    const auto [p, q] = gamma_inc(a, x, 0);
    EXPECT_EQ(std::pair(p, q), std::pair(expected.cum, expected.ccum)) << a << ", " << x;
  }
}

TEST(InverseIncompleteGamma, InvertsTheRatioFromEveryKindOfStartValue) {
  for (const double a : {1e-3, 0.1, 0.29, 0.7, 1.0, 1.01, 2.5, 5.0, 40.0, 600.0, 1e6}) {
    for (const double tail : {0.5, 0.3, 0.1, 0.04, 1e-3, 1e-6, 1e-12, 1e-40}) {
      for (const bool lower : {true, false}) {
        // For small x the lower tail is roughly x^a, so x is near tail^(1/a). With a = 1e-3 a tail
        // of 0.5 gives about 9e-302 and is still tested, while 0.3 would give 1e-523 and is
        // skipped.
        if (lower && std::pow(tail, 1 / a) < 1e-302) continue;  // The quantile underflows.
        SCOPED_TRACE(testing::Message() << a << ", " << tail << ", " << lower);
        // The start value 0 leaves the choice of a start to the function. The small tail is passed
        // as it is, since 1 - 1e-40 rounds to 1 and only the other argument still carries the
        // information.
        const auto [x, ierr] = gamma_inc_inv(a, 0, lower ? tail : 1 - tail, lower ? 1 - tail : tail);
        EXPECT_GE(ierr, 0);
        // The miss in probability over x times the density is the relative error of x: 10 digits, less one.
        const auto [p, q] = gamma_inc(a, x, 0);
        // The miss is taken on the side of the small tail; in the other one, close to 1, rounding
        // would hide it.
        EXPECT_LE(std::abs((lower ? p : q) - tail) / rcomp(a, x), 1e-9);
      }
    }
  }
}

TEST(InverseIncompleteGamma, IteratesFromAGivenStart) {
  const auto [x, ierr] = gamma_inc_inv(5, 3, 0.5, 0.5);
  EXPECT_NEAR(x, 4.670908882795984, 5e-10);
  // A non-negative `ierr` counts the iterations. More of them from 3 than from the function's own
  // start shows that the given start is used.
  EXPECT_GT(ierr, gamma_inc_inv(5, 0, 0.5, 0.5).ierr);
}

TEST(InverseIncompleteGamma, EdgesAndFailures) {
  const struct {
    double a, x0, p, q;
    int ierr;
    // Empty where the result is left open; the comparison below then sets the value against
    // itself.
    std::optional<double> x;
  } cases[] = {{2, 0, 0, 1, 0, 0},         {2, 0, 1, 0, 0, largest},
               {0, 0, 0.5, 0.5, -2, 0},    {NAN, 0, 0.5, 0.5, -2, 0},
               {1e-5, 0, 0.5, 0.5, -3, 0}, {2, 0, 0.3, 0.7 + 1e-15, -4, 0},
               {2, 0, NAN, 0.5, -4, 0},    {2, 1, 1, 1e-100, -6, {}},
               {5, 30, 0.5, 0.5, -7, {}},  {5, 2000, 0.5, 0.5, -8, 2000},
               {5, 1, 1e-300, 1, -8, 1}};
  for (const auto& [a, x0, p, q, ierr, x] : cases) {
    const GammaQuantile result = gamma_inc_inv(a, x0, p, q);
    EXPECT_EQ(result.ierr, ierr) << a << ", " << x0 << ", " << p;
    EXPECT_EQ(result.x, x.value_or(result.x)) << a << ", " << x0 << ", " << p;
  }
}

}  // namespace

}  // namespace vantorix::distributions
