// The program's uniform pseudo-random numbers. Unseeded, every run gets the same sequence.
#pragma once

namespace vantorix::numerics {

/// Restarts the sequence; equal seeds give equal sequences on every platform.
void seed_uniform(int seed);

/// The next number of the sequence: a multiple of 2^-24 in [0, 1).
[[nodiscard]] float next_uniform();

}  // namespace vantorix::numerics
