/*
 * Exercises the Pearson type III routines and the confidence limits, and prints the results
 * without judging them. `testroutines` first sends probabilities through `qp3` and back through
 * `pp3`, then compares censored moments over neighbouring quantiles with numerical integrals.
 * `testsub001` is independent of it and puts two routes to the same kind of limits side by side.
 */
#include "estimation/emafit/self_checks.hpp"

#include <algorithm>
#include <array>

#include "estimation/emafit/bulletin_limits.hpp"
#include "estimation/probfun/pearson3.hpp"
#include "numerics/quadrature.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

using runtime::console;

// The literals of these checks are single precision on purpose.
constexpr std::array<double, 15> gg{-3,    -2,    -1,   -0.5f, -0.1f, -0.07f, -0.01f, 0,
                                    0.01f, 0.07f, 0.1f, 0.5f,  1,     2,      3};
// These must ascend, because `testroutines` takes each neighbouring pair as the lower and upper
// end of an interval.
constexpr std::array<double, 12> pp{1e-7f, 0.001f, 0.01f, 0.05f, 0.1f,  0.25f,
                                    0.5f,  0.75f,  0.9f,  0.95f, 0.99f, 0.999f};

void write_table(const char* title, std::span<const double> values) {
  console().write_free(title);
  // Seven values go to a row with four decimals, so 1e-7 shows as zero.
  console().write_items("(7f8.4,/)", std::vector<runtime::Item>(values.begin(), values.end()));
}

void check_round_trip() {
  console().write_free("testing qP3,pP3");
  console().write("(6a14)", " g", " mu", " s^2", " pp", " p", " x");
  double largest = 0;
  for (const double skew : gg) {
    for (const double probability : pp) {
      // The two rounds use mean 0 with variance 1, then mean 1 with variance 2, so that shift and
      // scale are tested as well as shape.
      for (const double k : {0, 1}) {
        const Moments m{k, k + 1, skew};
        const double x = qp3(probability, m);
        const double p = pp3(x, m);
        const double error = std::abs(p - probability);
        largest = std::max(largest, error);
        // Only errors above this limit get a row, while `largest` follows them all.
        if (error > 1e-6f) {
          console().write("(4f14.4,3e14.5)", skew, m.mean, m.variance, probability, p, x, error);
        }
      }
    }
  }
  write_table(" probabilities tested:", pp);
  write_table(" skews tested:", gg);
  console().write_free(" maximum absolute error in probability:");
  console().write("(1f18.8/)", largest);
}

/// The moments between two quantiles by `mp3`, by quadrature, and the differences.
void check_interval(const Moments& m, double p_low, double p_high) {
  const double tl = qp3(p_low, m);
  const double tu = qp3(p_high, m);
  std::array<double, 4> integral{};
  // Order 0 must come first: it is the probability of the interval, by which the higher integrals
  // are divided to become conditional moments.
  for (int kk = 0; kk <= 3; ++kk) {
    const auto ftest01 = [&](double x) { return dp3(x, m) * power(x, kk); };
    const numerics::Integral found = numerics::dqag(ftest01, tl, tu, 1e-6, 1e-6, 2, 100000);
    if (found.ier != numerics::QuadratureCode::success) {
      // The code is only reported; the integral found is still used.
      console().write_free(" ier (dqag) = ", static_cast<int>(found.ier));
    }
    integral[kk] = kk == 0 ? found.result : found.result / integral[0];
  }
  const std::vector<double> e = mp3(tl, tu, m, 3);
  console().write("(4f10.4,3e14.5)", m.skew, p_low, tl, tu, e[1], e[2], e[3]);
  console().write("(40x,3e14.5)", integral[1], integral[2], integral[3]);
  // The third number should be near the difference of the first two, for example 0.25 between
  // probabilities 0.25 and 0.5.
  console().write("(10x,3f10.6,3e14.2)", p_low, p_high, integral[0], e[1] - integral[1], e[2] - integral[2],
                  e[3] - integral[3]);
}

}  // namespace

void testroutines() {
  check_round_trip();
  console().write_free(" *** checking the censored moments ***");
  for (const double skew : gg) {
    for (std::size_t i = 1; i < pp.size(); ++i) check_interval({2.54f, 1.66f, skew}, pp[i - 1], pp[i]);
  }
}

void testsub001() {
  constexpr int n = 50;
  constexpr Moments moms{3.0, 0.0625, 0.2};
  constexpr double p = 0.99;
  constexpr double c = 0.95;
  const auto [klpc, kupc] = b17ci(n, moms.skew, p, c);
  console().write("(a,2f10.3)", "klpc, kupc", klpc, kupc);
  // `b17ci` gives factors in standard deviations, so they are scaled and shifted here; the limits
  // of `b17cip` are printed as they come.
  console().write("(a,2f10.3)", "lci, uci  ", moms.mean + moms.sd() * klpc, moms.mean + moms.sd() * kupc);
  // A one-sided level of 0.95 leaves 0.05 beyond each limit, hence 2·0.95 - 1 = 0.9 between the
  // two.
  const auto [cil, ciu] = b17cip(n, moms, p, 2 * c - 1);
  console().write("(a,2f10.3)", "cil, ciu  ", cil, ciu);
}

}  // namespace vantorix::estimation
