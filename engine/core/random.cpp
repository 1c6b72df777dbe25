#include "engine/core/random.h"

#include <cmath>

namespace engine {

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  do v = gen_(); while (v >= limit);
  return static_cast<int>(a + static_cast<int64_t>(v % span));
}

float Random::Value() {
  return static_cast<float>(gen_() >> 40) * (1.0f / 16777216.0f);  // 24 bits
}

float Random::Range(float a, float b) {
  const float v = a + (b - a) * Value();
  // Rounding lands on b itself when the span is small beside a: keep the range half-open.
  return b > a && v >= b ? std::nextafter(b, a) : v;
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace engine
