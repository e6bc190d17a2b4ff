/*
 * Checks the central and noncentral t distribution and the beta distribution, partly against
 * tables and partly by having two routines agree. The routines print a line when they fail and
 * still return a number, so the tests watch both the value and the console.
 */
#include "estimation/probfun/student_t.hpp"

#include <gtest/gtest.h>

#include "estimation/probfun/beta.hpp"
#include "estimation/reference_values.hpp"
#include "support/console_capture.hpp"
#include "support/reference_tables.hpp"

namespace vantorix::estimation {
namespace {

using test::Error;
using test::expect_table;

TEST(NoncentralT, SeriesAndQuadratureMatchTheIntegral) {
  const test::ConsoleCapture console;
  // Both rest on normal functions of seven digits.
  expect_table("series", reference::noncentral_t, fp_tnc_cdf, Error::absolute, 1e-7);
  expect_table("quadrature", reference::noncentral_t, fp_noncentral_t_cdf, Error::absolute, 1e-7);
  // This is Φ(1/2), less about 0.13/df.
  for (const double df : {1.5e6, 1e17, 1e308})
    EXPECT_NEAR(fp_noncentral_t_cdf(1, df, 0.5), 0.69146246, 2e-7) << df;
}

TEST(NoncentralT, QuantilesAreFoundFarBeyondTen) {
  const test::ConsoleCapture console;
  // A noncentrality of zero turns the noncentral distribution into Student's, whose quantiles are
  // tabulated.
  const auto central = [](double p, double nu) { return fp_tnc_icdf(p, nu, 0); };
  // The series is good to 3e-8, which a tail of 0.001 magnifies.
  expect_table("by_search", reference::student_quantiles, central, Error::relative, 1e-5);
  expect_table("by_driver", reference::student_quantiles, fp_t_icdf, Error::relative, 1e-7);
  EXPECT_NEAR(central(0.5, 7), 0, 1e-7);
  // With infinite degrees of freedom t is the normal distribution, hence its familiar 0.975
  // quantile.
  EXPECT_NEAR(central(0.975, INFINITY), 1.959963985, 1e-6);
  EXPECT_NEAR(fp_tnc_icdf_old(0.9, 30, 2), fp_tnc_icdf(0.9, 30, 2), 1e-5);
  // With one degree of freedom the distribution is Cauchy's: 1/2 + atan(1)/π = 0.75.
  EXPECT_NEAR(fp_t_cdf(1, 1), 0.75, 1e-14);
  // None of the searches above may have printed a complaint on its way to the answer.
  EXPECT_EQ(console.text(), "");
}

TEST(Beta, PowersAreACaseOfIt) {
  // For the parameters 3 and 1 the distribution function is x³, so 0.5 gives 0.125 and the
  // quantile leads back.
  EXPECT_NEAR(fp_b_cdf(0.5, 3, 1), 0.125, 1e-15);
  EXPECT_NEAR(fp_b_icdf(0.125, 3, 1), 0.5, 1e-8);
}

TEST(Wrappers, ReportAFailureAndGoOn) {
  // An action that prints nothing gives an empty string here, so that the comparison fails instead
  // of back() reading an empty vector. The action itself checks the value returned, and the caller
  // checks the line printed.
  const auto last_line = [](auto action) {
    const test::Lines lines = test::printed_by(action);
    return lines.empty() ? "" : lines.back();
  };
  EXPECT_EQ(last_line([] { EXPECT_EQ(fp_b_icdf(0.5, 0, 1), 0); }), "  ERROR IN CDFBET/FP_B_ICDF          -6");
  EXPECT_EQ(last_line([] { EXPECT_EQ(fp_b_cdf(0.5, 1, 0), 0); }), "  ERROR IN CDFBET/FP_B_CDF          -7");
  EXPECT_EQ(last_line([] { EXPECT_EQ(fp_t_icdf(0.5, -1), 0); }), "  ERROR IN CDFT/FP_T_CDF2          -5");
  // The ends 0 and 1 are refused just as the impossible probability 2 is.
  for (const double p : {0, 1, 2}) {
    EXPECT_TRUE(last_line([&] { EXPECT_EQ(fp_tnc_icdf(p, 5, 0), 0); }).starts_with(" ERROR IN FP_TNC_ICDF"))
        << p;
  }
  // The series underflows here; the true value is 0.441.
  EXPECT_TRUE(last_line([] {
                EXPECT_NEAR(fp_tnc_cdf(40, 10, 40), 0.441, 0.02);
              }).starts_with(" TROUBLE IN FP_TNC_CDF:TP,NU,DELTA"));
}

}  // namespace
}  // namespace vantorix::estimation
