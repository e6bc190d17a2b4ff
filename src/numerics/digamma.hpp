// The digamma function, and the cotangent that reflects it to negative arguments.
#pragma once

namespace vantorix::numerics {

/// ψ(x) = d ln Γ(x) / dx to full precision. At 0, at a negative integer, and so near one that half the digits
/// are lost, it ends the run with a report. NaN gives NaN.
[[nodiscard]] double dpsi(double x);

/// cot x. It ends the run with a report where the result would overflow, where |x| exceeds 2^52, and so near
/// a non-zero multiple of π that half the digits are lost.
[[nodiscard]] double dcot(double x);

/// Whether `x` is so near a negative integer that Γ and ψ keep less than half their digits.
[[nodiscard]] bool is_near_negative_integer(double x);

}  // namespace vantorix::numerics
