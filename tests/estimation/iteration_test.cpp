/*
 * Tests the iteration that fits mean, variance and skew to a partly censored record. Four exact
 * flows with known sums make the single step computable by hand, and bias factors and regional
 * weights are checked on them. The remaining tests use censored records, where each step depends
 * on the last fit: they cover convergence to a fixed point, damping of a cycle, and the stop when
 * the steps run out.
 */
#include "estimation/emafit/iteration.hpp"

#include <gtest/gtest.h>

#include "estimation/records.hpp"
#include "support/console_capture.hpp"

namespace vantorix::estimation {
namespace {

/// The logarithms 1, 2, 3 and 6: deviations of -2, -1, 0 and 3, with squares of 14 and cubes of 18.
const Sample four_flows(gauged({10, 100, 1000, 1e6}));
// The unbiased sample skew, n Σd³ / ((n − 1)(n − 2) s³), with s² = 14 / 3: 72 / (6 · 10.08) =
// 1.19.
const double four_flows_skew = 4 * 18 / (3 * 2 * std::pow(14. / 3, 1.5));

/// `record` with, for each threshold, so many years below it.
Record with_quiet_years(Record record, const std::vector<std::pair<double, int>>& periods) {
  // Each period is added to the result of the one before, so the record keeps growing.
  for (const auto& [threshold, years] : periods) record = with_history(record, threshold, {}, years);
  return record;
}

TEST(Iteration, ACompleteRecordGivesTheSampleMoments) {
  const Moments fit = p3est_ema(four_flows, {});
  EXPECT_DOUBLE_EQ(fit.mean, 3);
  EXPECT_DOUBLE_EQ(fit.variance, 14. / 3);
  EXPECT_DOUBLE_EQ(fit.skew, four_flows_skew);
}

TEST(Iteration, BiasFactorsApplyToTheExactValuesByTheChosenCount) {
  // A fifth value, known to lie within a hair of the mean, adds nothing to the sums.
  Record record = gauged({10, 100, 1000, 1e6});
  // The row is an interval, not an exact value, so it counts among all observations but not among
  // the exact ones. The squares still sum to 14, now over 5 values: the variances are 3.5, 3.73
  // and 2.8.
  record.push_back({3 - 1e-9, 3 + 1e-9, log_zero, 20, ObservationType::systematic});
  const std::pair<BiasCorrection, double> cases[] = {{BiasCorrection::all_observations, 5. / 4},
                                                     {BiasCorrection::exact_observations, 4. / 3},
                                                     {BiasCorrection::none, 1}};
  for (const auto& [bcf, factor] : cases) {
    EXPECT_NEAR(p3est_ema(Sample(record), {.bcf = bcf}).variance, factor * 14 / 5, 1e-12);
  }
}

TEST(Iteration, TheRegionalMseSaysWhatBecomesOfItsValue) {
  constexpr double v = 14. / 3;
  const double g = four_flows_skew;
  // Each at-site value has an error of 1 here, so a regional mean of 7 with error 3 gives (3 · 3 +
  // 7) / 4 = 4. An error of 0 fixes the deviation and the skew but drops the mean. A very large
  // one drops the value, as does −98 for the skew, while −50 fixes it. A fixed skew of −2 is held
  // at −1.41.
  const std::pair<RegionalInformation, Moments> cases[] = {
      {{.reg_m = 7, .reg_m_mse = 3}, {4, v, g}},
      {{.reg_m = 7, .reg_m_mse = 0}, {3, v, g}},
      {{.reg_sd = 2, .reg_sd_mse = 0}, {3, 4, g}},
      {{.reg_sd = 2, .reg_sd_mse = 1. / 16}, {3, (4 + v * v * v / 16) / (1 + v * v / 16), g}},
      {{.reg_sd = 0, .reg_sd_mse = 1e10}, {3, v, g}},
      {{.r_g = 0.2, .r_g_mse = 1}, {3, v, (g + 0.2) / 2}},
      {{.r_g = 0.2, .r_g_mse = INFINITY}, {3, v, g}},
      {{.r_g = 0.2, .r_g_mse = -50}, {3, v, 0.2}},
      {{.r_g = 0.2, .r_g_mse = -98}, {3, v, g}},
      {{.r_g = -2, .r_g_mse = 0}, {3, v, -1.41}},
  };
  for (const auto& [regional, want] : cases) {
    EXPECT_LT(dist_p3(p3est_ema(four_flows, {}, regional_moments(regional)), want), 1e-28) << want.skew;
  }
  // By default the regional error of the variance is rescaled by (v / 4)², which gives the v² / 16
  // above. Taken as given, equal errors of 1 yield the plain average.
  const Options as_given{.vars2opt = VarianceWeighting::as_given};
  EXPECT_DOUBLE_EQ(p3est_ema(four_flows, as_given, {.r_s2 = 4, .r_s2_mse = 1}).variance, (4 + v) / 2);
}

TEST(Iteration, TheSkewCanBeKeptHighEnoughForTheBoundToCoverEveryFlow) {
  // With mean 3, deviation 1 and skew −1 the upper bound would be 3 + 2 = 5, below the largest
  // flow at 6. The skew is therefore raised to −2 / 3, where the bound just reaches it.
  const Moments fit =
      p3est_ema(four_flows, {.lskewxmax = true}, {.r_s2 = 1, .r_s2_mse = 0, .r_g = -1, .r_g_mse = 0});
  EXPECT_DOUBLE_EQ(m2p(fit).tau, 6);
}

TEST(Iteration, AFitEndsAtItsFixedPoint) {
  // Some of these end by creeping on at rounding level, without ever turning back.
  for (int years = 1; years <= 40; ++years) {
    const Sample sample(with_history(gauged(twenty_peaks), 4000, {}, years));
    const Moments fit = p3est_ema(sample, {});
    // One more step from the result must leave it where it is. This shows convergence itself, not
    // merely that the loop ended.
    EXPECT_LT(dist_p3(fit, moms_p3(sample, fit, BiasCorrection::all_observations)), 1e-20) << years;
  }
}

TEST(Iteration, ACycleIsDampedAfterAThousandSteps) {
  Record period_three =
      with_quiet_years(gauged({2799, 3310, 3161, 2446}), {{2321, 4}, {14493, 46}, {22090, 183}});
  const std::pair<double, double> intervals[] = {{2334, 5672},  {3374, 4260},   {4098, 11602},
                                                 {4385, 8022},  {11659, 19083}, {22090, 1e10},
                                                 {87489, 1e10}, {190852, 1e10}};
  // An upper end of 1e10 in effect leaves the flow known only to exceed its lower end.
  for (const auto& [lower, upper] : intervals) {
    period_three.push_back({std::log10(lower), std::log10(upper), log_zero, 20, ObservationType::systematic});
  }
  const test::ConsoleCapture console;
  EXPECT_NEAR(p3est_ema(Sample(period_three), {}).skew, 8.884, 0.001);
  const test::Lines lines = console.lines();
  // Two damped iterates, 1002 and 1003, with three moments of four lines each make 24 lines. Fewer
  // would put the indices below out of range.
  ASSERT_GE(lines.size(), 24U);
  // Iterate 1001 is the one in three that keeps its direction. Each moment has its four lines.
  for (std::size_t i = 0; i < 24; i += 4) {
    EXPECT_EQ(lines[i], " (EMA): Convergence criteria not met, i =         " + std::to_string(1002 + i / 12));
    EXPECT_EQ(lines[i + 1], "  -- Cycling likely: Correction implemented");
    EXPECT_EQ(lines[i + 2], " -- M_{i}      3.438");
    EXPECT_EQ(lines[i + 3], lines[i + 2]);
  }
}

TEST(Iteration, AFitStillUnderWayAfterTwentyThousandStepsIsGivenUpUndamped) {
  const Record cases[] = {
      with_history(gauged(twenty_peaks), 9000, {}, 19980),
      // A slow stretch: the steps all but stall at a variance of 3.08, on their long way to 4.03.
      with_quiet_years(gauged({22567, 31483, 23495}), {{4320, 3}, {9483, 28}, {18392, 190}}),
  };
  // Damping prints as it goes, so a failure message on the very first line shows that none took
  // place. The first record has 20 + 19980 years, nearly all of them censored.
  for (const Record& record : cases) {
    const test::Lines lines = test::fatal_stop_lines([&] { return p3est_ema(Sample(record), {}); });
    ASSERT_EQ(lines.size(), 22U) << record.size();
    EXPECT_EQ(lines.front(), "  failure to converge in p3_mom");
    EXPECT_TRUE(lines.back().starts_with("       20001 "));
  }
}

}  // namespace
}  // namespace vantorix::estimation
