#include "kit/selfad/asset_cache.h"

#include <algorithm>
#include <vector>

#include "kit/util/pell_log.h"

namespace kit {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view ASIDE_SUFFIX = ".tmp";
constexpr std::string_view LOG_PREFIX = "AssetCache: ";
}  // namespace

bool AssetCache::IsCacheFileName(std::string_view name) {
  return name.size() == DIGEST_DIGITS && std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

void AssetCache::Scan() {
  if (scanned_) return;
  scanned_ = true;
  const std::string folder = folder_ ? folder_() : std::string();
  if (folder.empty()) return;
  dir_ = folder;
  std::error_code ec;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool aside = name.size() == DIGEST_DIGITS + ASIDE_SUFFIX.size() &&
                       name.ends_with(ASIDE_SUFFIX) && IsCacheFileName(name.substr(0, DIGEST_DIGITS));
    if (!aside && !IsCacheFileName(name)) continue;
    std::error_code fe;
    if (!it->is_regular_file(fe) || it->is_symlink(fe)) continue;  // only plain files of ours
    if (aside) {
      leftovers_.insert(name);
      continue;
    }
    File f;
    f.bytes = it->file_size(fe);
    if (fe) continue;
    f.used = it->last_write_time(fe);
    files_[name] = f;
    total_ += f.bytes;
  }
  if (ec) PellLog::Warning(std::string(LOG_PREFIX) + "cannot list " + folder + ": " + ec.message());
}

bool AssetCache::Keep(const std::string& path) {
  Scan();
  const fs::path file(path);
  const std::string name = file.filename().string();
  if (dir_.empty() || !IsCacheFileName(name) || file.lexically_normal() != (dir_ / name).lexically_normal())
    return true;  // not ours to count
  std::error_code ec;
  const uintmax_t size = fs::file_size(file, ec);
  if (ec) return false;
  File& f = files_[name];
  total_ = total_ - f.bytes + size;
  f.bytes = size;
  f.inUse = true;
  f.used = fs::file_time_type::clock::now();
  fs::last_write_time(file, f.used, ec);  // remembered for the next start
  Trim();
  if (total_ <= maxBytes_) return true;
  PellLog::Warning(std::string(LOG_PREFIX) + "no room for " + path + " (" + std::to_string(size) +
                   " bytes) beside the pictures in use within " + std::to_string(maxBytes_) + " bytes");
  Remove(name);
  return false;
}

void AssetCache::Retire(const std::set<std::string>& named) {
  Scan();
  if (dir_.empty()) return;
  size_t pictures = 0;
  for (auto it = files_.begin(); it != files_.end();) {
    if (it->second.inUse || named.count(it->first)) {
      ++it;
      continue;
    }
    total_ -= it->second.bytes;
    retiring_.push_back(it->first);
    it = files_.erase(it);
    ++pictures;
  }
  retiring_.insert(retiring_.end(), leftovers_.begin(), leftovers_.end());
  if (!retiring_.empty()) {
    PellLog::Info(std::string(LOG_PREFIX) + "removing " + std::to_string(pictures) +
                  " pictures no campaign names and " + std::to_string(leftovers_.size()) + " aside files");
  }
  leftovers_.clear();
}

bool AssetCache::RemoveRetired(size_t max) {
  for (size_t n = 0; n < max && !retiring_.empty(); ++n) {
    std::error_code ec;
    fs::remove(dir_ / retiring_.back(), ec);
    if (ec) PellLog::Warning(std::string(LOG_PREFIX) + "cannot remove " + (dir_ / retiring_.back()).string() + ": " + ec.message());
    retiring_.pop_back();
  }
  if (!retiring_.empty()) return true;
  Trim();
  return false;
}

// Least recently used first, never a picture in use.
void AssetCache::Trim() {
  if (total_ <= maxBytes_) return;
  std::vector<std::pair<fs::file_time_type, std::string>> order;
  for (const auto& [name, f] : files_)
    if (!f.inUse) order.emplace_back(f.used, name);
  std::sort(order.begin(), order.end());
  for (size_t i = 0; i < order.size() && total_ > maxBytes_; ++i) Remove(order[i].second);
}

void AssetCache::Remove(const std::string& name) {
  auto it = files_.find(name);
  if (it == files_.end()) return;
  std::error_code ec;
  fs::remove(dir_ / name, ec);
  if (ec) PellLog::Warning(std::string(LOG_PREFIX) + "cannot remove " + (dir_ / name).string() + ": " + ec.message());
  total_ -= it->second.bytes;
  files_.erase(it);
}

}  // namespace kit
