#pragma once
// A small map that keeps insertion order: option groups and event values are walked in the
// order they were written. Setting a key again replaces its value but keeps its first place.
// Lookups are linear, which beats a tree for the handful of items a group holds.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit {

class OrderedMap {
 public:
  using value_type = std::pair<std::string, std::string>;
  using const_iterator = std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> items) {
    for (const auto& [k, v] : items) Set(k, v);
  }

  void Set(std::string_view key, std::string_view value) {
    if (std::string* v = FindValue(key)) {
      v->assign(value);
    } else {
      items_.emplace_back(std::string(key), std::string(value));
    }
  }
  // The stored value, or null when the key is absent.
  const std::string* Find(std::string_view key) const {
    for (const auto& item : items_)
      if (item.first == key) return &item.second;
    return nullptr;
  }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  void reserve(size_t n) { items_.reserve(n); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  const value_type& operator[](size_t i) const { return items_[i]; }

  bool operator==(const OrderedMap& other) const = default;

 private:
  std::string* FindValue(std::string_view key) {
    for (auto& item : items_)
      if (item.first == key) return &item.second;
    return nullptr;
  }
  std::vector<value_type> items_;
};

}  // namespace kit
