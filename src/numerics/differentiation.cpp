#include "numerics/differentiation.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "numerics/difference_formulas.hpp"
#include "numerics/function_noise.hpp"
#include "numerics/machine_constants.hpp"

namespace vantorix::numerics {
namespace {

constexpr std::size_t nmax = difference_levels;

/// Stands for "no estimate yet", and caps what could overflow.
constexpr double twosup = 0x1p127;

/// The relative accuracy of the arithmetic.
constexpr double arithmetic_accuracy = 2 * epmach;

/// By how much a restart raises the base step: 2^(250/30) in single precision.
constexpr float restart_factor = 322.5397f;

struct Estimate {
  double deriv = 0;
  double error = twosup;
};

/// The function to differentiate. It notices values that are not finite.
class Target {
 public:
  Target(RealFunction f, double x0) : f_(f), x0_(x0), f0_(value(x0)) {}

  [[nodiscard]] double x0() const { return x0_; }
  [[nodiscard]] double f0() const { return f0_; }
  [[nodiscard]] bool all_finite() const { return all_finite_; }

  /// The value at x0 + step.
  double at(double step) { return value(x0_ + step); }

  /// The same, remembered: the one-sided passes meet the steps of the central one again.
  double stored_at(double step) {
    for (const auto& [known_step, known_value] : storef_) {
      if (known_step == step) return known_value;
    }
    return storef_.emplace_back(step, at(step)).second;
  }

  /// The noise near x0 + h0, where the value is `f1`.
  NoiseProbe noise(double h0, double h1, double f1) {
    const auto watched = [this](double x) { return value(x); };
    return faccur(h0, h1, x0_, watched, f1);
  }

 private:
  double value(double x) {
    const double y = f_(x);
    if (!std::isfinite(y)) all_finite_ = false;
    return y;
  }

  RealFunction f_;
  bool all_finite_ = true;
  double x0_;
  double f0_;
  std::vector<std::pair<double, double>> storef_;
};

/// What the caller asks for and knows.
struct Request {
  int iord;
  double eps;
  double acc;     ///< The least absolute noise.
  double relacc;  ///< The least relative noise.

  [[nodiscard]] bool is_met_by(const Estimate& estimate) const {
    return estimate.error <= (eps >= 0 ? eps : std::abs(estimate.deriv * eps));
  }

  /// h^iord.
  [[nodiscard]] double power(double h) const { return iord == 1 ? h : h * (iord == 2 ? h : h * h); }

  /// value / h^iord, or `cap` where a step below 1 would carry it beyond that.
  [[nodiscard]] double per_step(double value, double h, double cap) const {
    const bool overflows = std::abs(h) <= 1 && std::abs(value) > cap * std::abs(power(h));
    return overflows ? cap : value / power(h);
  }
};

/// One side of x0.
struct Side {
  double sign;
  double maxh;  ///< The longest step.
  NoiseProbe noise{};
};

/// How one pass takes its differences.
struct Method {
  DifferenceFormula formula;
  Side ahead;   ///< Where the steps point.
  Side behind;  ///< Of central differences only.
  double acc0;  ///< The noise at x0, if the formula uses that value.
};

/// The newest row of Neville's tableau, with the values that the next row shares with it.
struct Tableau {
  double h = 0;      ///< The row's step.
  double heval = 0;  ///< Its longest step.
  StepWindow window{};
  std::size_t n = 0;                    ///< The rows before it, up to `nmax`.
  std::array<double, nmax + 1> d{};     ///< Its entries, by level of extrapolation.
  std::array<double, nmax + 1> maxf{};  ///< The size of its function values, then of those of earlier rows.
  std::array<double, nmax> minerr{};    ///< The least error seen at each level.
  std::bitset<nmax> ignore{};           ///< Levels that longer steps can no longer improve.
};

/// Runs one method from the least step upward, and improves `best` where it can.
class Pass {
 public:
  Pass(Target& target, const Request& request, const Method& method, Estimate& best)
      : target_(target), request_(request), method_(method), best_(best) {
    tableau_.minerr.fill(twosup);
  }

  /// Returns whether other methods are still worth trying.
  bool run(double minh) {
    start_at(minh * method_.ahead.sign);
    while (target_.all_finite()) {
      const bool improving = extrapolate_row();
      if (request_.is_met_by(best_)) break;
      if (scouting_ && (tableau_.n == 2 || tableau_.ignore[0])) {
        choose_base_step();
      } else if (improving && beta_ * std::abs(tableau_.heval) <= maxh_) {
        next_row();
      } else {
        return true;
      }
    }
    return false;
  }

 private:
  StepValues values_at(double step) {
    const double ahead = target_.stored_at(step);
    return {ahead, formula_.central ? target_.stored_at(-step) : 0};
  }

  /// Begins a new tableau, whose errors must stand comparison with those of the one before.
  void start_at(double baseh) {
    baseh_ = tableau_.h = tableau_.heval = baseh;
    tableau_.n = 0;
    for (std::size_t i = 0; i < formula_.steps(); ++i) {
      if (i > 0) tableau_.heval *= beta_;
      tableau_.window[i] = values_at(tableau_.heval);
    }
  }

  void next_row() {
    tableau_.h *= beta_;
    tableau_.heval *= beta_;
    tableau_.n = std::min(tableau_.n + 1, nmax);
    std::shift_left(tableau_.window.begin(), tableau_.window.end(), 1);
    const StepValues newest = tableau_.window[formula_.steps() - 1] = values_at(tableau_.heval);
    if (scouting_) return;
    update_noise(method_.ahead.noise, tableau_.heval, newest.ahead);
    if (formula_.central) update_noise(method_.behind.noise, -tableau_.heval, newest.behind);
  }

  /// While noise rules the first rows, a much longer base step does better. Once one does worse, the pass
  /// goes on from the one before it.
  void choose_base_step() {
    const bool too_long = tableau_.ignore[0] || tableau_.ignore[1];
    if (!too_long && std::abs(tableau_.heval) * restart_factor * beta4_ <= maxh_) {
      saved_ = tableau_;
      start_at(baseh_ * restart_factor);
      return;
    }
    if (too_long && saved_) tableau_ = *saved_;
    scouting_ = false;
    next_row();
  }

  /// Probes again each time the step has grown by about β⁴. A fall in the noise is only partly believed.
  void update_noise(NoiseProbe& noise, double step, double value) {
    if (std::abs(noise.h0) > 1.125 * std::abs(step) / beta4_) return;
    const double before = noise.facc;
    noise = target_.noise(step, noise.h1, value);
    if (noise.facc < before) noise.facc = (before + 3 * noise.facc) / 4;
  }

  [[nodiscard]] double noise_level() const {
    const double ahead = method_.ahead.noise.facc;
    const double sides = formula_.central ? (ahead + method_.behind.noise.facc) / 2 : ahead;
    return std::max({request_.acc, method_.acc0, sides});
  }

  /// Enters the newest row's difference. Returns whether a longer step may still help.
  bool extrapolate_row() {
    const Difference difference = formula_.apply(tableau_.window, target_.f0());
    std::shift_right(tableau_.maxf.begin(), tableau_.maxf.end(), 1);
    tableau_.maxf[0] = difference.maxf;

    bool improving = tableau_.n < nmax;
    double dnew = request_.per_step(difference.value, tableau_.h, twosup / 128);
    double fmax = std::max(difference.maxf, formula_.uses_centre() ? std::abs(target_.f0()) : 0);
    double hprev = std::abs(tableau_.h);
    double error_growth = 1;
    for (std::size_t k = 0; k < tableau_.n; ++k) {
      error_growth *= formula_.error_ratio();
      const double dprev = std::exchange(tableau_.d[k], dnew);
      dnew = dprev + (dprev - dnew) / (error_growth - 1);
      fmax = std::max(fmax, tableau_.maxf[k + 1]);
      hprev /= beta_;
      const double noise = formula_.noise_factor(k) * std::max(noise_level(), fmax * request_.relacc);
      const double re = request_.per_step(noise, hprev, twosup / 2);
      if (!tableau_.ignore[k] && judge_entry(k, re, std::abs(dnew - tableau_.d[k]))) improving = true;
    }
    tableau_.d[tableau_.n] = dnew;
    return improving;
  }

  /// Weighs the entry of level `k`, with its errors from noise and from truncation. Returns whether the level
  /// stays in play, which it does while noise is the larger error and the sum has not grown fourfold.
  bool judge_entry(std::size_t k, double re, double te) {
    const Estimate entry{tableau_.d[k], re < te ? 1.25 * (re + te) : re + te};
    double& minerr = tableau_.minerr[k];
    tableau_.ignore[k] = re < te || entry.error > std::min(twosup, 4 * minerr);
    minerr = std::min(minerr, entry.error);

    // While scouting, nothing counts until the third row has confirmed the lowest level.
    if (scouting_ && tableau_.n == 1) {
      unconfirmed_ = entry;
    } else if (!scouting_ || !tableau_.ignore[0]) {
      if (scouting_ && k == 0) offer(unconfirmed_);
      offer(entry);
    }
    return !tableau_.ignore[k];
  }

  void offer(const Estimate& estimate) {
    if (estimate.error < best_.error) best_ = estimate;
  }

  Target& target_;
  const Request& request_;
  Method method_;
  Estimate& best_;
  const DifferenceFormula formula_ = method_.formula;
  const double beta_ = formula_.beta();
  const double beta4_ = (beta_ * beta_) * (beta_ * beta_);
  const double maxh_ = formula_.central ? method_.behind.maxh : method_.ahead.maxh;
  Tableau tableau_;
  std::optional<Tableau> saved_;
  Estimate unconfirmed_;
  double baseh_ = 0;
  bool scouting_ = true;  ///< The base step is still being chosen.
};

/// The least step, to a factor of 2, at which the function changes on `side`; nothing if it never does.
std::optional<double> first_changing_step(Target& target, const Side& side) {
  const auto changes = [&](double h) { return target.at(side.sign * h) != target.f0(); };
  double h = std::max(twoinf, epmach * std::abs(target.x0()));
  if (changes(h)) return h;
  // Near 0 the spacing of numbers gives no hint, and there is a long way to go.
  if (h == twoinf) {
    while (64 * h <= side.maxh && !changes(64 * h)) h *= 64;
  }
  while (2 * h <= side.maxh) {
    h *= 2;
    if (changes(h)) return h;
  }
  return std::nullopt;
}

/// Tries central differences, then one-sided ones toward the shorter and toward the longer side; only the
/// last if the shorter side has no room. Gives nothing if neither has.
std::optional<Estimate> best_estimate(Target& target, const Request& request, Side longer, Side shorter) {
  const std::optional<double> first_change = first_changing_step(target, longer);
  if (!target.all_finite()) return Estimate{};
  if (!first_change) return Estimate{0, 0};

  // By order: the step whose power does not underflow, and how far the first four rows reach beyond it.
  constexpr std::array least_steps{twoinf, 0x1p-61, 0x1p-41};
  constexpr std::array spans{8.0f, 15.588457f, 27.0f};
  const double h1 = 8 * *first_change;
  const double minh = std::max(least_steps[request.iord - 1], h1);
  const auto has_room = [&](const Side& side) { return side.maxh / spans[request.iord - 1] >= minh; };
  if (*first_change > longer.maxh / 128 || !has_room(longer)) return std::nullopt;
  const bool both_sides = has_room(shorter) && shorter.maxh >= 128 * twoinf;

  const auto probe = [&](Side& side, double distance) {
    const double step = side.sign * std::min(distance, side.maxh);
    side.noise = target.noise(step, side.sign * h1, target.at(step));
  };
  probe(longer, std::max(std::min(128 * h1, twosup), 4 * minh));
  if (both_sides) probe(shorter, std::abs(longer.noise.h0));
  const double acc0 = target.x0() == 0 ? 0 : target.noise(0, -longer.sign * h1, target.f0()).facc;

  Estimate best;
  const auto run = [&](bool central, const Side& ahead, const Side& behind) {
    const DifferenceFormula formula{request.iord, central};
    return Pass(target, request, {formula, ahead, behind, formula.uses_centre() ? acc0 : 0}, best).run(minh);
  };
  if (!both_sides || (run(true, longer, shorter) && run(false, shorter, longer))) run(false, longer, shorter);
  return best;
}

}  // namespace

Derivative diff(int iord, double x0, double xmin, double xmax, RealFunction f, double eps, double acc) {
  using Outcome = DerivativeOutcome;
  const auto failure = [](Outcome ifail) { return Derivative{not_a_number, not_a_number, ifail}; };
  if (iord < 1 || iord > 3 || !(xmin < xmax && xmin <= x0 && x0 <= xmax) || std::isinf(x0)) {
    return failure(Outcome::invalid_input);
  }
  const auto reach = [](double distance) { return std::min(distance, oflow) * (1 - arithmetic_accuracy); };
  Side longer{1, reach(xmax - x0)};
  Side shorter{-1, reach(x0 - xmin)};
  if (longer.maxh < shorter.maxh) std::swap(longer, shorter);
  if (longer.maxh < std::max(128 * twoinf, epmach * std::abs(x0))) {
    return failure(Outcome::interval_too_small);
  }

  const Request request{iord, eps, std::max(0.0, acc), std::max(arithmetic_accuracy, -acc)};
  Target target(f, x0);
  const std::optional<Estimate> best = best_estimate(target, request, longer, shorter);
  if (!best) return failure(Outcome::interval_too_small);
  if (!target.all_finite() && best->error == twosup) return failure(Outcome::inaccurate);
  const bool success = target.all_finite() && (eps == 0 || request.is_met_by(*best));
  return {best->deriv, best->error, success ? Outcome::success : Outcome::inaccurate};
}

}  // namespace vantorix::numerics
