#include "numerics/uniform_generator.hpp"

#include <random>

namespace vantorix::numerics {
namespace {

std::mt19937& engine() {
  static std::mt19937 the_engine;
  return the_engine;
}

}  // namespace

void seed_uniform(int seed) { engine().seed(static_cast<unsigned>(seed)); }

float next_uniform() {
  // 24 bits convert exactly, so no draw is rounded up to 1.
  return static_cast<float>(engine()() >> 8U) * 0x1p-24f;
}

}  // namespace vantorix::numerics
