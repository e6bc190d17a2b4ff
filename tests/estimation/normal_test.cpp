/*
 * Compares the standard normal functions with the C library's error function, and the
 * location-scale forms and moments with known numbers. Tail values are compared as ratios, so that
 * the tiny probability below -30 is held to the same relative accuracy as one near the centre.
 */
#include "estimation/probfun/normal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vantorix::estimation {
namespace {

TEST(Normal, KernelFollowsTheErrorFunctionIntoBothTails) {
  for (const double x : {-30.0, -6.5, -6.25, -6.0, -1.0, 0.0, 2.0, 6.0, 6.1, 6.5, 9.0}) {
    // erfc keeps its relative accuracy where 1 - erf would cancel to nothing, so each tail is
    // computed from its own side.
    const double below = std::erfc(-x / std::numbers::sqrt2) / 2;
    const double above = std::erfc(x / std::numbers::sqrt2) / 2;
    const double density = std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi);
    const NormalValues got = sp_z(x);
    // The single-precision 1/√2 of the direct form costs x² · 7e-8 in the tails.
    constexpr double tolerance = 4e-6;
    EXPECT_NEAR(got.f / density, 1, 1e-7) << x;
    EXPECT_NEAR(fp_z_cdf(x) / below, 1, tolerance) << x;
    EXPECT_NEAR(got.logphi, std::log(below), tolerance) << x;
    EXPECT_NEAR(got.a * below / density, 1, tolerance) << x;
    EXPECT_NEAR(got.g * above / density, 1, tolerance) << x;
  }
  const auto [f, phi, logphi, a, g] = sp_z(NAN);
  for (const double value : {f, phi, logphi, a, g}) EXPECT_TRUE(std::isnan(value));
}

TEST(Normal, LocationScaleAndMoments) {
  EXPECT_EQ(fp_n2_pdf(3, {3, 2}), 0.3989422917366028 / 2);
  // The pair is mean and standard deviation: 5 is (5 - 3) / 2 = 1 deviation up, so the result is
  // Φ(1).
  EXPECT_NEAR(fp_n2_cdf(5, {3, 2}), 0.8413447461, 1e-7);
  EXPECT_NEAR(fp_n2_icdf(0.975, {3, 2}), 3 + 2 * 1.959963985, 2e-6);
  EXPECT_EQ(fp_z_mom(11), 0);
  // Even moments are double factorials, 11·9·7·5·3·1 = 10395 for order 12, and odd ones vanish.
  EXPECT_EQ(fp_z_mom(12), 10395);
}

}  // namespace
}  // namespace vantorix::estimation
