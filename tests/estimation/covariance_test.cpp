/*
 * Compares the covariance of the fitted moments, and the mean square errors taken from it, with
 * closed formulas. A complete record is the anchor: nothing is censored, so the general code must
 * reduce to the textbook matrix for 50 values. Later tests add crossed thresholds, regional
 * information and the choice of skew method, one at a time.
 */
#include "estimation/emafit/covariance.hpp"

#include <gtest/gtest.h>

#include "estimation/emafit/at_site_mse.hpp"
#include "estimation/emafit/quantile_variance.hpp"
#include "estimation/records.hpp"
#include "support/console_capture.hpp"

namespace vantorix::estimation {
namespace {

// One pair for 50 years with bounds far outside every log flow used here. The 50 must match the
// divisor in textbook_covariance.
const std::vector<ThresholdPair> complete{{50, -99, 99}};

void expect_matrix(const Matrix3& got, const Matrix3& want) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(got(i / 3, i % 3), want(i / 3, i % 3), 1e-9) << i;
}

/// The textbook covariance of the sample moments of 50 Pearson type III values.
Matrix3 textbook_covariance(const Moments& m) {
  const double v = m.variance;
  const double g = m.skew;
  const double mean_variance = g * v * m.sd() / 50;
  const double variance_skew = 3 * g * v * (1 + g * g / 4) / 50;
  return {{v / 50, mean_variance, 0},
          {mean_variance, v * v * (2 + 1.5 * g * g) / 50, variance_skew},
          {0, variance_skew, (6 + 9 * g * g + 15 * g * g * g * g / 8) / 50}};
}

TEST(Covariance, ACompleteRecordHasThatOfTheSampleMoments) {
  for (const double g : {-0.9, 0.01, 0.6}) {
    const Moments m{0.2, 0.09, g};
    expect_matrix(at_site_covariance(complete, m), textbook_covariance(m));
    // at_site_covariance works in mean, variance and skew, var_mom in moments about zero, so the
    // textbook matrix is first carried over by m2mn_var.
    expect_matrix(var_mom(complete, m), m2mn_var(m, textbook_covariance(m)));
  }
}

TEST(Covariance, ThresholdsThatCrossedObserveNothing) {
  const Moments m{0, 0.09, 0.3};
  expect_matrix(var_mom(std::vector<ThresholdPair>{{50, -99, 99}, {20, 0.2, -0.2}}, m),
                var_mom(std::vector<ThresholdPair>{{50, -99, 99}, {20, 0.2, 0.2}}, m));
}

TEST(Covariance, AFixedMomentKeepsOnlyItsRegionalError) {
  const Moments m{0, 0.09, 0.3};
  // A variance with an error of 0 is fixed and loses its row and column. A skew error of −50 also
  // fixes the value, but leaves 50 as its variance. The mean has no regional value and keeps 0.09
  // / 50.
  expect_matrix(regmoms(complete, m, {.r_s2_mse = 0, .r_g_mse = -50}, {}),
                {{0.09 / 50, 0, 0}, {0, 0, 0}, {0, 0, 50}});
  // Two independent estimates of equal error halve it.
  EXPECT_NEAR(regmoms(complete, m, {.r_m_mse = 0.09 / 50}, {})(0, 0), 0.09 / 100, 1e-12);
}

TEST(AtSiteMse, EachMethodForTheSkew) {
  // Bulletin 17B's table 1, which has three decimals.
  for (const auto& [n, g, mse] :
       {std::tuple{10, 0.0, 0.468}, {50, 0.9, 0.177}, {50, -1.0, 0.202}, {100, 2.0, 0.339}}) {
    EXPECT_NEAR(mseg(n, g), mse, 6e-4);
  }
  // Its formula, by hand, on either side of the break at 1.5.
  EXPECT_NEAR(mseg(100, 1.49), std::pow(10, -0.073 - 0.5526), 1e-7);
  // With n = 100, log10(n / 10) is 1, so the exponent is simply the sum of the two terms. The sign
  // of the skew has no effect.
  EXPECT_NEAR(mseg(100, -1.51), std::pow(10, -0.067 - 0.55), 1e-7);
  const Moments m{3, 0.09, 0.6};
  EXPECT_NEAR(mseg_all(complete, m, SkewMseMethod::ema), textbook_covariance(m)(2, 2), 1e-9);
  EXPECT_NEAR(mseg_all(complete, m, SkewMseMethod::adjusted_ema), mseg(50, 0.6), 1e-9);
  // The record length is capped at 150, and the result is then scaled by 150 / 300.
  EXPECT_NEAR(mseg_all(std::vector<ThresholdPair>{{300, -99, 99}}, m, SkewMseMethod::adjusted_ema),
              mseg(150, 0.6) / 2, 1e-9);
  // The moment number counts from 1, so 3 is the matrix element (2, 2), and 4 is a fatal stop. A
  // skew of 0 is replaced by skewmin before the covariance is formed.
  EXPECT_NEAR(mse_ema(complete, {3, 0.09, 0}, 3), textbook_covariance({3, 0.09, skewmin})(2, 2), 1e-9);
  EXPECT_EQ(test::fatal_stop_lines([&] { return mse_ema(complete, m, 4); }),
            test::Lines{" kmom error            4  (mse_ema)"});
}

TEST(ThresholdPairs, AreCountedWhereverTheyStand) {
  Record record = with_history(gauged({10, 20}), 100, {}, 3);
  // A copy of the first gauged row now stands behind the historical years. It must join its
  // equals, making 2 + 1 = 3, although they are not adjacent; the row after it has an upper
  // threshold of its own.
  record.push_back(record.front());
  record.push_back({1, 1, log_zero, 5, ObservationType::systematic});
  std::vector<double> counts;
  for (const ThresholdPair& pair : compress2(record)) counts.push_back(pair.nobs);
  EXPECT_EQ(counts, (std::vector<double>{3, 3, 1}));
}

}  // namespace
}  // namespace vantorix::estimation
