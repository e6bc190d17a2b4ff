#include "numerics/normal_distribution.hpp"

#include "numerics/checks.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/normal_tails.hpp"
#include "numerics/reference_values.hpp"

namespace vantorix::numerics {
namespace {

TEST(NormalDistribution, HasTheAccuracyOfItsFit) {
  // The fit is good to 1.2e-7 of the tail, and rounding its coefficients adds a little.
  expect_table("erfcc", reference::erfc, erfcc, Error::relative, 2e-7);
  expect_table("dnordf", reference::normal, dnordf, Error::absolute, 1e-7);
  EXPECT_NEAR(dnordf(0), 0.49999997, 5e-9);
  EXPECT_EQ(erfcc(15), 0);
  EXPECT_EQ(dnordf(-21.3), 0);
  EXPECT_EQ(dnordf(infinity), 1);
  EXPECT_TRUE(std::isnan(dnordf(NAN)));
}

TEST(NormalDistribution, QuantilesHaveSinglePrecisionAlsoWhereItWouldRoundThemAway) {
  const test::ConsoleCapture console;
  // Four roundings to single precision.
  expect_table("dnorin", reference::normal_quantile, dnorin, Error::mixed, 3e-7);
  EXPECT_EQ(dnorin(0.5), 0);
  EXPECT_EQ(dnorin(0.975), 1.9599645f);
  // The approximation is fitted down to 1e-20 and drifts slowly beyond.
  EXPECT_NEAR(dnorin(1e-50), -14.93334, 1e-4);
  EXPECT_EQ(console.text(), "");
}

TEST(NormalDistribution, ABadProbabilityIsReportedAndGivesNoFiniteQuantile) {
  EXPECT_EQ(printed_by([] { EXPECT_EQ(dnorin(1), infinity); }),
            (Lines{" ***** FATAL ERROR--THE FIRST  INPUT ARGUMENT TO THE NORPPF SUBROUTINE IS OUTSIDE THE "
                   "ALLOWABLE (0,1) INTERVAL *****",
                   " ***** THE VALUE OF THE ARGUMENT IS  0.10000000E+01 *****"}));
  const test::ConsoleCapture console;
  EXPECT_EQ(dnorin(0), -infinity);
  EXPECT_EQ(dnorin(-1e-60), -infinity);
  EXPECT_EQ(dnorin(1 + 1e-9), infinity);
  EXPECT_TRUE(std::isnan(dnorin(NAN)));
  EXPECT_EQ(console.lines().size(), 8U);
}

// The tolerances are the accuracies of the three approximations. Inside ±1.28 one of Hill's constants lacks
// a digit of Adams's, which costs `alnorm` three places there.
TEST(NormalTails, AgreeOnBothSidesOfTheirSwitches) {
  const auto& table = reference::normal;
  expect_table(
      "alnorm", table, [](double x) { return alnorm(x, false); }, Error::absolute, 2e-8);
  expect_table(
      "alnorm_upper", table, [](double x) { return alnorm(-x, true); }, Error::absolute, 2e-8);
  expect_table(
      "normp", table, [](double x) { return normp(x).p; }, Error::absolute, 1e-15);
  expect_table(
      "nprob", table, [](double x) { return nprob(-x).q; }, Error::absolute, 2e-11);
  const auto& tail = reference::normal_tail;
  expect_table(
      "alnorm_tail", tail, [](double x) { return alnorm(x, true); }, Error::relative, 1e-9);
  expect_table(
      "normp_tail", tail, [](double x) { return normp(x).q; }, Error::relative, 1e-8);
  EXPECT_NEAR(normp(1).pdf, 0.24197072451914337, 1e-15);
  EXPECT_NEAR(nprob(-1).pdf, 0.24197072451914337, 2e-11);
}

TEST(NormalTails, AreCutOffFarOut) {
  EXPECT_EQ(alnorm(7.01, false), 1);
  EXPECT_EQ(alnorm(18.67, true), 0);
  EXPECT_GT(normp(-36.9).p, 0);
  EXPECT_GT(nprob(-12.69).p, 0);
  for (const NormalAreas& areas : {normp(37.1), nprob(12.71)}) {
    EXPECT_EQ((std::array{areas.p, areas.q, areas.pdf}), (std::array{1.0, 0.0, 0.0}));
  }
}

}  // namespace
}  // namespace vantorix::numerics
