/*
 * Checks the plotting positions of samples whose values may be censored at thresholds, the
 * statistics built on them, and the empirical distribution. Positions come back in the order of
 * the rows given, not sorted by value. The empirical distribution is state kept between calls:
 * edfinit loads a sample, and pedf, qedf and redf then work on it until it is replaced or reset.
 */
#include "estimation/probfun/plotting_positions.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "estimation/probfun/empirical_distribution.hpp"
#include "estimation/probfun/sample_statistics.hpp"
#include "support/console_capture.hpp"

namespace vantorix::estimation {
namespace {

void expect_values(const std::vector<double>& got, const std::vector<double>& want,
                   double tolerance = 1e-14) {
  // The sizes must agree before the loop indexes both vectors. A failed assertion leaves only this
  // helper, and the calling test goes on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance) << i;
}

TEST(PlottingPositions, OneThresholdGivesWeibullsAndHazens) {
  // With n = 4 values the first rule gives rank/(n + 1), so 3 plots at 4/5. The second, with 0.5,
  // gives (rank - 0.5)/n, here 3.5/4 = 0.875. The tied values 2 take successive ranks.
  const std::vector<ThresholdedValue> rows{{3, 1}, {1, 1}, {2, 1}, {2, 1}};
  expect_values(ppfit(rows).ppall, {0.8, 0.2, 0.4, 0.6});
  expect_values(ppfit2(rows, 0.5).ppall, {0.875, 0.125, 0.375, 0.625});
}

TEST(PlottingPositions, ValuesAboveAHigherThresholdShareItsBand) {
  // Two of eight values exceed 10, so they share the top quarter.
  const std::vector<ThresholdedValue> rows{{0, 10}, {30, 10}, {0, 10}, {0, 10},
                                           {4, 1},  {20, 1},  {2, 1},  {0, 10}};
  // The top quarter is split in thirds for 20 and 30: 0.75 + 0.25/3 = 10/12 and 0.75 + 0.5/3 =
  // 11/12. Below it, 2 and 4 lie at 0.75·1/3 and 0.75·2/3, and the four censored rows at 0.75·i/5
  // for i from 1 to 4.
  const PlottingPositions found = ppfit(rows);
  expect_values(found.ppall, {0.15, 11. / 12, 0.3, 0.45, 0.5, 10. / 12, 0.25, 0.6});
  ASSERT_EQ(found.bands.size(), 2U);
  EXPECT_EQ(found.bands[1].pe, 0.25);
  EXPECT_EQ(found.bands[1].nbt, 4);
}

TEST(PlottingPositions, LargeTablesAndManyThresholdsAreNoLimit) {
  std::vector<ThresholdedValue> rows;
  // The thresholds run through the 300 values from -300 to -1. All lie below every observation, so
  // nothing is censored and the largest value, which comes first, keeps the plain position n/(n +
  // 1).
  for (int i = 15000; i > 0; --i) rows.push_back({1.0 * i, i % 300 - 300.0});
  const PlottingPositions found = ppfit(rows);
  EXPECT_EQ(found.bands.size(), 300U);
  EXPECT_NEAR(found.ppall.front(), 15000. / 15001, 1e-12);
}

TEST(SampleStatistics, IntervalsPlotAtTheirMidpoints) {
  // The positions here are exceedance probabilities, so the smaller value 3 has 2/3 and 5 has 1/3.
  // The row with the threshold 1e12 gets the marker -99 and does not count in the sample size,
  // which is 2.
  const auto [q, pex, bands] = plotposhs(std::vector<BoundedValue>{{2, 4, 1}, {9, 9, 1e12}, {5, 5, 1}}, 0);
  expect_values(q, {3, 9, 5});
  expect_values(pex, {2. / 3, -99, 1. / 3});
}

// The expected quantiles sit at the ranks 0.5, 1.25, 2.5, 3.75 and 4.5 of the four filled-in
// values. A fractional rank interpolates: 1.25 is three parts of the first value and one part of
// the second.
TEST(SampleStatistics, CensoredValuesAreFilledInFromTheLogNormalLine) {
  // The exact values lie on ln x = z at their positions 7/16, 10/16 and 13/16; the censored one plots at 1/8.
  const double low = std::exp(-1.150349380);
  const std::vector<double> x{low, std::exp(-0.157310685), std::exp(0.318639364), std::exp(0.887146559)};
  const FilledSample filled =
      mdl_mr(std::vector<ThresholdedValue>{{0, .5}, {x[1], .5}, {x[2], .5}, {x[3], .5}});
  expect_values(filled.positions.xsynth, x, 1e-6);
  const double mean = (x[0] + x[1] + x[2] + x[3]) / 4;
  EXPECT_NEAR(filled.mean, mean, 1e-6);
  // The divisor is n - 1 = 3, so a filled-in value counts as fully as an observed one.
  EXPECT_NEAR(filled.variance, (low * low + x[1] * x[1] + x[2] * x[2] + x[3] * x[3] - 4 * mean * mean) / 3,
              1e-6);
  // The ranks 0.5 and 4.5 lie outside the sample, and its ends stand for them.
  expect_values(filled.quants, {low, (3 * low + x[1]) / 4, (x[1] + x[2]) / 2, (x[2] + 3 * x[3]) / 4, x[3]},
                1e-6);
}

TEST(EmpiricalDistribution, StaysWithinItsSample) {
  edfinit({3, 2, 1, 2});
  expect_values({pedf(0), pedf(1.5), pedf(2), pedf(2.5), pedf(10)}, {0.25, 0.5, 0.75, 1, 1});
  // The quantile interpolates at rank n·p in the sorted sample 1, 2, 2, 3. For 0.875 the rank is
  // 3.5, halfway between 2 and 3. Ranks below 1 or above 4 give the ends.
  expect_values({qedf(0.1), qedf(0.5), qedf(0.625), qedf(0.875), qedf(1.5)}, {1, 2, 2, 2.5, 3});
  std::map<double, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[redf()];
  // Draws are members of the sample, without interpolation. The value 2 fills two of four places,
  // so about half of the 4000 draws are expected to give it.
  EXPECT_EQ(drawn.size(), 3U);
  EXPECT_NEAR(drawn[2], 2000, 130);  // Four standard errors.
}

TEST(EmpiricalDistribution, NeedsASample) {
  // The sample outlives the test that loaded it, so it must be dropped before the check for a
  // missing one.
  reset_empirical_distribution();
  using test::Lines;
  EXPECT_EQ(test::fatal_stop_lines(redf), Lines{" rEDF: EDF needs to be initiated before use"});
  EXPECT_EQ(test::fatal_stop_lines([] { edfinit({}); }), Lines{" EDFinit: Need more than 0 observations"});
  EXPECT_EQ(test::fatal_stop_lines([] { edfinit(std::vector<double>(1000001)); }),
            Lines{" EDFinit: Maximum Number of Datapoints:      1000001"});
}

}  // namespace
}  // namespace vantorix::estimation
