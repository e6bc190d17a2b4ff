/*
 * Tests the incomplete beta ratio, whose two tails come back as `w` and `w1` with an error code.
 * Stored high-precision values check the accuracy on each listed route, both directly and with the
 * arguments mirrored. A reused `IncompleteBeta` is held against fresh calls, and a table covers
 * edges, error codes and the printed message.
 */
#include "distributions/incomplete_beta.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "distributions/ratio_values.hpp"
#include "distributions/relative_error.hpp"
#include "support/console_capture.hpp"

namespace vantorix::distributions {
namespace {

TEST(IncompleteBeta, BothTailsMatchHighPrecisionValuesOnEveryRoute) {
  for (const auto& [route, a, b, x, lower, upper] : beta_cases()) {
    SCOPED_TRACE(testing::Message() << route << ": " << a << ", " << b << ", " << x);
    // A tail of 1e-30 is exp(-69), and the rounding of that exponent costs two of the 14 digits.
    const BetaRatio direct = beta_inc(a, b, x, 1 - x);
    // Exchanging a with b and x with 1 - x exchanges the tails, so `w` here must match `w1` there.
    // Each stored case thus checks the function twice.
    const BetaRatio mirrored = beta_inc(b, a, 1 - x, x);
    EXPECT_EQ(direct.ierr, 0);
    for (const double w : {direct.w, mirrored.w1}) EXPECT_LE(relative_error(w, lower), 1e-12);
    for (const double w1 : {direct.w1, mirrored.w}) EXPECT_LE(relative_error(w1, upper), 1e-12);
  }
}

TEST(IncompleteBeta, WhatIsKeptFromEarlierPointsDoesNotChangeLaterOnes) {
  for (const BetaCase& shapes : beta_cases()) {
    IncompleteBeta ratio(shapes.a, shapes.b);
    const double mean = shapes.a / (shapes.a + shapes.b);
    // The points lie on both sides of the mean, near and far, and end at the extremes. For a mean
    // of 0.2 the second and third are 0.18 and 0.28, each at 0.9 of the way from its own end, so
    // state left by one side would show on the other.
    for (const double x :
         {0.5, 0.9 * mean, 0.1 + 0.9 * mean, mean, 0.98 * mean, 0.01 + 0.99 * mean, 0.01, 0.99}) {
      // Exact equality is meant: reuse may save work but must not change even the last bit.
      EXPECT_EQ(ratio(x, 1 - x).w, beta_inc(shapes.a, shapes.b, x, 1 - x).w) << shapes.route << " at " << x;
    }
  }
}

TEST(IncompleteBeta, EdgesAndBadArguments) {
  // Code 1 stands for shapes that are negative, NaN, infinite or too large to add, 2 for both
  // zero, 3 and 4 for x and y out of range, 5 for a wrong sum, 6 and 7 for a zero shape at its own
  // end. Shapes are tested first: b = -1 with x = 2 gives 1, not 3.
  const struct {
    double a, b, x, y;
    BetaRatio expected;
  } cases[] = {
      {2, 3, 0, 1, {0, 1, 0}},
      {2, 1, 1, 0, {1, 0, 0}},
      {0, 1, 0.5, 0.5, {1, 0, 0}},
      {1, 0, 0.5, 0.5, {0, 1, 0}},
      {-1, 1, 0.5, 0.5, {0, 0, 1}},
      {1, -1, 2, 0.5, {0, 0, 1}},
      {0, 0, 0.5, 0.5, {0, 0, 2}},
      {1, 1, 1.5, -0.5, {0, 0, 3}},
      {1, 1, 0.5, 1.5, {0, 0, 4}},
      {1, 1, 0.3, 0.7 + 1e-15, {0, 0, 5}},
      {0, 2, 0, 1, {0, 1, 6}},
      {2, 0, 1, 0, {0, 0, 7}},
      {NAN, 2, 0.5, 0.5, {0, 0, 1}},
      {2, NAN, 0.5, 0.5, {0, 0, 1}},
      {50, 50, NAN, 0.5, {0, 0, 3}},
      {50, 50, 0.5, NAN, {0, 0, 4}},
      {INFINITY, 2, 0.5, 0.5, {0, 0, 1}},
      {1.7e308, 1.7e308, 0.5, 0.5, {0, 0, 1}},
  };
  for (const auto& [a, b, x, y, expected] : cases) {
    SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << x << ", " << y);
    const test::ConsoleCapture console;
    const auto [w, w1, ierr] = beta_inc(a, b, x, y);
    EXPECT_EQ(std::tuple(w, w1, ierr), std::tuple(expected.w, expected.w1, expected.ierr));
    // The blanks are fixed because the codes in the table have one digit.
    const test::Lines message{" ", "BETA_INC - Fatal error!",
                              "  IERR =        " + std::to_string(expected.ierr)};
    EXPECT_EQ(console.lines(), expected.ierr == 0 ? test::Lines{} : message);
  }
}

// 0.75 to the power 1e6 is about exp(-287682), far below the smallest double. The starting sum of
// 0.125 must come back unchanged, with the code 1.
TEST(IncompleteBeta, AnExpansionThatUnderflowsLeavesTheSumAlone) {
  const auto [w, ierr] = beta_grat({1e6, 0.5}, 0.75, 0.25, 0.125, 1e-14);
  EXPECT_EQ(w, 0.125);
  EXPECT_EQ(ierr, 1);
}

}  // namespace

}  // namespace vantorix::distributions
