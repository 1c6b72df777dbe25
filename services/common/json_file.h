#pragma once
// The stand-ins' files in the data folder: JSON read with a clear line when damaged (the
// damaged file is kept aside, never lost), written aside and renamed so a kill mid-write
// leaves the old file whole. Settings are read field by field, so bad fields cost only
// themselves.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace services {

inline constexpr const char* DAMAGED_SUFFIX = ".damaged";
inline constexpr const char* TEMP_SUFFIX = ".tmp";
inline constexpr const char* PREVIOUS_SUFFIX = ".prev";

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
// Writes aside then renames, never through a link, keeping the file it replaces as <file>.prev;
// false (logged) when it could not.
bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& json, std::string_view who);

// What a file must hold to count as readable; valid JSON of another shape is damaged too.
using JsonShape = std::function<bool(const nlohmann::json&)>;
// A file written by WriteJsonFile: when it is missing, damaged or not of `shape`, it is kept aside
// (logged) and its previous good copy is read in its place; none when neither is readable.
std::optional<nlohmann::json> ReadStoredJsonFile(const std::filesystem::path& file, std::string_view who,
                                                 const JsonShape& shape);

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
