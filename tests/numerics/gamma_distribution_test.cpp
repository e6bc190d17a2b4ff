/*
 * Checks the gamma distribution function and its inverse in double precision, their chi-square
 * forms, and a separate single-precision pair. Values are compared with reference tables or simple
 * closed forms, and quantiles are also put back into the distribution function. Bad arguments and
 * exhausted iterations print a report and return a fixed or partial value, so the tests pin the
 * console text along with the result.
 */
#include "numerics/gamma_distribution.hpp"

#include "numerics/checks.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/reference_values.hpp"
#include "numerics/single_precision_gamma.hpp"

namespace vantorix::numerics {
namespace {

TEST(GammaDistribution, HasTheAccuracyOfItsLogGammaAndOfItsNormalApproximation) {
  const auto& table = reference::gamma_small_shapes;
  expect_table("dgamdf", table, dgamdf, Error::relative, 3e-10);
  // gammp takes the shape first, unlike dgamdf and the table, so the arguments are swapped.
  expect_table(
      "gammp", table, [](double x, double a) { return gammp(a, x); }, Error::relative, 3e-10);
  expect_table("dgamdf_large", reference::gamma_large_shapes, dgamdf, Error::absolute, 1e-7);
  // Chi-square with two degrees of freedom is exponential with mean 2, which gives 1 - exp(-3/2).
  EXPECT_NEAR(dchidf(3, 2), 1 - std::exp(-1.5), 3e-10);
}

TEST(GammaDistribution, EdgesAreSilentAndANanLeavesNoTrace) {
  const test::ConsoleCapture console;
  EXPECT_EQ(dgamdf(-1, 2), 0);
  // Far out the function becomes exactly 1. For the shape 0.04 this happens between 4.03 and 4.05,
  // about 0.04 + 20·0.2, or twenty standard deviations above the mean.
  EXPECT_LT(dgamdf(4.03, 0.04), 1);
  EXPECT_EQ(dgamdf(4.05, 0.04), 1);
  EXPECT_TRUE(std::isnan(dgamdf(NAN, 2e6)));
  // An ordinary call after one with NaN must not be affected by it.
  EXPECT_NEAR(dgamdf(1, 1), 1 - std::exp(-1), 3e-10);
  EXPECT_TRUE(std::isnan(dgamdf(1, NAN)));
  EXPECT_NEAR(dgamdf(2e6, 2e6), 0.5, 1e-3);
  EXPECT_EQ(console.text(), "");
}

TEST(GammaDistribution, ReportsBadArgumentsAndExhaustedIterations) {
  const test::ConsoleCapture console;
  EXPECT_EQ(dgamdf(5, 0), 1);
  EXPECT_EQ(gammp(1, -1), 0);
  EXPECT_EQ(gammp(1, 22), 1);
  EXPECT_EQ(gser(1, -1, 0), 0);
  // The true value is just above one half. The series runs out of its 10000 terms here and returns
  // the partial sum, which is too low.
  EXPECT_LT(gammp(1e9, 1e9), 0.5);
  EXPECT_TRUE(std::isnan(gcf(1, NAN, 0)));
  // The lines follow the order of the calls above; the last two both belong to gcf.
  EXPECT_EQ(console.lines(),
            (Lines{" DGAMDF:  A =    0.0000000000000000     ", " GAMMP: X < 0",
                   " GAMMP: A    1.0000000000000000       X    22.000000000000000     ",
                   " GSER: X < 0  -1.0000000000000000       A   1.0000000000000000     ",
                   " GSER: A,X,ITMAX   1000000000.0000000        1000000000.0000000            10000",
                   " GCF: A,X,ITMAX   1.0000000000000000                            NaN      100000",
                   " A too large, ITMAX too small"}));
}

// A chi-square variable with 2a degrees of freedom is twice a gamma variable of shape a, hence the
// doubled argument and the halved result.
double quantile(double p, double shape) { return dchiin(p, 2 * shape) / 2; }

TEST(GammaQuantile, MeetsItsToleranceInProbability) {
  // 1e-9 of the probability is 5e-7 of the tail at 0.998, and at 1 - 1e-7 a hundredth of it.
  expect_table("dchiin", reference::gamma_quantile, quantile, Error::relative, 5e-7);
  expect_table("dchiin_far", reference::gamma_far_quantile, quantile, Error::relative, 1e-3);
}

TEST(GammaQuantile, IsFoundForEveryShapeAndProbability) {
  for (double shape = 0.04; shape < 1e9; shape *= 1.7) {
    double below = 0;
    // Even steps in the logit reach both tails: p starts near 1.25e-9 and ends within about 4e-8
    // of 1.
    for (double logit = -20.5; logit < 18; logit += 0.7) {
      const double p = 1 / (1 + std::exp(-logit));
      const GammaQuantile found = mgaminv(shape, p);
      ASSERT_EQ(found.ier, 0) << shape << ' ' << p;
      // The quantile must grow strictly with p. Since `below` starts at zero for each shape, the
      // first one must also be positive.
      EXPECT_GT(found.xt, below) << shape << ' ' << p;
      below = found.xt;
      // Around the shape 1e6 the distribution function's own rounding exceeds the tolerance.
      if (const double reached = dgamdf(found.xt, shape); reached < 1) {
        // Quantiles at which the function already returns 1 are left out, as they say nothing
        // about p. The added epmach allows for rounding when p is close to 1.
        EXPECT_NEAR(reached, p, (shape < 1e4 ? 1e-9 : 1e-8) * p + epmach) << shape;
      }
    }
  }
  // For tiny shapes the quantile behaves like p^(1/shape), here about 0.01^1000 = 1e-2000, which
  // no double can hold.
  EXPECT_LT(mgaminv(0.001, 0.01).xt, uflow);
}

TEST(GammaQuantile, EndsAndFailures) {
  // The quantile at probability 1 is infinite, and 1e99 stands for it.
  EXPECT_EQ(dchiin(0, 3), 0);
  EXPECT_EQ(dchiin(1, 3), 1e99);
  // A probability of 1e-10 is refused, and the huge number returned marks the failure; it is no
  // quantile.
  EXPECT_EQ(printed_by([] { EXPECT_DOUBLE_EQ(dchiin(1e-10, 3), 2e89); }),
            Lines{" ERROR IN MGAMINV: P =   1.00000000000000004E-010"});
  const test::ConsoleCapture console;
  for (const double shape : {0.0, infinity, not_a_number}) EXPECT_EQ(mgaminv(shape, 0.5).ier, 129);
  EXPECT_TRUE(std::isnan(dchiin(NAN, 3)));
  // Each of the three bad shapes and the NaN probability prints one line.
  EXPECT_EQ(console.lines().size(), 4U);
}

TEST(SinglePrecisionGamma, IsRightToSinglePrecisionAlsoWhereItsFactorsOverflow) {
  const auto narrowed = [](auto function) {
    // The tables hold doubles, so arguments are rounded to float before the call, as a caller's
    // would be.
    return [=](double x, double a) { return function(static_cast<float>(x), static_cast<float>(a)); };
  };
  expect_table("gamcdf", reference::gamma_single, narrowed(gamcdf), Error::relative, 7e-8);
  expect_table("gamppf", reference::gamma_single_quantile, narrowed(gamppf), Error::relative, 7e-8);
}

TEST(SinglePrecisionGamma, ReportsBadArguments) {
  const test::ConsoleCapture console;
  // A braced list is evaluated from left to right, so the reports below come in this order, two
  // lines for each call.
  for (const float result : {gamcdf(0, 2), gamcdf(1, -2), gamppf(1, 2), gamppf(0.5f, 0)})
    EXPECT_EQ(result, 0);
  const std::string value = " ***** THE VALUE OF THE ARGUMENT IS ";
  const std::string second = " ***** FATAL ERROR--THE SECOND INPUT ARGUMENT TO THE ";
  const std::string first = "--THE FIRST  INPUT ARGUMENT TO THE ";
  EXPECT_EQ(
      console.lines(),
      (Lines{" ***** NON-FATAL DIAGNOSTIC" + first + "GAMCDF SUBROUTINE IS NON-POSITIVE *****",
             value + " 0.00000000E+00 *****", second + "GAMCDF SUBROUTINE IS NON-POSITIVE *****",
             value + "-0.20000000E+01 *****",
             " ***** FATAL ERROR" + first + "GAMPPF SUBROUTINE IS OUTSIDE THE ALLOWABLE (0,1) INTERVAL *****",
             value + " 0.10000000E+01 *****", second + "GAMPPF SUBROUTINE IS NON-POSITIVE *****",
             value + " 0.00000000E+00 *****"}));
}

TEST(SinglePrecisionGamma, ReportsASeriesThatIsTooLong) {
  const test::ConsoleCapture console;
  // At 20000 the fallback 1 is also the right value for shape 2. The fallback 0 on the next line
  // is only a sign of failure, as the median for shape 1e6 lies near 1e6.
  EXPECT_EQ(gamcdf(20000, 2), 1);
  EXPECT_EQ(gamppf(0.5f, 1e6f), 0);
  const std::string start = " *****ERROR IN INTERNAL OPERATIONS IN THE ";
  const std::string end = " SUBROUTINE--THE NUMBER OF ITERATIONS EXCEEDS   10000";
  EXPECT_EQ(console.lines(),
            (Lines{start + "GAMCDF" + end, "      THE INPUT VALUE OF X     IS  0.20000000E+05",
                   "      THE INPUT VALUE OF GAMMA IS  0.20000000E+01",
                   "      THE OUTPUT VALUE OF CDF HAS BEEN SET TO 1.0", start + "GAMPPF" + end,
                   "      THE INPUT VALUE OF P     IS  0.50000000E+00",
                   "      THE INPUT VALUE OF GAMMA IS  0.10000000E+07",
                   "      THE OUTPUT VALUE OF PPF HAS BEEN SET TO 0.0"}));
}

}  // namespace
}  // namespace vantorix::numerics
