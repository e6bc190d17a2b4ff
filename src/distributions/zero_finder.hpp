// The zero finder of Bus and Dekker (1975), which asks its caller for the function's values.
#pragma once

namespace vantorix::distributions {

/// Where a search stands.
enum class SearchStatus {
  no_zero = -1,    ///< The range holds no zero.
  found = 0,       ///< The search has its answer.
  needs_value = 1  ///< The caller is to supply the residual at `x`.
};

/// What a root finder tells its caller after each step.
struct SearchState {
  SearchStatus status;
  double x;            ///< The point at which a value is wanted; afterwards, see the finder.
  bool qleft = false;  ///< With `no_zero`: a monotone function has its zero below the range, not above it.
  bool qhi = false;    ///< With `no_zero`: the residual is positive where the search stopped.
};

/// A search ends when the zero is known to within the larger of these.
struct Tolerances {
  double abstol;  ///< Absolute.
  double reltol;  ///< Relative to the answer.
};

/// One search for a zero between two ends whose residuals differ in sign, or of which one is 0.
///
///     ZeroFinder finder;
///     auto state = finder.dstzr(0, 1, tolerances);
///     while (state.status == SearchStatus::needs_value) state = finder.dzror(f(state.x));
class ZeroFinder {
 public:
  /// Starts a search on [xxlo, xxhi] and asks for the first value.
  [[nodiscard]] SearchState dstzr(double xxlo, double xxhi, Tolerances tolerances);

  /// Takes the residual at the point last asked for. When the search ends, `x` is still that point.
  /// Residuals that are not numbers end in `no_zero` with both flags false.
  [[nodiscard]] SearchState dzror(double fx);

  /// After `found`, the end of the final bracket with the smaller residual.
  [[nodiscard]] double xlo() const { return b_.x; }

  /// After `found`, the other end.
  [[nodiscard]] double xhi() const { return c_.x; }

 private:
  enum class Phase { lower_end, upper_end, interior };

  struct Point {
    double x = 0;
    double f = 0;
  };

  [[nodiscard]] SearchState take_upper_end(double fx);
  [[nodiscard]] SearchState advance();
  [[nodiscard]] double interpolation_step(double tol, double mb);

  Phase phase_ = Phase::lower_end;
  Tolerances tolerances_{};
  double x_ = 0;           ///< The point last asked for.
  Point a_;                ///< The previous iterate.
  Point b_;                ///< The best iterate.
  Point c_;                ///< The other end of the bracket.
  Point d_;                ///< An older iterate, the third point of the interpolation.
  int ext_ = 0;            ///< Interpolation steps in a row that left `c_` where it was.
  bool first_ = true;      ///< No interpolation step has been made.
  bool bisected_ = false;  ///< The last step went to the middle of the bracket.
};

}  // namespace vantorix::distributions
