// Chebyshev series on [-1, 1], whose first coefficient counts half.
#pragma once

#include <cstddef>
#include <span>

namespace vantorix::numerics {

/// How many leading terms of `dos` leave out no more than `eta`; at least 1. No coefficients, or a last one
/// that is larger than `eta`, are a fatal report.
[[nodiscard]] std::size_t initds(std::span<const double> dos, float eta);

/// The leading terms of `dos` that `initds` asks for.
[[nodiscard]] std::span<const double> needed_terms(std::span<const double> dos, double eta);

/// The series with the coefficients `a` at `x`, by Clenshaw's recurrence. No terms, more than 1000, or an
/// `x` outside [-1, 1] end the run with a report.
[[nodiscard]] double dcsevl(double x, std::span<const double> a);

}  // namespace vantorix::numerics
