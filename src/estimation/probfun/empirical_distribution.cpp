/*
 * Keeps one sorted sample in a static vector that the distribution, quantile and random draw all
 * read. `edfinit` must run first and replaces any earlier sample; an empty vector marks the state
 * before it.
 */
#include "estimation/probfun/empirical_distribution.hpp"

#include <algorithm>

#include "estimation/probfun/plotting_positions.hpp"
#include "numerics/sorting.hpp"
#include "numerics/uniform_generator.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

/// Ascending; empty until `edfinit`.
std::vector<double>& sample() {
  static std::vector<double> xc;
  return xc;
}

const std::vector<double>& sample_for(const char* routine) {
  if (sample().empty()) runtime::fatal_stop(routine, ": EDF needs to be initiated before use");
  return sample();
}

}  // namespace

void edfinit(std::vector<double> x) {
  constexpr std::size_t pn = 1000000;
  if (x.empty()) runtime::fatal_stop("EDFinit: Need more than 0 observations");
  if (x.size() > pn) runtime::fatal_stop("EDFinit: Maximum Number of Datapoints: ", x.size());
  // `pedf` searches by bisection and `qedf` reads by rank, so both depend on this order.
  sample() = numerics::dsvrgn(std::move(x));
  // The fixed seed makes the draws of `redf` repeat after each start.
  numerics::seed_uniform(123457);
}

double pedf(double x0) {
  const std::vector<double>& xc = sample_for("pEDF");
  const auto [first_equal, above] = std::equal_range(xc.begin(), xc.end(), x0);
  // In {1, 2, 4}, 2 gives 2/3, while 3 is absent and gives (2 + 1)/3 = 1. Above the largest value
  // the rank would be 4, hence the cap.
  const auto rank = above - xc.begin() + (first_equal == above ? 1 : 0);
  return std::min(static_cast<double>(rank) / xc.size(), 1.0);
}

double qedf(double p0) {
  const std::vector<double>& xc = sample_for("qEDF");
  return value_at_rank(xc, p0 * xc.size());
}

double redf() {
  const std::vector<double>& xc = sample_for("rEDF");
  // In double precision the product is exact, and so stays below the size.
  return xc[static_cast<std::size_t>(static_cast<double>(numerics::next_uniform()) * xc.size())];
}

void reset_empirical_distribution() { sample().clear(); }

}  // namespace vantorix::estimation
