#pragma once
// Wrappers that give a list or a map a JSON shape of named arrays: a list becomes
// {"target": [...]}, a map {"keys": [...], "values": [...]} where keys[i] belongs to values[i].
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace kit {

template <class... Args>
class PellSerialization;

// List wrapper.
template <class T>
class PellSerialization<T> {
 public:
  PellSerialization() = default;
  explicit PellSerialization(std::vector<T> list) : target(std::move(list)) {}
  const std::vector<T>& ToList() const { return target; }

  std::vector<T> target;
};

// Map wrapper: keys and values are rebuilt from the map before writing and the map from
// them after reading; entries past the shorter array are dropped, and of two equal keys the
// first one stays.
template <class TKey, class TValue>
class PellSerialization<TKey, TValue> {
 public:
  using Map = std::map<TKey, TValue>;

  PellSerialization() = default;
  explicit PellSerialization(Map map) : target(std::move(map)) {}
  const Map& ToDictionary() const { return target; }

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    keys.reserve(target.size());
    values.reserve(target.size());
    for (const auto& [k, v] : target) {
      keys.push_back(k);
      values.push_back(v);
    }
  }

  void OnAfterDeserialize() {
    const size_t n = std::min(keys.size(), values.size());
    target.clear();
    for (size_t i = 0; i < n; ++i) target.emplace(keys[i], values[i]);
  }

  std::vector<TKey> keys;
  std::vector<TValue> values;
  Map target;  // not written itself
};

// JSON forms; a missing array reads as empty.
template <class Json, class T>
void to_json(Json& j, const PellSerialization<T>& s) {
  j = Json::object();
  j["target"] = s.target;
}

template <class Json, class T>
void from_json(const Json& j, PellSerialization<T>& s) {
  s.target = j.contains("target") ? j.at("target").template get<std::vector<T>>() : std::vector<T>{};
}

template <class Json, class K, class V>
void to_json(Json& j, const PellSerialization<K, V>& s) {
  // Written from the map, as OnBeforeSerialize would lay it out, never from stale arrays.
  Json keys = Json::array(), values = Json::array();
  for (const auto& [k, v] : s.target) {
    keys.push_back(k);
    values.push_back(v);
  }
  j = Json::object();
  j["keys"] = std::move(keys);
  j["values"] = std::move(values);
}

template <class Json, class K, class V>
void from_json(const Json& j, PellSerialization<K, V>& s) {
  s.keys = j.contains("keys") ? j.at("keys").template get<std::vector<K>>() : std::vector<K>{};
  s.values = j.contains("values") ? j.at("values").template get<std::vector<V>>() : std::vector<V>{};
  s.OnAfterDeserialize();
}

}  // namespace kit
