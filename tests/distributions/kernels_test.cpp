/*
 * Tests the small numerical functions under the distributions: accuracy against stored values,
 * results at poles and outside the range of a double, machine constants, polynomial order and
 * error reports. The tests are independent of each other, and console output is captured only
 * where a message is part of the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "distributions/constants.hpp"
#include "distributions/kernel_values.hpp"
#include "distributions/polynomial.hpp"
#include "distributions/relative_error.hpp"
#include "distributions/small_shape_gamma.hpp"
#include "support/console_capture.hpp"

namespace vantorix::distributions {
namespace {

TEST(Kernels, MatchHighPrecisionValuesOnEveryBranch) {
  for (const auto& [call, function, points] : kernel_cases()) {
    // The approximations are designed for 14 digits; one is left for rounding.
    for (const auto& [x, value] : points)
      EXPECT_LE(relative_error(function(x), value), 1e-13) << call << " at " << x;
  }
}

TEST(Kernels, GiveZeroAtPolesAndWhereTheResultIsOutOfRange) {
  for (const double x : {0.0, -2.0, -3e9 - 0.5}) EXPECT_EQ(psi(x), 0) << x;
  // Zero marks a result that cannot be given: 0, -3 and -20 are poles, 1 / 1e-310 is too large for
  // a double, and so is gamma(172) = 171!, about 1.2e309.
  for (const double a : {0.0, -3.0, -20.0, 1e-310, 172.0, -180.5, 1000.0}) EXPECT_EQ(gamma(a), 0) << a;
  EXPECT_EQ(error_fc(0, 27), 0);
  EXPECT_EQ(rcomp(20, 0), 0);
  EXPECT_EQ(gam1(0), 0);
  EXPECT_EQ(gam1(1), 0);
  EXPECT_EQ(gamma_rat1(0.3, 0, 0, 1e-14).cum, 0);
  EXPECT_EQ(gamma_rat1(0, 1, 0, 1e-14).cum, 1);
}

TEST(Kernels, EsumJoinsItsArgumentsWhereXOutweighsMu) {
  // Taken apart, exp(-1000) would underflow to 0 and, in the next line, exp(1000) would overflow,
  // although both joined results are ordinary numbers.
  EXPECT_DOUBLE_EQ(esum(708, -1000), std::exp(-292.0));
  EXPECT_DOUBLE_EQ(esum(-708, 1000), std::exp(292.0));
  // Adding 1e-14 to 708 would lose it.
  EXPECT_DOUBLE_EQ(esum(708, -1e-14), std::exp(708.0) * (1 - 1e-14));
  EXPECT_DOUBLE_EQ(esum(5, 10), std::exp(15.0));
}

TEST(Kernels, MachineConstants) {
  // Both limits lie slightly inside the true ones: the logarithm of the largest double is about
  // 709.7827.
  EXPECT_DOUBLE_EQ(exparg(0), 709.7756150662599);
  EXPECT_DOUBLE_EQ(exparg(1), -708.3893345680835);
  EXPECT_EQ(ipmpar(3), 2147483647);
  // 0 and 11 are the nearest indices on either side of the legal ones.
  for (const int i : {0, 11}) {
    EXPECT_TRUE(test::contains(test::run_error_message([=] { return ipmpar(i); }), "imach")) << i;
  }
}

TEST(Kernels, PolynomialsStartAtTheConstantTerm) {
  EXPECT_EQ(eval_pol(std::array{7.0}, 3), 7);
  // 1 + 2 * 10 + 3 * 100 is 321; coefficients read in the opposite order would give 123.
  EXPECT_EQ(eval_pol(std::array{1.0, 2.0, 3.0}, 10), 321);
}

TEST(Kernels, AsymptoticSeriesReportArgumentsOutOfRange) {
  EXPECT_EQ(test::fatal_stop_lines([] { return dstrem(0); }),
            (test::Lines{" ", "DSTREM - Fatal error!", "  Zero or negative argument Z."}));
  const test::ConsoleCapture console;
  // ln Φ(-5) and ln Φ(-4.9), within the first term that the series omits.
  EXPECT_NEAR(dlanor(5), -15.0649983940, 6e-6);
  EXPECT_EQ(console.text(), "");
  // 5 is accepted silently, while 4.9 prints the message and still returns a usable value. The
  // empty text checked before shows that the message belongs to this call.
  EXPECT_NEAR(dlanor(4.9), -14.5511826894, 9e-6);
  EXPECT_EQ(console.lines(), (test::Lines{" ", "DLANOR - Fatal error!", "  The argument X is too small."}));
}

}  // namespace

}  // namespace vantorix::distributions
