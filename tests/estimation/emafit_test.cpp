/*
 * Runs the whole analysis, from record through low outlier test and fit to the table of quantiles
 * and limits. Most tests compare two runs that must agree or differ in a known way, since the full
 * result has no simple closed form. Others pin what is refused with a fatal stop. The shared
 * record mixes gauged peaks with a historical period, so censored years take part in the fit.
 */
#include "estimation/emafit/emafit.hpp"

#include <gtest/gtest.h>

#include "estimation/records.hpp"
#include "support/console_capture.hpp"

namespace vantorix::estimation {
namespace {

const Record historical = with_history(gauged(twenty_peaks), 4000, {5200, 7400}, 98);
// Without a low outlier test, a change in the result can come only from the fit and the limits,
// not from a different set of censored flows.
constexpr Options untested{.gbtype = LowOutlierMethod::none};
// Pointers to members let one loop check the estimate and both limits of a row.
constexpr std::array results{&Quantile::yp, &Quantile::ci_low, &Quantile::ci_high};

TEST(Emafit, ResultsMoveWithoutNoiseAsAFixedSkewSweepsThroughZero) {
  const test::ConsoleCapture console;
  // Each step is a third of the Wilson-Hilferty band.
  constexpr double step = 1e-4;
  std::vector<std::vector<Quantile>> sweep;
  // There are 101 points from −0.2 to 0.2, and i = 0 is one of them, giving exactly −1e-4, 0 and
  // 1e-4. The next point, i = 40, lies at 0.2 · 0.02³ = 1.6e-6.
  for (int i = -2000; i <= 2000; i += 40) {
    for (const int j : {i - 1, i, i + 1}) {
      // The cubic spreads the points out, and crowds them where the methods change.
      const double skew = 0.2 * std::pow(i / 2000.0, 3) + (j - i) * step;
      // The negative error fixes the skew at the swept value while still giving it an uncertainty
      // of 0.1, so the limits respond to it too.
      sweep.push_back(emafitpr(historical, {.r_g = skew, .r_g_mse = -0.1}, untested).quantiles);
    }
  }
  double roughest = 0;
  for (std::size_t i = 0; i < sweep.size(); i += 3) {
    for (std::size_t row = 0; row < 15; ++row) {
      for (const auto result : results) {
        // The second difference cancels any steady slope, so what remains is curvature or a jump
        // between methods. The three neighbours stand next to each other in the sweep, which is
        // why i advances by 3.
        const double bend = sweep[i][row].*result - 2 * sweep[i + 1][row].*result + sweep[i + 2][row].*result;
        // Smooth results bend by step². What is allowed is the seventh digit of the normal quantile.
        EXPECT_LT(std::abs(bend), 2e-6) << "point " << i / 3 << ", row " << row;
        roughest = std::max(roughest, std::abs(bend));
      }
    }
  }
  RecordProperty("roughest", testing::PrintToString(roughest));
  EXPECT_EQ(console.text(), "");
}

TEST(Emafit, TheUnitOfDischargeDoesNotMatter) {
  const Record record = with_history(gauged(joined(twenty_peaks, {40})), 4000, {5200, 7400}, 98);
  Record scaled = record;
  // Adding 3 to a logarithm multiplies the discharge by 1000. The thresholds must move with the
  // flows, or the years would be censored at a different level and the fit would change.
  for (Observation& row : scaled) row = {row.ql + 3, row.qu + 3, row.tl + 3, row.tu + 3, row.dtype};
  const RegionalInformation regional{.r_g = -0.2, .r_g_mse = 0.3};
  const Analysis small = emafitpr(record, regional, {});
  const Analysis large = emafitpr(scaled, regional, {});
  EXPECT_EQ(small.low_outliers.passes[0].nlow, 1);
  for (std::size_t row = 0; row < 15; ++row) {
    // A low outlier's lower bound of 1e-6 does not scale, but next to no probability lies below it.
    for (const auto result : results) {
      EXPECT_NEAR(large.quantiles[row].*result, small.quantiles[row].*result + 3, 1e-7);
    }
  }
}

TEST(Emafit, OneOutlierOfTheMultipleTestBringsTheBulletinsSkewMse) {
  const Record one_low = gauged(joined(twenty_peaks, {40}));
  const std::tuple<Record, LowOutlierMethod, int, SkewMseMethod> cases[] = {
      {gauged(twenty_peaks), LowOutlierMethod::multiple_grubbs_beck, 0, at_site_default},
      {one_low, LowOutlierMethod::multiple_grubbs_beck, 1, SkewMseMethod::bulletin_17b},
      {one_low, LowOutlierMethod::grubbs_beck, 1, at_site_default},
  };
  // The options in the analysis are those actually used. Both tests find the peak of 40, but only
  // the multiple test then replaces the default method; without an outlier it leaves the default
  // alone.
  for (const auto& [record, gbtype, nlow, method] : cases) {
    const Analysis analysis = emafitpr(record, {}, {.gbtype = gbtype});
    EXPECT_EQ(analysis.low_outliers.passes[0].nlow, nlow);
    EXPECT_EQ(analysis.options.at_site_std, method);
  }
}

TEST(Emafit, LimitsSurviveATinyVarianceAndAShortRecordAndNeverFall) {
  const test::ConsoleCapture console;
  // The first record spans just 0.003 in the logarithm; the second has three peaks, the fewest
  // that are accepted.
  for (const Record& record : {gauged({1000, 1001, 1003, 1002, 1007, 1001}), gauged({120, 340, 150})}) {
    const std::vector<Quantile> rows = emafitpr(record, {}, untested).quantiles;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_LT(rows[i].ci_low, rows[i].yp);
      EXPECT_GT(rows[i].ci_high, rows[i].yp);
      EXPECT_TRUE(i == 0 || (rows[i].ci_low >= rows[i - 1].ci_low && rows[i].ci_high >= rows[i - 1].ci_high));
    }
  }
}

TEST(Emafit, NonsenseIsAFatalStopWithOneLine) {
  struct Case {
    Record record;
    RegionalInformation regional;
    Options options;
    const char* message;
  };
  // A fixed threshold of 5 is a logarithm, 100 000, above every peak. 1e21 has the logarithm 21,
  // over the upper threshold of 20. Once the outlier 5 is censored, twelve equal peaks remain. A
  // regional mean of 400 with a tiny error pulls the fit there, and 10^400 is more than a double
  // holds.
  const Case cases[] = {
      {{}, {}, {}, "Fewer than three"},
      {gauged({10, 20}), {}, untested, "Fewer than three"},
      {gauged(joined(twenty_peaks, {0})), {}, untested, "zero or missing"},
      {gauged(joined(twenty_peaks, {0})), {}, {.gbtype = LowOutlierMethod::fixed}, "zero or missing"},
      {gauged({0, 0, 0}), {}, {}, "zero or missing"},
      {gauged(twenty_peaks), {}, {.gbtype = LowOutlierMethod::fixed, .gbthrsh0 = 5}, "censored from below"},
      {with_history({}, 4000, {}, 50), {}, {}, "censored from below"},
      {gauged({1e21, 2e21, 4e21}), {}, untested, "above its upper threshold"},
      {gauged(std::vector<double>(12, 137)), {}, {}, "do not vary"},
      {gauged(joined(std::vector<double>(12, 137), {5})), {}, {}, "do not vary"},
      {gauged(twenty_peaks), {.reg_sd = 0, .reg_sd_mse = 0}, {}, "no finite moments"},
      {gauged(twenty_peaks), {.reg_m = 400, .reg_m_mse = 1e-9}, {.cirun = false}, "not finite"},
  };
  for (const Case& c : cases) {
    const test::Lines lines =
        test::fatal_stop_lines([&] { return emafitpr(c.record, c.regional, c.options); });
    ASSERT_EQ(lines.size(), 1U) << c.message;
    EXPECT_TRUE(test::contains(lines[0], c.message)) << lines[0];
  }
}

TEST(Emafit, TheOlderEntryHasNoRegionalMeanAndLimitsCanBeLeftOut) {
  const RegionalInformation regional{.reg_m = 2, .reg_m_mse = 0.01};
  const Analysis older = emafit(historical, regional, {.cirun = false});
  // Exact equality is meant: emafit drops reg_m, so nothing moves the mean. emafitpr, given the
  // same values, is pulled towards 2.
  EXPECT_EQ(older.cmoms.mean, older.cmomsl.mean);
  EXPECT_TRUE(std::isnan(older.quantiles[0].ci_low));
  EXPECT_LT(emafitpr(historical, regional, {}).cmoms.mean, older.cmoms.mean - 0.1);
}

}  // namespace
}  // namespace vantorix::estimation
