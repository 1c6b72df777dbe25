#pragma once
// Seeded random numbers. The same seed gives the same sequence on every machine
// (our own mapping onto the 64-bit Mersenne generator, not the library distributions).
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static constexpr uint64_t DEFAULT_SEED = 0x5eed;
  explicit Random(uint64_t seed = DEFAULT_SEED) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }

  // Integer in [a, b); a when b <= a.
  int Range(int a, int b);
  // Float in [a, b).
  float Range(float a, float b);
  // Float in [0, 1).
  float Value();
  uint64_t NextU64() { return gen_(); }

  // The program's shared source, seeded from the command line; tests re-seed it.
  static Random& Shared();

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
