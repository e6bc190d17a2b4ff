/*
 * Extrapolates a sequence towards its limit while storing just the last two diagonals of the
 * epsilon table. A term goes first to `next_diagonal`, which builds a new diagonal from the two
 * stored ones without changing them; `dqelg` then shifts it in and settles the error estimate.
 * `newer_` is kept as long as `older_` or one entry longer, and the indexing in `next_diagonal`
 * relies on that.
 */
#include "numerics/epsilon_table.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numerics/machine_constants.hpp"

namespace vantorix::numerics {
namespace {

bool indistinguishable(double x, double y) {
  return std::abs(x - y) <= epmach * std::max(std::abs(x), std::abs(y));
}

}  // namespace

Extrapolation EpsilonTable::dqelg(double term) {
  constexpr std::size_t limexp = 50;
  const bool can_extrapolate = !older_.empty();
  Diagonal next = next_diagonal(term);
  // A diagonal that was cut short cuts the one before it too.
  if (next.entries.size() <= older_.size()) newer_.resize(next.entries.size() - 1);
  older_ = std::exchange(newer_, std::move(next.entries));
  // At 25 + 25 entries the innermost of the older diagonal goes, leaving 24 + 25, so the next
  // diagonal again has at most 25 entries and the table stops growing.
  if (size() == limexp) older_.pop_back();

  Extrapolation best = next.best;
  if (can_extrapolate && !next.converged) best.abserr = distance_from_last_three(best.result);
  best.abserr = std::max(best.abserr, 5 * epmach * std::abs(best.result));
  return best;
}

// Wynn's cross rule: 1/(east - centre) + 1/(west - centre) = 1/(north - centre) + 1/(south - centre).
EpsilonTable::Diagonal EpsilonTable::next_diagonal(double term) const {
  Diagonal next{.entries = {term}, .best = {term, oflow}, .converged = false};
  for (std::size_t j = 0; j < older_.size(); ++j) {
    const double centre = newer_[j];
    const double north = older_[j];
    const double south = next.entries[j];
    const double west = j == 0 ? oflow : older_[j - 1];
    const double movement = std::abs(south - centre) + std::abs(centre - north);
    if (indistinguishable(centre, north) && indistinguishable(centre, south)) {
      next.best = {south, movement};
      next.converged = true;
      break;
    }
    const auto is_centre = [centre](double x) { return indistinguishable(centre, x); };
    if (std::ranges::any_of(std::array{north, south, west}, is_centre)) break;
    // The terms 1, 1.5 and 1.75 give ss = 0 + 4 - 2 = 2 and so east = 1.5 + 1/2 = 2. In the first
    // column `west` is `oflow`, whose reciprocal all but vanishes.
    const double ss = 1 / (centre - west) + 1 / (south - centre) - 1 / (centre - north);
    // The step 1/ss would dwarf the entries themselves.
    if (std::abs(ss * centre) <= 1e-4) break;
    const double east = next.entries.emplace_back(centre + 1 / ss);
    const double error = movement + std::abs(east - south);
    if (error <= next.best.abserr) next.best = {east, error};
  }
  return next;
}

double EpsilonTable::distance_from_last_three(double result) {
  double distance = 0;
  for (const double earlier : res3la_) distance += std::abs(result - earlier);
  res3la_[nres_ % res3la_.size()] = result;
  return ++nres_ > res3la_.size() ? distance : oflow;
}

}  // namespace vantorix::numerics
