/*
 * Keeps the settings in one map and moves it to and from disk. Load replaces the map with what the
 * file holds; when the file is missing beside a previous copy, unreadable or damaged, Restore logs
 * why and fills the gaps from that copy. Save writes at once or, while a Batch is open, leaves the
 * write to the end of the outermost one. Load has to name a file first, or Save returns false.
 */
#include "engine/prefs/prefs.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/prefs/prefs_reader.h"
#include "engine/prefs/stored_file.h"

namespace engine {

Prefs::Batch::Batch() { ++Prefs::Instance().batches_; }

Prefs::Batch::~Batch() {
  Prefs& p = Prefs::Instance();
  // Only the outermost batch brings the count to 0. The test for > 0 keeps it from going negative
  // when the instance was reset while a batch was open.
  if (p.batches_ > 0 && --p.batches_ == 0 && p.due_) p.Write();
}

bool Prefs::Open(const std::filesystem::path& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  // Only a warning: Load still sets file_, so the settings work in memory and a later save reports
  // its own failure.
  if (ec) Log::Warning("Prefs: cannot create data folder " + dataDir.string() + ": " + ec.message());
  return Load(dataDir / FILE_NAME);
}

bool Prefs::Load(const std::filesystem::path& file) {
  file_ = file;
  values_.clear();
  blocked_ = false;
  mismatchLogged_.clear();
  std::string text, error;
  switch (ReadRegularFile(file, text, error)) {
    case FileRead::Missing: {
      // A run that set a damaged file aside may end before its first save: the previous good
      // copy then still holds the settings.
      std::error_code ec;
      if (!std::filesystem::exists(std::filesystem::symlink_status(PreviousFile(), ec))) return true;  // first start
      return Restore(file.string() + " is missing");
    }
    case FileRead::NotRegular:
      // Never opened (a pipe would hang the start) nor written over (a device would be
      // destroyed), but set aside, so that the settings can be saved again.
      if (!KeepAside(file)) blocked_ = true;
      return Restore(file.string() + " is not a regular file (" + error + "), set aside");
    case FileRead::Failed:
      // Kept aside like a damaged file, so the next save cannot overwrite what may still be readable.
      KeepAside(file);
      return Restore("cannot read " + file.string() + " (" + error + "), kept aside");
    case FileRead::Read: break;
  }
  prefs_file::ReadResult read = prefs_file::Parse(text);
  for (const std::string& key : read.skipped)
    Log::Warning("Prefs: skipped unreadable value of key " + LogExcerpt(key));
  values_ = std::move(read.values);
  if (read.whole) {
    // Single unreadable values do not make the load a failure: the file stays in place and the
    // result is true.
    if (!read.skipped.empty()) {
      const Previous old = FillFromPrevious();
      if (old.found)
        Log::Warning(fmt::format("Prefs: {0} missing values taken from the previous good copy {1}", old.added,
                                 PreviousFile().string()));
    }
    return true;
  }
  // Moved away before the next save, which would otherwise make the damaged file the previous copy
  // and lose the good one.
  KeepAside(file);
  return Restore((read.truncated ? "damaged settings file, cut short, " : "damaged settings file ") + file.string() +
                 ", kept aside");
}

// Every value read from the damaged file stays; the previous good copy gives only the keys it lacks.
bool Prefs::Restore(const std::string& why) {
  // Counted before the fill, so the log can tell the file's own values from those of the copy; 0
  // when the file was not parsed.
  const size_t read = values_.size();
  const Previous old = FillFromPrevious();
  if (!old.found) {
    Log::Error(fmt::format("Prefs: {0}: {1} values read from it, no previous good copy", why, read));
  } else {
    Log::Error(fmt::format("Prefs: {0}: {1} values read from it, {2} more from the previous good copy {3}{4}", why,
                           read, old.added, PreviousFile().string(), old.whole ? "" : " (itself damaged)"));
  }
  // Load returns this as its own result, so the caller learns of the damage even when the copy
  // filled every gap.
  return false;
}

Prefs::Previous Prefs::FillFromPrevious() {
  Previous out;
  std::string text, error;
  if (ReadRegularFile(PreviousFile(), text, error) != FileRead::Read) return out;
  prefs_file::ReadResult old = prefs_file::Parse(text);
  out.found = true;
  out.whole = old.whole && old.skipped.empty();
  // emplace does not replace: if the store has a = 5 and the copy has a = 4 and b = 7, a stays 5,
  // b comes in and added is 1.
  for (auto& [key, value] : old.values)
    if (values_.emplace(key, std::move(value)).second) ++out.added;
  return out;
}

bool Prefs::KeepAside(const std::filesystem::path& file) const {
  // The first free name of <file>.damaged, <file>.damaged.1, ... so older copies survive too.
  std::error_code ec;
  std::filesystem::path aside = file.string() + DAMAGED_SUFFIX;
  // symlink_status does not follow links, so a dangling link also counts as a taken name and is
  // not overwritten by the rename.
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
    aside = file.string() + DAMAGED_SUFFIX + "." + std::to_string(n);
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) Log::Error("Prefs: cannot keep " + file.string() + " aside: " + ec.message());
  return !ec;
}

bool Prefs::Save() {
  if (file_.empty()) return false;
  if (batches_ > 0) {
    // True means only that the save is noted. The write happens in the Batch destructor, where a
    // failure can only be logged.
    due_ = true;
    return true;
  }
  return Write();
}

bool Prefs::Write() {
  // Cleared before the attempt, so a failed write is not tried again until the next Save.
  due_ = false;
  // Set when Load found something other than a regular file and could not move it aside; saves
  // then fail until another Load clears it.
  if (blocked_) {
    Log::Error("Prefs: cannot save " + file_.string() + ": not a regular file");
    return false;
  }
  std::string error;
  if (!WriteFileAtomically(file_, prefs_file::Write(values_), error, PreviousFile())) {
    Log::Error("Prefs: cannot save " + file_.string() + ": " + error);
    return false;
  }
  ++saves_;
  return true;
}

// The pointer leads into values_, so it holds only until the key is deleted or the store is loaded
// again.
const Prefs::Value* Prefs::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void Prefs::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  // The new value may have another type, so a later mismatch on this key is logged afresh.
  mismatchLogged_.erase(std::string(key));
}

void Prefs::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  mismatchLogged_.erase(std::string(key));
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  mismatchLogged_.erase(std::string(key));
}

template <class T>
const T* Prefs::Typed(std::string_view key, const char* type) const {
  const Value* v = Find(key);
  if (!v) return nullptr;
  const T* typed = std::get_if<T>(v);
  // insert succeeds only the first time, so a key read every frame with the wrong type logs one
  // line. A missing key logs nothing.
  if (!typed && mismatchLogged_.insert(std::string(key)).second)
    Log::Warning("Prefs: " + LogExcerpt(key) + " does not hold " + type + ": reads as the default");
  return typed;
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  const int* i = Typed<int>(key, "an int");
  return i ? *i : defaultValue;
}

// Types are not converted: after SetInt with 3, GetFloat gives the default, not 3.0.
float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  const float* f = Typed<float>(key, "a float");
  return f ? *f : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* s = Typed<std::string>(key, "a text");
  return s ? *s : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void Prefs::DeleteAll() { values_.clear(); }

std::filesystem::path DefaultDataDir(std::string_view folderName) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset; used as it is, it would give a path relative to the working
  // directory.
  if (xdg && *xdg) return std::filesystem::path(xdg) / folderName;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / folderName;
  return std::filesystem::path(std::string(folderName) + "-data");
}

}  // namespace engine
