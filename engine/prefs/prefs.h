#pragma once
// Stored settings: a store of named int, float and text values that survives restarts.
// Set changes memory only; Save writes the whole store to one JSON file in the data folder,
// atomically (written aside, flushed, synced, then renamed over the old file, which stays
// as the previous good copy), so a kill in the middle of a save leaves the settings readable.
// A damaged file never stops the game: it is logged and kept aside under a new name, every
// value it still holds is kept, and the previous good copy gives the keys it lacks. Only
// regular files are read or written over; anything else in the file's place is set aside.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/singleton.h"

namespace engine {

class Prefs : public Singleton<Prefs> {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  static constexpr const char* FILE_NAME = "prefs.json";
  static constexpr const char* TEMP_SUFFIX = ".tmp";
  static constexpr const char* DAMAGED_SUFFIX = ".damaged";
  static constexpr const char* PREVIOUS_SUFFIX = ".prev";

  // What one step changes together lands in one write: while a batch is open, Save only
  // notes that a save is due, and the outermost batch's end writes once.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // Prefs::Instance() is the store of the run; ResetInstance gives tests a fresh,
  // memory-only store.

  // storage
  // Uses <dataDir>/prefs.json (creating the folder) and loads it. Returns false when the
  // file was damaged, unreadable or missing beside a previous copy (the store then holds what
  // could be read, filled in from the previous good copy); a first start is fine.
  bool Open(const std::filesystem::path& dataDir);
  // Loads from an explicit file path; same rules as Open.
  bool Load(const std::filesystem::path& file);
  // Writes the whole store. False (with an error line) when it could not be written, and
  // false without a line for a memory-only store that was never opened. Inside a Batch it
  // writes nothing yet and returns true.
  bool Save();
  const std::filesystem::path& File() const { return file_; }
  std::filesystem::path PreviousFile() const { return file_.string() + PREVIOUS_SUFFIX; }
  // writes done since the store was made (tests count them)
  int SaveCount() const { return saves_; }

  // values: a key holding another type reads as the default, said once a key in the log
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
  template <class T>
  const T* Typed(std::string_view key, const char* type) const;
  struct Previous {
    bool found = false;  // a previous copy was there to read
    bool whole = false;  // ... and read without damage
    size_t added = 0;    // keys it gave that the store lacked
  };
  bool KeepAside(const std::filesystem::path& file) const;
  bool Restore(const std::string& why);
  Previous FillFromPrevious();
  bool Write();

  Values values_;
  std::filesystem::path file_;
  bool blocked_ = false;  // the file is not a regular one: never written over
  bool due_ = false;      // a save was asked for inside a batch
  int batches_ = 0;
  int saves_ = 0;
  mutable std::set<std::string, std::less<>> mismatchLogged_;
};

// The data folder used when the program is given none: $XDG_DATA_HOME/<folderName>, else
// ~/.local/share/<folderName>, else ./<folderName>-data when neither variable is set.
std::filesystem::path DefaultDataDir(std::string_view folderName);

}  // namespace engine
