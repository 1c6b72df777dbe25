#pragma once
// The kit's typed door to the engine's stored settings: booleans kept as the integers 1/0,
// "Save" variants that write and flush at once, and whole records kept as JSON text.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "kit/util/pell_log.h"

namespace kit {

class PellPlayerPrefs {
 public:
  static constexpr int BOOL_TRUE = 1;
  static constexpr int BOOL_FALSE = 0;

  // write to memory only
  static void SetInt(std::string_view key, int value);
  static void SetBool(std::string_view key, bool value);
  static void SetString(std::string_view key, std::string_view value);

  // read; an absent key gives the default
  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool GetBool(std::string_view key, bool defaultValue = false);  // true only for a stored 1
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  // write, then flush the store to disk
  static void SaveInt(std::string_view key, int value);
  static void SaveBool(std::string_view key, bool value);
  static void SaveString(std::string_view key, std::string_view value);
  static void Save();

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  // records as JSON text. T needs to_json/from_json for Json (pass nlohmann::ordered_json
  // where member order is part of the format). A never-written key, and stored text that is
  // not JSON of T, give none (the latter with a warning).
  template <class T, class Json = nlohmann::json>
  static std::optional<T> LoadFromJson(std::string_view key);

  // Stores the record and flushes. A record that writes to nothing (null, or text that
  // cannot be written) is refused with a warning and the old value stays.
  template <class T, class Json = nlohmann::json>
  static void SaveJsonData(std::string_view key, const T& record);

 private:
  static void SaveJsonText(std::string_view key, const std::string& text);
  static void WarnUnreadable(std::string_view key, const char* what);
};

template <class T, class Json>
std::optional<T> PellPlayerPrefs::LoadFromJson(std::string_view key) {
  const std::string text = GetString(key, "");
  if (text.empty()) return std::nullopt;
  const Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    WarnUnreadable(key, "not JSON");
    return std::nullopt;
  }
  try {
    return j.template get<T>();
  } catch (const nlohmann::json::exception& e) {
    WarnUnreadable(key, e.what());
    return std::nullopt;
  }
}

template <class T, class Json>
void PellPlayerPrefs::SaveJsonData(std::string_view key, const T& record) {
  std::string text;
  try {
    const Json j = record;
    if (!j.is_null()) text = j.dump();
  } catch (const nlohmann::json::exception&) {
    text.clear();  // e.g. a text that is not UTF-8
  }
  SaveJsonText(key, text);
}

}  // namespace kit
