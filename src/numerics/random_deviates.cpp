/*
 * Draws uniform, normal and gamma deviates from one generator held in a function-local static.
 * Every draw passes through `draw_uniform`, which restarts the generator when it is given a
 * positive seed. Normal deviates are made from uniform ones, and gamma deviates from both by
 * rejection, so a call of any kind advances the sequence for all the others. `drngam` and
 * `drnorms` use the seed stored beside the generator instead of one from the caller.
 */
#include "numerics/random_deviates.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "numerics/argument_messages.hpp"
#include "numerics/machine_constants.hpp"
#include "runtime/console.hpp"

namespace vantorix::numerics {
namespace {

/// Each number is the difference of the 5th and the 17th before it.
class LaggedGenerator {
 public:
  LaggedGenerator() = default;

  /// Fills the table from a multiplicative sequence, which needs an odd start.
  explicit LaggedGenerator(int seed) : m1_(std::numeric_limits<int>::max()) {
    // An odd start times an odd factor stays odd modulo 2³¹, so no entry becomes 0. An even seed
    // is lowered by one, so seeds 3 and 4 give the same sequence.
    std::int64_t k = seed % 2 == 0 ? seed - 1 : seed;
    for (int& entry : m_) {
      // The product and `m1_` + 1 both exceed the range of int, hence the 64-bit arithmetic.
      k = k * 9069 % (std::int64_t{m1_} + 1);
      entry = static_cast<int>(k);
    }
  }

  float next() {
    int k = m_[i_] - m_[j_];
    // Adding `m1_` brings a negative difference back into 0 to `m1_`. The first unseeded draw is
    // 10646 - 16499 = -5853, which becomes 26914 and gives about 0.821.
    if (k < 0) k += m1_;
    m_[j_] = k;
    // The new number has replaced the oldest one. Both positions step down together and wrap from
    // 0 to 16, which keeps their distance and so the two lags.
    for (std::size_t* position : {&i_, &j_}) *position = (*position == 0 ? m_.size() : *position) - 1;
    return static_cast<float>(static_cast<double>(k) / m1_);
  }

 private:
  std::array<int, 17> m_{30788, 23052, 2053,  19346, 10646, 19427, 23975, 19049, 10949,
                         19693, 29746, 26748, 2796,  23890, 29168, 31924, 16499};
  int m1_ = 32767;
  std::size_t i_ = 4;
  std::size_t j_ = 16;
};

struct RandomState {
  LaggedGenerator generator;
  int iseed = 0;
};

RandomState& state() {
  static RandomState the_state;
  return the_state;
}

float draw_uniform(int& iseed) {
  if (iseed > 0) state().generator = LaggedGenerator(iseed);
  // Without this, a loop over one seed would restart the generator at each draw and repeat the
  // same number.
  iseed = -1;
  return state().generator.next();
}

bool accept_gamran_shape(float gamma) {
  if (!accept_positive("GAMRAN", Argument::second, gamma)) return false;
  if (gamma > 0.33333334f) return true;
  print_bad_argument("GAMRAN", Argument::second, "SMALLER THAN OR EQUAL TO 0.33333333");
  runtime::console().write("(20X,'(ALGORITHMIC RESTIRCTION)')");
  print_argument_value(gamma);
  return false;
}

/// Greenwood's rejection method. Its constants are single precision on purpose.
float draw_gamma(float gamma, int& iseed) {
  const float a1 = 1 / (9 * gamma);
  const float b1 = std::sqrt(a1);
  const auto wilson_hilferty = [&](double xn) {
    const double root = 1.0 - a1 + b1 * xn;
    return static_cast<float>(gamma * root * root * root);
  };
  // The logarithm of the wanted density over the normal one. For large shapes its terms are huge and cancel.
  const auto log_ratio = [&](double xn, double xg) {
    return (gamma - double{0.3333333f}) * std::log(xg) - xg + 0.5 * xn * xn;
  };
  // The slope of `log_ratio` is zero at this point, and its value there serves as the bound for
  // the rejection.
  const float xn0 = b1 - std::numbers::sqrt3_v<float>;
  // As b1² equals a1, the cube root here is 1 - √3·b1, which is positive just when the shape
  // exceeds 1/3. The floor keeps rounding near that limit from handing the logarithm a zero or
  // negative number.
  const float xg0 = std::max(wilson_hilferty(xn0), std::numeric_limits<float>::min());
  const double peak = log_ratio(xn0, xg0);
  while (true) {
    const float xn = norran(1, iseed).front();
    const float xg = wilson_hilferty(xn);
    // The sign is tested first because the logarithm of a negative `xg` is NaN, and a comparison
    // with NaN would count as acceptance.
    const bool rejected = xg < 0 || std::log(double{draw_uniform(iseed)}) > log_ratio(xn, xg) - peak;
    if (!rejected) return xg;
  }
}

}  // namespace

std::vector<float> uniran(int n, int& iseed) {
  if (n <= 0) {
    runtime::console().write(
        "(' '/' ***** ERROR IN UNIRAN--'/7X,'THE INPUT NUMBER OF OBSERVATIONS IS NON-POSITIVE.'/7X,'N = "
        "',I8)",
        n);
    return {};
  }
  std::vector<float> x(n);
  for (float& deviate : x) deviate = draw_uniform(iseed);
  return x;
}

std::vector<float> norran(int n, int& iseed) {
  if (!accept_positive("NORRAN", Argument::first, n)) return {};
  std::vector<float> x = uniran(n, iseed);
  // The spare angle is drawn even when `n` is even, so a call uses n + 2 uniforms plus any redrawn
  // zeros. With n = 3 the last deviate pairs x[2] with the spare.
  const float spare = uniran(2, iseed).back();
  for (std::size_t k = 0; k < x.size(); k += 2) {
    const bool paired = k + 1 < x.size();
    // A zero is redrawn, as its logarithm would make the radius infinite.
    float u1 = x[k];
    while (u1 == 0) u1 = draw_uniform(iseed);
    const float r = std::sqrt(-2 * std::log(u1));
    const float angle = 2 * std::numbers::pi_v<float> * (paired ? x[k + 1] : spare);
    x[k] = r * std::cos(angle);
    if (paired) x[k + 1] = r * std::sin(angle);
  }
  return x;
}

std::vector<float> gamran(int n, float gamma, int& iseed) {
  if (!accept_positive("GAMRAN", Argument::first, n) || !accept_gamran_shape(gamma)) return {};
  std::vector<float> x(n);
  for (float& deviate : x) deviate = draw_gamma(gamma, iseed);
  return x;
}

void rnset(int iseed2) { state().iseed = iseed2; }

std::vector<double> drngam(int n, double alpha) {
  std::vector<double> x(std::max(n, 0));
  for (double& deviate : x) {
    // If the shared seed is positive, the first draw restarts the generator and leaves -1, so the
    // later deviates continue the sequence.
    const std::vector<float> drawn = gamran(1, static_cast<float>(alpha), state().iseed);
    deviate = drawn.empty() ? not_a_number : drawn.front();
  }
  return x;
}

double drnorms() { return norran(1, state().iseed).front(); }

void reset_random_deviates() { state() = {}; }

}  // namespace vantorix::numerics
