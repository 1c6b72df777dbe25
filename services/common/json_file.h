#pragma once
// The stand-ins' files in the data folder: JSON read with a clear line when damaged (the
// damaged file is kept aside, never lost), written aside and renamed so a kill mid-write
// leaves the old file whole. Settings are read field by field, so bad fields cost only
// themselves.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace services {

inline constexpr const char* DAMAGED_SUFFIX = ".damaged";
inline constexpr const char* TEMP_SUFFIX = ".tmp";

// The data folder of the run (where the stored settings live); empty when the store is
// memory-only, as in tests: the stand-ins then keep their state in memory.
std::filesystem::path DataFolder();

// Deeper JSON than this is damaged: no file of ours comes near it.
inline constexpr int MAX_JSON_DEPTH = 64;

// The JSON value of `text`; none when it is not JSON or nested deeper than MAX_JSON_DEPTH
// (`why` says which).
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* why = nullptr);

// A missing file gives none quietly. A file that is not a regular one (a link, a pipe) is
// logged, left alone and gives none. A file that cannot be read, is too large, is not JSON or
// not a JSON object is logged under `who`, renamed to <file>.damaged and gives none.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string_view who);
// Writes aside then renames, never through a link; false (logged) when it could not.
bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& json, std::string_view who);

// The shipped defaults of a stand-in (a resource such as "Services/games"), with the data
// folder's file laid over them key by key. Anything that is not an object counts as empty.
nlohmann::json LoadSettings(std::string_view defaultsResource, const std::filesystem::path& dataFile,
                            std::string_view who);

// One field of an object, with its default when absent or of another type (the latter logged).
template <class T>
T Field(const nlohmann::json& obj, std::string_view key, T fallback, std::string_view who) {
  if (!obj.is_object()) return fallback;
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  bool fits = false;
  if constexpr (std::is_same_v<T, bool>) {
    fits = it->is_boolean();
  } else if constexpr (std::is_arithmetic_v<T>) {
    fits = it->is_number();
  } else {
    fits = it->is_string();
  }
  if (fits) return it->template get<T>();
  engine::Log::Warning(std::string(who) + ": \"" + std::string(key) + "\" has the wrong type, default used");
  return fallback;
}

}  // namespace services
