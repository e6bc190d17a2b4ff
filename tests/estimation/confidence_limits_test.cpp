/*
 * Tests the path from frequency factor to variance to confidence limits, each stage against values
 * known independently. The limits test gives ci_ema_m3 hand-made covariances, so a failure there
 * does not come from the variance code. Console output is compared as well, because the number and
 * layout of the printed lines count as results.
 */
#include "estimation/emafit/confidence_limits.hpp"

#include <gtest/gtest.h>

#include "estimation/emafit/bulletin_limits.hpp"
#include "estimation/emafit/self_checks.hpp"
#include "estimation/reference_values.hpp"
#include "support/console_capture.hpp"
#include "support/reference_tables.hpp"

namespace vantorix::estimation {
namespace {

TEST(QuantileVariance, TheFrequencyFactorHasItsSlope) {
  const auto slope = [](double g, double q) { return FrequencyFactor(q, g).k_by_skew; };
  // A difference over 1e-4 of quantiles that are good to 1e-13.
  test::expect_table("slopes", reference::quantile_slopes, slope, test::Error::absolute, 1e-8);
}

TEST(QuantileVariance, AVarianceOfZeroPrintsItsTerms) {
  const std::vector<ThresholdPair> pairs{{50, -99, 99}};
  const QuantileVariance all_fixed(pairs, {3, 0.09, 0.3}, {.r_m_mse = 0, .r_s2_mse = 0, .r_g_mse = 0}, {});
  const test::Lines lines = test::printed_by([&] { EXPECT_EQ(all_fixed.var_ema(0.9).cv_yp_syp(0, 0), 0); });
  ASSERT_EQ(lines.size(), 6U * 12);
  EXPECT_EQ(lines[1], " sypf:   0.0000000000000000        0.0000000000000000     ");
  EXPECT_EQ(lines[11], " ============");
}

TEST(ConfidenceLimits, AreStudentLimitsSkewedByTheCorrelation) {
  constexpr double t_10 = 2.228138852;
  constexpr double z = 1.959963985;
  constexpr double t_half = 164.5576735;
  // The degrees of freedom are 0.5 / (c22 − c12²): 0.14 − 0.09 = 0.05 gives 10. A difference of
  // zero, or just below it through rounding, means normal limits, and 0.5 / 4 = 0.125 is raised to
  // 0.5. The divisor of the upper limit stops at 0.5: with c12 = 0.3 it would be 1 − 0.668 =
  // 0.332, hence 2 · t_10.
  struct Case {
    double c12, c22, low, high;
    std::size_t warnings;
  };
  // The variance of the quantile is 1 throughout.
  const Case cases[] = {
      {0, 0.05, -t_10, t_10, 0},
      {0.1, 0.06, -t_10 / (1 + 0.1 * t_10), t_10 / (1 - 0.1 * t_10), 0},
      {0.3, 0.14, -t_10 / (1 + 0.3 * t_10), 2 * t_10, 0},
      {0, 0, -z, z, 0},
      {0.1, 0.01 - 1e-17, -z / (1 + 0.1 * z), z / (1 - 0.1 * z), 0},
      {0, 4, -t_half, t_half, 3},
  };
  for (const Case& c : cases) {
    const test::ConsoleCapture console;
    const auto [low, high] = ci_ema_m3({0, {{1, c.c12}, {c.c12, c.c22}}}, 0.95);
    // The t series is good to 3e-8 in the probability.
    EXPECT_NEAR(low / c.low, 1, 3e-6) << c.c22;
    EXPECT_NEAR(high / c.high, 1, 3e-6) << c.c22;
    EXPECT_EQ(console.lines().size(), c.warnings);
  }
  EXPECT_TRUE(std::isnan(ci_ema_m3({0, {{1, 0}, {0, NAN}}}, 0.95).high));
}

TEST(BulletinLimits, TheWorkedExample) {
  // From the tabled factor 2.47226 and z = 1.644854, by hand: a = 0.972392, b = 6.057959.
  EXPECT_NEAR(kfxx(0.2, 0.99), 2.47226, 1e-5);
  // The factors are (K ∓ √(K² − ab)) / a = (2.47226 ∓ 0.4705) / 0.972392. The other two lines are
  // 3 plus a quarter of each factor.
  EXPECT_EQ(test::printed_by(testsub001),
            (test::Lines{"klpc, kupc     2.059     3.026", "lci, uci       3.515     3.757",
                         "cil, ciu       3.515     3.757"}));
}

}  // namespace
}  // namespace vantorix::estimation
