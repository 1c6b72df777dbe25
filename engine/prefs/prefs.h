#pragma once
// Stored settings: a store of named int, float and text values that survives restarts.
// Set changes memory only; Save writes the whole store to one JSON file in the data folder,
// atomically (written aside, flushed, synced, then renamed over the old file), so a kill in
// the middle of a save leaves the previous settings readable. A damaged file never stops the
// game: it is logged, kept aside under a new name, and the store starts empty.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/singleton.h"

namespace engine {

class Prefs : public Singleton<Prefs> {
 public:
  using Value = std::variant<int, float, std::string>;

  static constexpr const char* FILE_NAME = "prefs.json";
  static constexpr const char* TEMP_SUFFIX = ".tmp";
  static constexpr const char* DAMAGED_SUFFIX = ".damaged";

  // Prefs::Instance() is the store of the run; ResetInstance gives tests a fresh,
  // memory-only store.

  // storage
  // Uses <dataDir>/prefs.json (creating the folder) and loads it. Returns false when the
  // file was damaged or unreadable (the store then starts empty); a missing file is fine.
  bool Open(const std::filesystem::path& dataDir);
  // Loads from an explicit file path; same rules as Open.
  bool Load(const std::filesystem::path& file);
  // Writes the whole store. False (with an error line) when it could not be written, and
  // false without a line for a memory-only store that was never opened.
  bool Save();
  const std::filesystem::path& File() const { return file_; }

  // values: a key holding another type reads as the default
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  size_t Count() const { return values_.size(); }

 private:
  const Value* Find(std::string_view key) const;
  void KeepAside(const std::filesystem::path& file) const;

  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path file_;
};

// The data folder used when the program is given none: $XDG_DATA_HOME/spider, else
// ~/.local/share/spider, else ./spider-data when neither variable is set.
std::filesystem::path DefaultDataDir();

}  // namespace engine
