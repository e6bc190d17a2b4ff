/*
 * Tests the gamma and Pearson type III functions from the density up to second derivatives of the
 * log probability. Where the shape is 1 the distribution is exponential and the answers follow by
 * hand; elsewhere reference tables, difference quotients or a second routine serve as the check.
 * Both signs of the scale are used, because a negative beta mirrors the distribution and swaps its
 * tails. Parameters are given as location, shape and scale.
 */
#include <gtest/gtest.h>

#include "estimation/probfun/gamma.hpp"
#include "estimation/probfun/gamma_hessians.hpp"
#include "estimation/probfun/moment_derivatives.hpp"
#include "estimation/probfun/shape_derivatives.hpp"
#include "estimation/probfun/truncated_gamma.hpp"
#include "estimation/reference_values.hpp"
#include "numerics/matrix_algebra.hpp"
#include "support/console_capture.hpp"
#include "support/reference_tables.hpp"

namespace vantorix::estimation {
namespace {

using test::Error;
using test::expect_table;

TEST(Gamma, ShapeOneIsTheExponentialDistributionOfEitherSign) {
  const double tail = std::exp(-1.5);
  for (const double sign : {1, -1}) {
    const Parameters parms{1, 1, 2 * sign};
    // Either sign puts x at (x − 1) / beta = 1.5. With a negative scale, values below x are those
    // beyond 1.5 in the exponential variable, so the probability is the tail, 0.223, and not
    // 0.777.
    const double x = 1 + 3 * sign;
    const double p = sign > 0 ? 1 - tail : tail;
    EXPECT_NEAR(fp_g3_pdf(x, parms), tail / 2, 1e-15);
    EXPECT_NEAR(fp_g3_cdf(x, parms), p, 1e-9);
    EXPECT_NEAR(fp_g3_icdf(p, parms), x, 1e-7);
  }
  // Divided by the expected value, about 1e-52, since an absolute tolerance would accept zero.
  EXPECT_NEAR(fp_g1_pdf(120, 1) / std::exp(-120), 1, 1e-9);
  // Probabilities near 0, at 1 and above 1 give fixed values in place of a search for the root.
  EXPECT_EQ(fp_g1_icdf(9e-10, 2), 0);
  EXPECT_EQ(fp_g1_icdf(1, 2), 5e98);
  EXPECT_EQ(fp_g1_icdf(1.1, 2), 9e99);
}

TEST(Gamma, AScaleOfZeroIsAPointMass) {
  const test::ConsoleCapture console;
  const Parameters point{3, 2, 0};
  // The point itself does not yet count as below, so the distribution function is 0 at 3 and 1
  // just above it.
  EXPECT_EQ(fp_g3_cdf(3, point), 0);
  EXPECT_EQ(fp_g3_cdf(3.1, point), 1);
  EXPECT_EQ(fp_g3_icdf(0.3, point), 3);
  EXPECT_EQ(fp_g3_mom_trc(point, 0, 5, 2), 9);
  EXPECT_EQ(fp_g2_mom_trc({2, 0}, -1, 1, 2), 0);
  EXPECT_EQ(console.lines(), test::Lines(3, "  INVALID PARAMETERS;  BETA = 0"));
}

TEST(TruncatedGamma, MatchesTheExponentialDistributionInsideItsInterval) {
  // The mean of the first `width` of an exponential variable; beyond any point the variable starts afresh.
  const auto head = [](double width) { return 1 - width / std::expm1(width); };
  // For {1, 1, 2} above 5 the variable is 5 plus an exponential of mean 2: mean 7, variance 4,
  // second moment 53. From 900 to 950 the probability underflows, and the result is the nearer
  // bound. The last case is taken about −3, where the square of twice an exponential averages 4 ·
  // 2 = 8.
  const std::pair<double, double> cases[] = {
      {fp_g1_mom_tra(1, 2, 1), head(2)},
      {fp_g1_mom_tra(1, -1, 1), 0},
      {fp_g1_mom_trb(1, 150, 2), 150 * 150 + 2 * 150 + 2},
      {fp_g1_mom_trc(1, -5, 2, 1), head(2)},
      {fp_g1_mom_trc(1, 20.9, 21.1, 1), 20.9 + head(0.2)},
      {fp_g1_mom_trc(1, 1, 1 + 1e-14, 1), 1},
      {fp_g1_mom_trc(1, 900, 950, 1), 900},
      {fp_g2_mom_tra({1, -2}, -4, 1), -6},
      {fp_g2_mom_trb({1, -2}, -4, 1), -2 * head(2)},
      {fp_g2_mom_trb({1, 2}, 4, 1), 6},
      {fp_g3_mom_tra({1, 1, 2}, 5, 1), 1 + 2 * head(2)},
      {fp_g3_mom_trb({1, 1, 2}, 5, 2), 7 * 7 + 4},
      {fp_g3_mom_trco({1, 1, -2}, -3, -1e19, -3, 2), 8},
  };
  for (const auto& [got, want] : cases) EXPECT_NEAR(got, want, 1e-11 * std::max(1.0, std::abs(want)));

  // Expanded about a bound 1800 standard deviations away, these would cancel to noise.
  const auto moment = [](double g, double tl, double tu, double k) {
    return fp_g3_mom_trc(m2p({0.1, 0.25, g}), tl, tu, static_cast<int>(k));
  };
  expect_table("pearson", reference::exact_moments, moment, Error::mixed, 1e-10);
  // And these, next to the bound, if expanded about the mean. The values are from 30-digit arithmetic.
  EXPECT_NEAR(fp_g3_mom_tra({0, 1, 1}, 1e-6, 3) / 2.49999925e-19, 1, 1e-10);
  EXPECT_NEAR(fp_g3_mom_trc({0, 0.2, 5}, 0.002, 0.003, 6) / 2.77455877973e-16, 1, 1e-10);
}

TEST(ShapeDerivatives, MatchIntegralsWhereATermCrossesZeroAndAtLargeShapes) {
  // The series stops at 1e-11, and its terms fall slowly at large shapes.
  expect_table("ddgam", reference::gamma_by_shape, ddgam, Error::relative, 1e-8);
  // At shape 1 the point 11 is far enough out for the derivative to be returned as exactly zero.
  EXPECT_EQ(ddgam(1, 11), 0);
  EXPECT_NEAR(d_g1_inv(0.9, 3), (fp_g1_icdf(0.9, 3.01) - fp_g1_icdf(0.9, 2.99)) / 0.02, 1e-5);
}

TEST(ShapeDerivatives, WithoutConvergenceALineIsAwaitedBeforeTheStop) {
  const test::ConsoleCapture console("go on\n");
  // The first call uses up the single line of input and then stops. The second finds none left, so
  // it ends in a different exception.
  EXPECT_THROW(std::ignore = ddgam(NAN, 1), runtime::FatalStop);
  EXPECT_EQ(console.lines().front(), " SOMETHING BAD (DDGAM).....");
  EXPECT_THROW(std::ignore = ddgam(NAN, 1), runtime::RunError);
}

TEST(ShapeDerivatives, ExpectedMomentsAgreeWithTheStableFormAlsoInATail) {
  const std::tuple<Parameters, double, double> cases[] = {
      {{0, 1, 1}, 11, 1e19}, {{-1, 4, 0.5}, -1e19, 0.5}, {{2, 9, -0.2}, -0.3, 0.6}};
  for (const auto& [parms, tl, tu] : cases) {
    const ExpectedMoments expected = dexpect(parms, tl, tu);
    EXPECT_NEAR(expected.m3.r3, fp_g3_mom_trc(parms, tl, tu, 3), 1e-9);
    // dexpect differentiates by location, shape and scale, expmomderiv by mean, variance and skew.
    // Multiplying by dpdm applies the chain rule and makes the two comparable.
    const Matrix3 got = numerics::dmrrrr(expected.dm3, dpdm(parms));
    const Matrix3 want = expmomderiv(p2m(parms), tl, tu);
    for (int i = 0; i < 9; ++i) {
      EXPECT_NEAR(got(i / 3, i % 3), want(i / 3, i % 3), 1e-6 * std::max(1.0, std::abs(want(i / 3, i % 3))));
    }
  }
  // An interval of no width has zero derivatives and must not lead to a division by its zero
  // probability.
  EXPECT_EQ(dexpect({0, 1, 1}, 2, 2).dm3, Matrix3{});
}

TEST(GammaHessians, MatchDifferencesOfTheLogarithmForEitherSignOfTheScale) {
  const auto derivative = [](double x, double tau, double alpha, double beta, double i, double j) {
    const auto [grad, hess] = sp_g3_cdf_ln_hess(x, {tau, alpha, beta});
    // A negative j in the table selects element i of the gradient; otherwise i and j index the
    // Hessian.
    return j < 0 ? grad[static_cast<int>(i)] : hess(static_cast<int>(i), static_cast<int>(j));
  };
  // The quadrature is asked for 1e-5.
  expect_table("hessians", reference::log_cdf_derivatives, derivative, Error::mixed, 1e-5);
  EXPECT_NEAR(sp_g1_cdf_hess(2, 2.5).grad[1], ddgam(2.5, 2), 1e-5);
  // At shape 1 the derivative of ln(1 − e^−x) is 1 / (e^x − 1), or 0.157 at 2. Below the origin,
  // where the logarithm has no finite value, the gradient is zero.
  EXPECT_NEAR(sp_g1_cdf_ln_hess(2, 1).grad[0], 1 / std::expm1(2), 1e-12);
  EXPECT_EQ(sp_g1_cdf_ln_hess(-1, 2).grad, (std::array{0.0, 0.0}));
}

}  // namespace
}  // namespace vantorix::estimation
