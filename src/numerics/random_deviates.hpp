// Uniform, normal and gamma deviates in single precision, all drawn from one lagged subtractive generator.
// A positive `iseed` restarts it; drawing sets `iseed` to -1, so that the next call continues the sequence.
#pragma once

#include <vector>

namespace vantorix::numerics {

/// `n` deviates uniform on [0, 1]. Until the first seed they have only 15 bits.
/// A count that is not positive prints its lines and gives none.
[[nodiscard]] std::vector<float> uniran(int n, int& iseed);

/// `n` standard normal deviates, by Box and Muller. A count that is not positive prints its lines and gives
/// none.
[[nodiscard]] std::vector<float> norran(int n, int& iseed);

/// `n` gamma deviates of shape `gamma`, by rejection from the Wilson-Hilferty transform. A count that is not
/// positive, or a shape that is not above 1/3, prints its lines and gives none.
/// Below a shape of about 0.6 the deviates are biased: at 0.34 their mean is 0.3357.
[[nodiscard]] std::vector<float> gamran(int n, float gamma, int& iseed);

/// Sets the seed that `drngam` and `drnorms` share.
void rnset(int iseed2);

/// `n` deviates of `gamran` under the shared seed; each one that it refuses is NaN.
[[nodiscard]] std::vector<double> drngam(int n, double alpha);

/// One deviate of `norran` under the shared seed.
[[nodiscard]] double drnorms();

/// Puts the generator and the shared seed back as they are at the start of a run.
void reset_random_deviates();

}  // namespace vantorix::numerics
