#include "estimation/emafit/iteration.hpp"

#include <gtest/gtest.h>

#include "estimation/records.hpp"
#include "support/console_capture.hpp"

namespace vantorix::estimation {
namespace {

/// The logarithms 1, 2, 3 and 6: deviations of -2, -1, 0 and 3, with squares of 14 and cubes of 18.
const Sample four_flows(gauged({10, 100, 1000, 1e6}));
const double four_flows_skew = 4 * 18 / (3 * 2 * std::pow(14. / 3, 1.5));

TEST(Iteration, ACompleteRecordGivesTheSampleMoments) {
  const Moments fit = p3est_ema(four_flows, {});
  EXPECT_DOUBLE_EQ(fit.mean, 3);
  EXPECT_DOUBLE_EQ(fit.variance, 14. / 3);
  EXPECT_DOUBLE_EQ(fit.skew, four_flows_skew);
}

TEST(Iteration, BiasFactorsApplyToTheExactValuesByTheChosenCount) {
  // A fifth value, known to lie within a hair of the mean, adds nothing to the sums.
  Record record = gauged({10, 100, 1000, 1e6});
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
  const Options as_given{.vars2opt = VarianceWeighting::as_given};
  EXPECT_DOUBLE_EQ(p3est_ema(four_flows, as_given, {.r_s2 = 4, .r_s2_mse = 1}).variance, (4 + v) / 2);
}

TEST(Iteration, TheSkewCanBeKeptHighEnoughForTheBoundToCoverEveryFlow) {
  const Moments fit =
      p3est_ema(four_flows, {.lskewxmax = true}, {.r_s2 = 1, .r_s2_mse = 0, .r_g = -1, .r_g_mse = 0});
  EXPECT_DOUBLE_EQ(m2p(fit).tau, 6);
}

TEST(Iteration, ASlowFitIsDampedAfterAThousandStepsAndGivenUpAfterTwentyThousand) {
  const Sample nearly_all_censored(with_history(gauged(twenty_peaks), 9000, {}, 19980));
  const test::Lines lines = test::fatal_stop_lines([&] { return p3est_ema(nearly_all_censored, {}); });
  ASSERT_EQ(lines.size(), 19001U * 12 + 22);
  EXPECT_EQ(lines[0], " (EMA): Convergence criteria not met, i =         1001");
  EXPECT_EQ(lines[1], "  -- Cycling likely: Correction implemented");
  EXPECT_TRUE(lines[2].starts_with(" -- M_{i} "));
  EXPECT_EQ(lines.end()[-22], "  failure to converge in p3_mom");
  EXPECT_TRUE(lines.back().starts_with("       20001 "));
}

}  // namespace
}  // namespace vantorix::estimation
