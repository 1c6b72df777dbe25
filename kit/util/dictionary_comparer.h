#pragma once
// Compares two maps by content: the same keys, and equal values under a value comparer.
#include <functional>
#include <stdexcept>
#include <utility>

namespace kit {

template <class TKey, class TValue>
class DictionaryComparer {
 public:
  using ValueComparer = std::function<bool(const TValue&, const TValue&)>;

  explicit DictionaryComparer(ValueComparer valueComparer = {})
      : valueComparer_(valueComparer ? std::move(valueComparer)
                                     : ValueComparer([](const TValue& a, const TValue& b) { return a == b; })) {}

  template <class Map>
  bool Equals(const Map& a, const Map& b) const {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
      auto other = b.find(key);
      if (other == b.end() || !valueComparer_(value, other->second)) return false;
    }
    // equal counts and every key of a in b: b has no key missing from a
    return true;
  }

  template <class Map>
  size_t GetHashCode(const Map&) const {
    throw std::logic_error("DictionaryComparer::GetHashCode is not implemented");
  }

 private:
  ValueComparer valueComparer_;
};

}  // namespace kit
