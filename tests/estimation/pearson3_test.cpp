/*
 * Checks the Pearson type III distribution, given by mean, variance and skew: its moments within
 * an interval, their derivatives, quantiles and random values. Most tests run a small lambda over
 * a reference table, which puts the table's columns into the order of the function's arguments.
 * The last test instead reads the printed report of the library's own self-check.
 */
#include "estimation/probfun/pearson3.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "estimation/emafit/self_checks.hpp"
#include "estimation/probfun/moment_derivatives.hpp"
#include "estimation/reference_values.hpp"
#include "numerics/uniform_generator.hpp"
#include "support/console_capture.hpp"
#include "support/reference_tables.hpp"

namespace vantorix::estimation {
namespace {

using test::Error;
using test::expect_table;

TEST(Pearson3, ConditionalMomentsMatchIntegralsOnBothSidesOfZeroSkewAndThroughTheBand) {
  const auto moment = [](double g, double tl, double tu, double k) {
    // The returned vector holds the orders 0 to 6, so the order serves as the index.
    return mp3(tl, tu, {0.1, 0.25, g}, 6)[static_cast<int>(k)];
  };
  // Rounding the gamma variable costs 1e-15/skew.
  expect_table("exact", reference::exact_moments, moment, Error::mixed, 1e-10);
  // The Wilson-Hilferty form is wrong in the order of skew².
  expect_table("band", reference::band_moments, moment, Error::mixed, 1e-6);
}

TEST(Pearson3, AnExactValueOrAnEmptyIntervalCountsAsAPoint) {
  const Moments m{0, 1, 0.5};
  EXPECT_EQ(mp3(2, 2, m, 3), (std::vector<double>{1, 2, 4, 8}));
  // An interval without probability is replaced by its end nearer to the distribution. The lower
  // bound is mean - 2·deviation/skew = 0 - 2/0.5 = -4, so -80 to -5 lies wholly below it and gives
  // -5, while 50 to 60 is far up the tail and gives 50.
  EXPECT_EQ(mp3(50, 60, m, 1)[1], 50);
  EXPECT_EQ(mp3(-80, -5, m, 1)[1], -5);
  EXPECT_EQ(test::fatal_stop_lines([&] { return mp3(0, 1, m, 13); }),
            test::Lines{" mP3: error; n too large:           13"});
}

TEST(Pearson3, MomentDerivativesHoldAtSmallSkewsAndNextToTheBound) {
  const auto derivative = [](double g, double tl, double tu, double k, double j) {
    // The table numbers moments and parameters from one, the matrix from zero.
    return expmomderiv({0.1, 0.25, g}, tl, tu)(static_cast<int>(k) - 1, static_cast<int>(j) - 1);
  };
  // The derivative by the skew is a difference over 1e-4.
  expect_table("derivatives", reference::moment_derivatives, derivative, Error::mixed, 1e-6);
}

TEST(Pearson3, QuantilesAndTheirBounds) {
  const auto quantile = [](double g, double q) { return qp3(q, {0, 1, g}); };
  // Near zero skew the normal quantile rounds its probability to single precision.
  expect_table("quantiles", reference::quantiles, quantile, Error::absolute, 1e-5);
  // Skew 0.5 bounds the distribution below at -2/0.5 = -4, and skew -0.5 bounds it above at 4. On
  // the open side ±1e31 stands for infinity.
  EXPECT_DOUBLE_EQ(quantile(0.5, 0), -4);
  EXPECT_DOUBLE_EQ(quantile(-0.5, 1), 4);
  EXPECT_EQ(quantile(-0.5, 0), -1e31);
  EXPECT_EQ(quantile(0, 1), 1e31);
}

TEST(Pearson3, RandomValuesHaveItsMean) {
  // A fixed seed makes the draws repeatable. The mean of 2500 values with variance 0.25 has the
  // standard error √(0.25/2500) = 0.01.
  numerics::seed_uniform(1);
  double sum = 0;
  for (int i = 0; i < 2500; ++i) sum += rp3({3, 0.25, 0.8});
  EXPECT_NEAR(sum / 2500, 3, 0.04);  // Four standard errors.
}

TEST(Pearson3, SelfCheckFindsDistributionDensityAndMomentsConsistent) {
  const test::Lines lines = test::printed_by(testroutines);
  const auto title = std::ranges::find(lines, "  maximum absolute error in probability:");
  // Without the title there is no line after it to read, so the test has to stop here.
  ASSERT_NE(title, lines.end());
  EXPECT_LT(std::stod(title[1]), 1e-6);

  int intervals = 0;
  for (auto line = title; line != lines.end(); ++line) {
    if (!line->starts_with(std::string(40, ' '))) continue;
    ++intervals;
    // The next line ends with the three differences.
    for (const int column : {40, 54, 68})
      EXPECT_NEAR(std::stod(line[1].substr(column, 14)), 0, 1e-3) << line[-1];
  }
  // The loop above passes if it recognizes no line at all; the count makes sure that the report's
  // layout was understood.
  EXPECT_EQ(intervals, 15 * 11);
}

}  // namespace
}  // namespace vantorix::estimation
