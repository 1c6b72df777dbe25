#pragma once
// Numbers read from stored JSON and counters kept from them: a number that does not fit an
// int gives none (never a wrapped value), and counters stop at their type's largest value
// instead of overflowing.
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

// The value as an int when it is a JSON integer in int range (works for any nlohmann json type).
template <class Json>
std::optional<int> JsonToInt(const Json& v) {
  if (!v.is_number_integer()) return std::nullopt;
  if (v.is_number_unsigned()) {
    const auto u = v.template get<uint64_t>();
    if (u > uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
    return int(u);
  }
  const auto n = v.template get<int64_t>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
  return int(n);
}

// a + b, held at the type's limits.
template <class T>
T SaturatingAdd(T a, T b) {
  T sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
