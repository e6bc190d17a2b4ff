/*
 * Checks the conversions among moments, distribution parameters and moments about zero, and the
 * binomial helpers for shifting moments. One worked distribution is written in all three forms, so
 * each conversion is tested alone and not by a round trip that could hide matching errors.
 */
#include "estimation/probfun/moments.hpp"

#include <gtest/gtest.h>

#include "estimation/probfun/binomial.hpp"
#include "support/console_capture.hpp"

namespace vantorix::estimation {
namespace {

template <class Triple>
void expect_triple(const Triple& got, double first, double second, double third) {
  // Unpacking by position lets one helper serve all three types.
  const auto [a, b, c] = got;
  EXPECT_NEAR(a, first, 1e-10);
  EXPECT_NEAR(b, second, 1e-10);
  EXPECT_NEAR(c, third, 1e-10);
}

TEST(Conversions, AgreeWithAWorkedDistributionOfEitherSign) {
  for (const double sign : {1, -1}) {
    // The shape is 4 / 0.5² = 16, the scale 0.2 · 0.5 / 2 = 0.05 and the location 1 − 16 · 0.05 =
    // 0.2. The third raw moment is 1 + 3 · 0.04 + 0.5 · 0.2³ = 1.124.
    const Moments m{1, 0.04, 0.5 * sign};
    const Parameters p{1 - 0.8 * sign, 16, 0.05 * sign};
    const RawMoments raw{1, 1.04, 1.12 + 0.004 * sign};
    expect_triple(m2p(m), p.tau, p.alpha, p.beta);
    expect_triple(mn2p(raw), p.tau, p.alpha, p.beta);
    expect_triple(p2m(p), m.mean, m.variance, m.skew);
    expect_triple(mn2m(raw), m.mean, m.variance, m.skew);
    expect_triple(m2mn(m), raw.r1, raw.r2, raw.r3);
    expect_triple(p2mn(p), raw.r1, raw.r2, raw.r3);
  }
}

TEST(Binomial, CoefficientsAndTheirLimits) {
  EXPECT_EQ(choose(6, 2), 15);
  EXPECT_NEAR(choose(169, 2), 14196, 1e-9);
  EXPECT_NEAR(choose(170, 2), 14365, 1e-5);  // The logarithmic form has nine digits.
  // A coefficient this large is reported as −99 and does not stop the program, unlike k > n.
  EXPECT_EQ(choose(1000, 500), -99);
  EXPECT_EQ(test::fatal_stop_lines([] { return choose(5, 7); }),
            test::Lines{"  ERROR IN CHOOSE: (N,K)            5           7"});
  // The powers of 2 are the moments of a constant 2, and 1 + 3 · 2 = 7.
  EXPECT_EQ(transformed_moments(powers(2, 4), 1, 3), powers(7, 4));
}

}  // namespace
}  // namespace vantorix::estimation
