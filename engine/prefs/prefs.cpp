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
  if (p.batches_ > 0 && --p.batches_ == 0 && p.due_) p.Write();
}

bool Prefs::Open(const std::filesystem::path& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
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
    case FileRead::Missing: return true;  // first start
    case FileRead::NotRegular:
      // Opening a pipe would hang the start; writing over a device would destroy it.
      blocked_ = true;
      Log::Error("Prefs: " + file.string() + " is not a regular file (" + error +
                 "): not read and not written over; settings stay in memory");
      return false;
    case FileRead::Failed:
      // Kept aside like a damaged file, so the next save cannot overwrite what may still be readable.
      return LoadDamaged(file, "cannot read it: " + error, {}, false);
    case FileRead::Read: break;
  }
  prefs_file::ReadResult read = prefs_file::Parse(text);
  for (const std::string& key : read.skipped)
    Log::Warning("Prefs: skipped unreadable value of key " + LogExcerpt(key));
  if (read.whole) {
    values_ = std::move(read.values);
    return true;
  }
  const std::string why = read.truncated ? "damaged settings file, cut short" : "damaged settings file";
  return LoadDamaged(file, why, std::move(read.values), !read.truncated);
}

// `recovered` holds what could be read; unless the damage stayed inside some values
// (`valuesOnly`), the previous good copy is the better start when it reads cleanly.
bool Prefs::LoadDamaged(const std::filesystem::path& file, const std::string& why, Values recovered,
                        bool valuesOnly) {
  KeepAside(file);
  const size_t readable = recovered.size();
  if (!valuesOnly || recovered.empty()) {
    std::string text, error;
    const std::filesystem::path previous = PreviousFile();
    if (ReadRegularFile(previous, text, error) == FileRead::Read) {
      prefs_file::ReadResult old = prefs_file::Parse(text);
      if (old.whole || recovered.empty()) {
        values_ = std::move(old.values);
        Log::Error(fmt::format("Prefs: {0} {1} ({2} values readable); kept aside, using the previous good copy {3} "
                               "({4} values)",
                               why, file.string(), readable, previous.string(), values_.size()));
        return false;
      }
    }
  }
  values_ = std::move(recovered);
  Log::Error(fmt::format("Prefs: {0} {1}; kept aside, keeping its {2} readable values", why, file.string(),
                         values_.size()));
  return false;
}

void Prefs::KeepAside(const std::filesystem::path& file) const {
  // The first free name of <file>.damaged, <file>.damaged.1, ... so older copies survive too.
  std::error_code ec;
  std::filesystem::path aside = file.string() + DAMAGED_SUFFIX;
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
    aside = file.string() + DAMAGED_SUFFIX + "." + std::to_string(n);
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) Log::Error("Prefs: cannot keep " + file.string() + " aside: " + ec.message());
}

bool Prefs::Save() {
  if (file_.empty()) return false;
  if (batches_ > 0) {
    due_ = true;
    return true;
  }
  return Write();
}

bool Prefs::Write() {
  due_ = false;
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

const Prefs::Value* Prefs::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void Prefs::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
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
  if (!typed && mismatchLogged_.insert(std::string(key)).second)
    Log::Warning("Prefs: " + LogExcerpt(key) + " does not hold " + type + ": reads as the default");
  return typed;
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  const int* i = Typed<int>(key, "an int");
  return i ? *i : defaultValue;
}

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

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "spider";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "spider";
  return std::filesystem::path("spider-data");
}

}  // namespace engine
