/*
 * Tests how unusually small flows are found and then recoded as censored. The first half covers
 * the multiple Grubbs-Beck test by itself: p-values, their integral, critical values and the
 * counting rule. The second half goes through gbtest, which picks the method, reports counts and a
 * threshold for each pass, and returns the rewritten record. Flows are written as discharges,
 * while thresholds and records are in logarithms.
 */
#include "estimation/emafit/low_outliers.hpp"

#include <gtest/gtest.h>

#include "estimation/probfun/multiple_grubbs_beck.hpp"
#include "estimation/records.hpp"
#include "numerics/quadrature.hpp"
#include "support/console_capture.hpp"

namespace vantorix::estimation {
namespace {

using enum LowOutlierMethod;
using test::Lines;

TEST(MultipleGrubbsBeck, CountsOutwardAtOnePercentAndOnAtTen) {
  // The first value belongs to the smallest flow. In {0.005, 0.05, 0.5, 0.08} the 1% sweep reaches
  // position 1, the 10% sweep carries on to 2 and halts at 0.5, so 0.08 is never reached. In {0.2,
  // 0.05, 0.005} the 1% sweep alone gives 3. Both limits are strict: 0.1 and 0.01 do not count.
  const std::pair<std::vector<double>, int> cases[] = {
      {{0.005, 0.05, 0.5, 0.08}, 2}, {{0.2, 0.05, 0.005}, 3}, {{0.05, 0.05, 0.5}, 2},
      {{0.2, 0.05, 0.5}, 0},         {{0.1, 0.01}, 0},        {{}, 0}};
  for (const auto& [p_values, count] : cases) EXPECT_EQ(count_low_outliers(p_values), count);
  EXPECT_EQ(mgbt(joined(twenty_peaks, {3, 5})), 2);
  // The last p-value of the lower half counts too.
  EXPECT_EQ(mgbt(std::vector<double>{5, 6, 7, 8, 9, 1000, 1010, 1020, 1030, 1040}), 5);
}

TEST(MultipleGrubbsBeck, ThePiecewiseQuadratureGivesThePlainIntegral) {
  // In turn: no step in the integrand, two steps, one, and a long record.
  const std::tuple<int, int, double> cases[] = {{12, 1, -2.5}, {20, 1, -2}, {34, 9, -1.6}, {3000, 40, -2.3}};
  for (const auto& c : cases) {
    // The tuple holds the sample size, the rank and the standardized value; u is put in front to
    // form the argument list of fggb.
    const auto integrand = [&](double u) { return std::apply(fggb, std::tuple_cat(std::tuple{u}, c)); };
    EXPECT_NEAR(std::apply(ggbcritp, c), numerics::dqage(integrand, 0, 1, 1e-7, 0, 3, 200).result, 1e-5);
  }
}

TEST(MultipleGrubbsBeck, TheCriticalValueOfTheSmallestIsNearThatOfTheSingleTest) {
  // Grubbs and Beck give 2.768 for n = 50 at 10%, with the tested value in the mean and the deviation.
  const double k = 2.768;
  // Leaving out the tested value moves the mean up by k / 49 deviations and takes k² · 50 / 49
  // from the sum of squares. Here this gives −2.824 / 0.926 = −3.05.
  const double without_it = -k * 50 / 49 / std::sqrt((49 - k * k * 50 / 49) / 48);
  EXPECT_NEAR(ggbcritk(50, 1, 0.1), without_it, 0.02);
  EXPECT_EQ(test::fatal_stop_lines([] { return ggbcritk(50, 50, 0.1); }),
            Lines{" ERROR IN GGBCRITK, R,N:           50          50"});
}

TEST(MultipleGrubbsBeck, TiesAndShortSamples) {
  const test::ConsoleCapture console;
  const auto [klow, pvaluew] = mgbtp(joined(std::vector<double>(9, 137), {5}));
  EXPECT_EQ(klow, 1);
  // Nine equal peaks have no spread, so 5 is infinitely far below them and gets 0, while a peak
  // equal to those above it gets 1. The upper half is not tested.
  EXPECT_EQ(pvaluew, joined({0, 1, 1, 1, 1}, std::vector(5, no_p_value)));
  EXPECT_EQ(mgbtp(std::vector<double>{1, 50, 60, 70}).pvaluew,
            (std::vector{0.5, 0.5, no_p_value, no_p_value}));
  // Four values are too few for a p-value, and both tested ranks get 0.5. Rank 2 is reported first
  // because the test works outward from the middle.
  EXPECT_EQ(console.lines(), (Lines{"  INVALID INPUT DATA/GGBCRITP (N,R):            4           2",
                                    "  INVALID INPUT DATA/GGBCRITP (N,R):            4           1"}));
}

TEST(LowOutliers, EachMethodFindsItsThreshold) {
  struct Case {
    LowOutlierMethod asked;
    std::vector<double> peaks;
    LowOutlierMethod used;
    int nzero;
    int nlow;
    double threshold;
    const char* message;
  };
  const std::vector<double> zeros(7, 0);
  // The multiple test counts a zero as a low outlier and returns the smallest flow it keeps: {0,
  // 5, 6, 7, 8, 9} gives a count of 1 and a threshold of 5. The single test keeps 0 apart in
  // nzero, counts 3 and 150, and returns 150. With seven zeros among fifteen peaks the multiple
  // test gives way to the single one, so `used` differs from `asked`.
  const Case cases[] = {
      {none, joined(twenty_peaks, {0}), none, 1, 0, 1e-99, ""},
      {fixed, joined(twenty_peaks, {0}), fixed, 1, 3, 860, ""},
      {grubbs_beck, joined(twenty_peaks, {0, 3, 150}), grubbs_beck, 1, 2, 150, ""},
      {grubbs_beck, std::vector<double>(7, 137), grubbs_beck, 0, 0, 137, ""},
      {multiple_grubbs_beck, joined(twenty_peaks, {3, 150}), multiple_grubbs_beck, 0, 2, 720, ""},
      {multiple_grubbs_beck, twenty_peaks, multiple_grubbs_beck, 0, 0, 1e-99, ""},
      {multiple_grubbs_beck, joined(zeros, {5, 6, 7, 8, 9, 10, 11, 12}), grubbs_beck, 7, 7, 5,
       "too many zeros"},
      {multiple_grubbs_beck, {0, 5, 6, 7, 8, 9}, multiple_grubbs_beck, 1, 1, 5, "inadequate data"},
      {multiple_grubbs_beck, zeros, multiple_grubbs_beck, 7, 0, 1e-99, ""},
      // Half the logarithm of 0.01 would also catch 0.01 and 0.02.
      {multiple_grubbs_beck,
       {0, 0.01, 0.02, 0.2, 0.3, 0.4, 0.5},
       multiple_grubbs_beck,
       1,
       1,
       0.01,
       "INVALID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    const test::ConsoleCapture console;
    // The same fixed threshold is passed in every case, so the other methods must also be seen to
    // disregard it.
    const LowOutlierResult result =
        gbtest(gauged(c.peaks), {.gbtype = c.asked, .gbthrsh0 = std::log10(860)}).result;
    EXPECT_EQ(result.gbtype, c.used);
    EXPECT_EQ(result.nzero, c.nzero);
    ASSERT_EQ(result.passes.size(), 1U);
    EXPECT_EQ(result.passes[0].nlow, c.nlow);
    EXPECT_NEAR(result.passes[0].gbthresh, std::log10(c.threshold), 1e-14);
    // An empty message demands a silent console, not just the absence of a known text.
    EXPECT_TRUE(*c.message ? test::contains(console.text(), c.message) : console.text().empty());
  }
}

TEST(LowOutliers, RecodingReachesEveryTypeOfYearAndNeverInvertsAnInterval) {
  const Record record =
      gbtest(with_history(gauged({5, 1000}), 10, {}, 1), {.gbtype = fixed, .gbthrsh0 = 2}).observations;
  // Row 0 is the gauged flow of 5 and row 2 the historical year below 10. Both become the interval
  // from −6 to the threshold 2, whereas 1000 keeps its value and only has its lower threshold
  // raised.
  for (const int i : {0, 2})
    EXPECT_EQ(std::tuple(record[i].ql, record[i].qu, record[i].tl), std::tuple(-6, 2, 2));
  EXPECT_EQ(std::tuple(record[1].ql, record[1].qu, record[1].tl), std::tuple(3, 3, 2));

  // A threshold of −8 lies under the usual lower end of −6, so the lower end has to move down with
  // it.
  const Observation tiny = gbtest(gauged({0}), {.gbtype = fixed, .gbthrsh0 = -8}).observations[0];
  EXPECT_LT(tiny.ql, tiny.qu);
}

TEST(LowOutliers, TheIteratedTestPeelsThemOffAndGivesUpAfterTenPasses) {
  const auto passes =
      gbtest(gauged(joined(twenty_peaks, {3, 150})), {.gbtype = iterated_grubbs_beck}).result.passes;
  // One pass each for 3 and 150 and a last one that finds nothing.
  ASSERT_GE(passes.size(), 3U);
  EXPECT_EQ(passes.back().nlow, 0);
  EXPECT_DOUBLE_EQ(passes.back().gbthresh, std::log10(720));

  // Each of these lies three times as far out as the one before.
  Record record = gauged(std::vector<double>(20, 1));
  // This adds 13 values, from −1e-5 to −5.3. Each pass removes the outermost and exposes the next,
  // so ten passes are not enough.
  for (double x = -1e-5; x > -10; x *= 3) record.push_back({x, x, log_zero, 20, ObservationType::systematic});
  EXPECT_EQ(test::fatal_stop_lines([&] { return gbtest(record, {.gbtype = iterated_grubbs_beck}); }).back(),
            "  User may want to specify threshold");
}

}  // namespace
}  // namespace vantorix::estimation
