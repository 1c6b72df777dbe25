#pragma once
// The downloaded campaign pictures, kept in the data folder under the digest of their address.
// Their total size stays within a bound: files that no campaign names are removed, then the
// least recently used ones (a file's time is when it was last used). Only files named like a
// digest are ever touched, since the data folder holds the game's own files too.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class AssetCache {
 public:
  static constexpr uintmax_t MAX_BYTES = uintmax_t(32) << 20;
  static constexpr size_t DIGEST_DIGITS = 32;

  // The folder is asked for when the cache is first used.
  explicit AssetCache(std::function<std::string()> folder) : folder_(std::move(folder)) {}

  // A cache file's name: the digest, 32 lowercase hexadecimal digits.
  static bool IsCacheFileName(std::string_view name);

  // A picture that passed its check is used in this run: it counts as just used, and older
  // ones make room for it. False, with the file removed, when it does not fit beside the
  // pictures in use.
  bool Keep(const std::string& path);
  // Lets go of the cache files whose names are not in `named` (digests) and are not in use,
  // with any aside file a cut-short write left: they no longer count, and RemoveRetired
  // removes them from the disk.
  void Retire(const std::set<std::string>& named);
  // Removes up to `max` retired files (a large one costs a good part of a millisecond); when
  // none are left, the least recently used beyond the bound. Answers whether some are left.
  bool RemoveRetired(size_t max);

  uintmax_t bytes() const { return total_; }
  size_t files() const { return files_.size(); }
  void SetMaxBytes(uintmax_t bytes) { maxBytes_ = bytes; }  // tests

 private:
  struct File {
    uintmax_t bytes = 0;
    std::filesystem::file_time_type used;
    bool inUse = false;
  };
  void Scan();
  void Trim();
  void Remove(const std::string& name);

  std::function<std::string()> folder_;
  std::filesystem::path dir_;
  bool scanned_ = false;
  std::map<std::string, File> files_;
  std::set<std::string> leftovers_;  // aside files of writes cut short
  std::vector<std::string> retiring_;  // retired, not yet removed
  uintmax_t total_ = 0;
  uintmax_t maxBytes_ = MAX_BYTES;
};

}  // namespace kit
