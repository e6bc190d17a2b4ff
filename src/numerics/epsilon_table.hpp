// The limit of a slowly converging sequence, by Wynn's epsilon algorithm.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace vantorix::numerics {

/// An estimate of a limit.
struct Extrapolation {
  double result;
  double abserr;  ///< `oflow` while there is nothing to judge it by.
};

/// The lower edge of the epsilon table of a sequence, of which it remembers fewer than 50 terms.
class EpsilonTable {
 public:
  /// Takes the sequence's next term and gives the best estimate of its limit. The error is the distance from
  /// the three estimates before, so the first five terms have none unless they agree to the last digit.
  Extrapolation dqelg(double term);

  /// The number of terms that the table still rests on; it drops those that make it irregular.
  [[nodiscard]] std::size_t size() const { return newer_.size() + older_.size(); }

 private:
  struct Diagonal {
    std::vector<double> entries;
    Extrapolation best;
    bool converged;
  };

  [[nodiscard]] Diagonal next_diagonal(double term) const;
  double distance_from_last_three(double result);

  std::vector<double> newer_;  ///< The even columns of the last diagonal, from the term itself inward.
  std::vector<double> older_;  ///< Those of the diagonal before.
  std::array<double, 3> res3la_{};
  std::size_t nres_ = 0;
};

}  // namespace vantorix::numerics
