#include "engine/prefs/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/log.h"

namespace engine {
namespace {

// On disk: {"format": 1, "values": {"<key>": {"type": "int"|"float"|"string", "value": ...}}}
constexpr int FILE_FORMAT = 1;

nlohmann::json ToJson(const Prefs::Value& v) {
  if (const int* i = std::get_if<int>(&v)) return {{"type", "int"}, {"value", *i}};
  if (const float* f = std::get_if<float>(&v)) return {{"type", "float"}, {"value", *f}};
  return {{"type", "string"}, {"value", std::get<std::string>(v)}};
}

// One stored entry; false when its shape is not one we write.
bool FromJson(const nlohmann::json& j, Prefs::Value& out) {
  if (!j.is_object() || !j.contains("type") || !j.contains("value")) return false;
  const auto& type = j["type"];
  const auto& value = j["value"];
  if (type == "int" && value.is_number_integer()) {
    // Read unsigned numbers as such: a huge one must not wrap round into range.
    if (value.is_number_unsigned()) {
      if (value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(value.get<uint64_t>());
      return true;
    }
    const auto n = value.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (type == "float" && value.is_number()) {
    // A number past the float range has no float value (converting it is undefined).
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
  }
  if (type == "string" && value.is_string()) {
    out = value.get<std::string>();
    return true;
  }
  return false;
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

// Writes aside, syncs, renames over the target, then syncs the folder so the rename lasts.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& data,
                         std::string& error) {
  const std::filesystem::path temp = file.string() + Prefs::TEMP_SUFFIX;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
  if (!written) error = std::strerror(errno);
  if (::close(fd) != 0 && written) {
    error = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (!written) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    error = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) Log::Warning("Prefs: cannot create data folder " + dataDir.string() + ": " + ec.message());
  return Load(dataDir / FILE_NAME);
}

bool Prefs::Load(const std::filesystem::path& file) {
  file_ = file;
  values_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;  // first start

  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // Kept aside like a damaged file, so the next save cannot overwrite what may still be readable.
    Log::Error("Prefs: cannot read " + file.string() + "; kept aside, starting empty");
    KeepAside(file);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  in.close();

  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  const bool shaped = root.is_object() && root.contains("values") && root["values"].is_object();
  if (!shaped) {
    Log::Error("Prefs: damaged settings file " + file.string() + "; kept aside, starting empty");
    KeepAside(file);
    return false;
  }
  for (const auto& [key, entry] : root["values"].items()) {
    Value v;
    if (FromJson(entry, v)) {
      values_.emplace(key, std::move(v));
    } else {
      Log::Warning("Prefs: skipped unreadable value of key " + key);
    }
  }
  return true;
}

void Prefs::KeepAside(const std::filesystem::path& file) const {
  // The first free name of <file>.damaged, <file>.damaged.1, ... so older copies survive too.
  std::error_code ec;
  std::filesystem::path aside = file.string() + DAMAGED_SUFFIX;
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
    aside = file.string() + DAMAGED_SUFFIX + "." + std::to_string(n);
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) Log::Error("Prefs: cannot keep " + file.string() + " aside: " + ec.message());
}

bool Prefs::Save() {
  if (file_.empty()) return false;
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, v] : values_) values[key] = ToJson(v);
  const nlohmann::json root = {{"format", FILE_FORMAT}, {"values", std::move(values)}};
  // Invalid UTF-8 in a stored text is replaced rather than failing the whole save.
  const std::string data = root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string error;
  if (!WriteFileAtomically(file_, data, error)) {
    Log::Error("Prefs: cannot save " + file_.string() + ": " + error);
    return false;
  }
  return true;
}

const Prefs::Value* Prefs::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void Prefs::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void Prefs::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  const Value* v = Find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  const Value* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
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
