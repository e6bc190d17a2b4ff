/*
 * Compares the moments of large samples with those of their distributions, and checks how seeds
 * steer the sequence. The uniform, normal and gamma routines draw from one shared sequence, so the
 * fixture resets it before each test. A seed passed in `iseed` restarts that sequence and is then
 * replaced by -1, with which later calls carry on. The separate uniform generator at the end is
 * seeded by a call of its own.
 */
#include "numerics/random_deviates.hpp"

#include "numerics/checks.hpp"
#include "numerics/uniform_generator.hpp"

namespace vantorix::numerics {
namespace {

constexpr int sample_size = 100000;

class RandomDeviates : public testing::Test {
  void SetUp() override { reset_random_deviates(); }
};

/// The sample's mean and variance must lie within four standard errors of the distribution's.
void expect_moments(const std::vector<float>& sample, double mean, double variance, double excess_kurtosis) {
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_EQ(sample.size(), std::size_t{sample_size});
  double sum = 0;
  double squares = 0;
  for (const float x : sample) {
    sum += x - mean;
    squares += (x - mean) * (x - mean);
  }
  // For the uniform distribution this allows 4 * sqrt(1/12 / 100000), about 0.0037.
  EXPECT_NEAR(sum / sample_size, 0, 4 * std::sqrt(variance / sample_size)) << mean;
  // The variance of a sample variance depends on the fourth moment. An excess kurtosis of -1.2
  // allows 4 * sqrt(0.8 / 100000), about 1.1 percent, and a normal sample 1.8 percent.
  EXPECT_NEAR(squares / sample_size, variance, 4 * variance * std::sqrt((2 + excess_kurtosis) / sample_size));
}

TEST_F(RandomDeviates, FitTheirDistributions) {
  int iseed = 12345;
  expect_moments(uniran(sample_size, iseed), 0.5, 1.0 / 12, -1.2);
  expect_moments(norran(sample_size, iseed), 0, 1, 0);
  // A gamma deviate of unit scale has its shape as mean and as variance, and an excess kurtosis of
  // 6 / shape. The first shape lies just above 1/3, at and below which `gamran` refuses.
  for (const float shape : {0.3333334f, 0.5f, 3.0f, 150.0f, 1e4f, 1e7f}) {
    expect_moments(gamran(sample_size, shape, iseed), shape, shape, 6 / shape);
  }
}

TEST_F(RandomDeviates, AZeroUniformIsDrawnAgain) {
  int iseed = 0;
  // Makes sure that the sequence really holds a 0 here; without one the moments below would prove
  // nothing. The logarithm of a 0 would give an infinite normal deviate.
  ASSERT_EQ(uniran(sample_size, iseed)[14790], 0);
  reset_random_deviates();
  expect_moments(norran(sample_size, iseed), 0, 1, 0);
}

TEST_F(RandomDeviates, TheSequenceContinuesUntilASeedRestartsIt) {
  int iseed = 0;
  // The difference 10646 - 16499 = -5853 is negative, so 32767 is added, giving 26914 / 32767 or
  // about 0.8214.
  EXPECT_FLOAT_EQ(uniran(1, iseed)[0], (10646 - 16499 + 32767) / 32767.0f);
  EXPECT_EQ(iseed, -1);
  // The seed 2 counts as 1, so the table holds the powers of 9069 modulo 2^31.
  iseed = 2;
  const std::vector<float> six = uniran(6, iseed);
  EXPECT_FLOAT_EQ(six[0], 0.099925108f);
  iseed = 1;
  EXPECT_EQ(uniran(3, iseed), std::vector(six.begin(), six.begin() + 3));
  // No seed is set in between: `iseed` is -1 after the previous call, so the second half of the
  // six follows.
  EXPECT_EQ(uniran(3, iseed), std::vector(six.begin() + 3, six.end()));

  rnset(1);
  // The Box-Muller formula, with the radius from the first uniform and the angle from the third.
  // The radius is sqrt(-2 ln 0.0999), about 2.146.
  EXPECT_NEAR(drnorms(), std::sqrt(-2 * std::log(six[0])) * std::cos(6.2831853 * six[2]), 1e-6);
  iseed = 7;
  const std::vector<float> gammas = gamran(3, 2.5f, iseed);
  rnset(7);
  // Equality is exact, so `drngam` returns the single-precision deviates merely widened.
  EXPECT_EQ(drngam(3, 2.5), std::vector<double>(gammas.begin(), gammas.end()));
}

TEST_F(RandomDeviates, BadArgumentsAreReportedAndGiveNothing) {
  const test::ConsoleCapture console;
  int iseed = 1;
  // A braced list is evaluated from left to right, which fixes the order of the reports compared
  // below.
  for (const auto& none : {uniran(0, iseed), norran(-1, iseed), gamran(0, 1, iseed), gamran(1, NAN, iseed)}) {
    EXPECT_TRUE(none.empty());
  }
  // Unlike `gamran`, this returns an element for a refused shape, and that element is NaN.
  EXPECT_TRUE(std::isnan(drngam(1, 0.25).at(0)));
  const std::string value = " ***** THE VALUE OF THE ARGUMENT IS ";
  const std::string first = " ***** FATAL ERROR--THE FIRST  INPUT ARGUMENT TO THE ";
  const std::string shape = " ***** FATAL ERROR--THE SECOND INPUT ARGUMENT TO THE GAMRAN SUBROUTINE IS ";
  EXPECT_EQ(
      console.lines(),
      (Lines{" ", " ***** ERROR IN UNIRAN--", "       THE INPUT NUMBER OF OBSERVATIONS IS NON-POSITIVE.",
             "       N =        0", first + "NORRAN SUBROUTINE IS NON-POSITIVE *****",
             value + "      -1 *****", first + "GAMRAN SUBROUTINE IS NON-POSITIVE *****",
             value + "       0 *****", shape + "NON-POSITIVE *****", value + "            NaN *****",
             shape + "SMALLER THAN OR EQUAL TO 0.33333333 *****",
             "                    (ALGORITHMIC RESTIRCTION)", value + " 0.25000000E+00 *****"}));
  // An infinite shape is not refused but gives an infinite deviate.
  EXPECT_EQ(gamran(1, INFINITY, iseed), std::vector{INFINITY});
}

TEST(UniformGenerator, FitsItsDistributionAndRestartsWithASeed) {
  const auto sample = [](int seed) {
    seed_uniform(seed);
    std::vector<float> values(sample_size);
    std::ranges::generate(values, next_uniform);
    return values;
  };
  const std::vector<float> values = sample(42);
  expect_moments(values, 0.5, 1.0 / 12, -1.2);
  // The interval is half open: 0 may occur and 1 may not, also after rounding to single precision.
  EXPECT_TRUE(std::ranges::all_of(values, [](float u) { return u >= 0 && u < 1; }));
  EXPECT_EQ(sample(42), values);
  EXPECT_NE(sample(43), values);
}

}  // namespace
}  // namespace vantorix::numerics
