#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "distributions/beta_distribution.hpp"
#include "distributions/binomial_distribution.hpp"
#include "distributions/f_distribution.hpp"
#include "distributions/gamma_distribution.hpp"
#include "distributions/noncentral_distributions.hpp"
#include "distributions/normal_distribution.hpp"
#include "distributions/ratio_values.hpp"
#include "distributions/relative_error.hpp"
#include "distributions/student_t_distribution.hpp"
#include "support/console_capture.hpp"

namespace vantorix::distributions {
namespace {

TEST(Workers, AreExactAtTheEdgesOfTheirRanges) {
  const test::ConsoleCapture console;
  const std::vector<std::pair<Tails, double>> cases{
      {cumbet(0, 1, 0, 2), 0}, {cumbet(1, 0, 2, 0), 1},   {cumbin(5, 5, 0.3, 0.7), 1},
      {cumf(-1, 2, 3), 0},     {cumgam(-1, 2), 0},        {cumpoi(3, 0), 1},
      {cumchn(0, 2, 3), 0},    {cumfnc(0, 0.5, 3, 4), 0}, {cumt(0, 7), 0.5},
      {cumnor(0), 0.5},        {cumnor(-37.6), 0},        {cumnor(-1.7e308), 0},
      {cumnor(INFINITY), 1}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [tails, lower] = cases[i];
    EXPECT_EQ(std::pair(tails.cum, tails.ccum), std::pair(lower, 1 - lower)) << i;
  }
  EXPECT_EQ(console.text(), "");
}

TEST(Workers, KeepTheDigitsOfASmallUpperTail) {
  // Closed forms, to the 12 digits of the incomplete ratios.
  EXPECT_LE(relative_error(cumt(1e10, 1).ccum, std::atan(1e-10) / std::numbers::pi), 1e-12);
  EXPECT_LE(relative_error(cumf(1e20, 2, 2).ccum, 1e-20), 1e-12);
  EXPECT_LE(relative_error(cumf(1e-20, 2, 2).cum, 1e-20), 1e-12);
  EXPECT_LE(relative_error(cumchi(100, 2).ccum, std::exp(-50)), 1e-12);
  EXPECT_LE(relative_error(cumbin(59, 60, 0.5, 0.5).ccum, 0x1p-60), 1e-12);
}

TEST(Workers, SurviveAnIntermediateThatOverflows) {
  // In turn t² and dfn f. The values are from 30-digit arithmetic.
  EXPECT_LE(relative_error(cumt(-1e155, 0.01).cum, 0.0136765776174365), 1e-12);
  EXPECT_LE(relative_error(cumf(2, 1e308, 3).cum, 0.682270330336213), 1e-12);
}

TEST(Workers, TheFDistributionIsChiSquareAtTheEndOfASearchRange) {
  // A shape of 1e300 puts terms of some thousands into the exponents, whose rounding costs three digits.
  for (const double df : {1.0, 7.0, 30.0, 100.0, 500.0}) {
    for (const double f : {0.2, 0.99, 1.01, 1.5}) {
      EXPECT_LE(relative_error(cumf(f, df, 1e300).cum, cumchi(f * df, df).cum), 1e-11) << df << ", " << f;
      EXPECT_LE(relative_error(cumf(1 / f, 1e300, df).cum, cumchi(f * df, df).ccum), 1e-11)
          << df << ", " << f;
    }
  }
}

TEST(NoncentralWorkers, SumUntilNoWeightRemains) {
  // The recurrences run over hundreds of terms, from values good to 12 digits.
  constexpr double tolerance = 1e-11;
  for (const auto& [x, df, pnonc, lower] : noncentral_chi_square_cases()) {
    EXPECT_LE(relative_error(cumchn(x, df, pnonc).cum, lower), tolerance) << x << ", " << pnonc;
  }
  for (const auto& [f, dfn, dfd, pnonc, lower] : noncentral_f_cases()) {
    EXPECT_LE(relative_error(cumfnc(f, dfn, dfd, pnonc).cum, lower), tolerance) << f << ", " << pnonc;
  }
  // With one degree of freedom the variable is (Z + √pnonc)², whose median is pnonc but for a nil tail.
  EXPECT_NEAR(cumchn(1e6, 1, 1e6).cum, 0.5, tolerance);
  EXPECT_NEAR(cumchn(2e6, 1, 1e6).cum, 1, tolerance);
  EXPECT_NEAR(cumfnc(1e9, 3, 10, 1e6).cum, 1, tolerance);
}

TEST(NoncentralWorkers, DegreesOfFreedomBelowOneAreAFatalStop) {
  EXPECT_EQ(test::fatal_stop_lines([] { return cumfnc(1, 0.5, 0.5, 1); }),
            (test::Lines{" ", "CUMFNC - Fatal error!", "  DFN < 1."}));
  EXPECT_EQ(test::fatal_stop_lines([] { return cumfnc(1, 1, 0.5, 1); }).back(), "  DFD < 1.");
}

TEST(NormalQuantile, InvertsTheDistributionInBothTails) {
  for (const double z : {-37.0, -8.0, -1.959963984540054, -0.5, -0.01}) {
    const auto [p, q] = cumnor(z);
    // The iteration's tolerance, and that of the start value's formula.
    EXPECT_LE(relative_error(dinvnr(p, q), z), 1e-13) << z;
    EXPECT_EQ(dinvnr(q, p), -dinvnr(p, q));
  }
  EXPECT_NEAR(stvaln(0.025), -1.959963984540054, 1.5e-8);
  EXPECT_NEAR(stvaln(0.975), 1.959963984540054, 1.5e-8);
  EXPECT_EQ(dinvnr(0, 1), -INFINITY);
  EXPECT_EQ(dinvnr(0.5, 0.5), 0);
  EXPECT_EQ(dinvnr(1, 0), INFINITY);
}

TEST(StudentQuantile, TheStartValueIsRightToOrderFour) {
  // The quantile for 30 degrees of freedom; the first term omitted is about 1/30^5.
  EXPECT_NEAR(dt1(0.975, 0.025, 30), 2.042272456301238, 5e-8);
  EXPECT_NEAR(dt1(0.025, 0.975, 30), -2.042272456301238, 5e-8);
}

}  // namespace

}  // namespace vantorix::distributions
