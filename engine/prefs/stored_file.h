#pragma once
// The one door to the files the program keeps in its data folder. Only regular files are read,
// replaced or appended to: a named pipe would hang the start, a device would be read without
// end or turned into our file, and a link would let the game read or write outside its folder.
// Reads have a size bound. A write goes aside (a fresh file, created exclusively), is synced,
// then renamed over the old file, optionally keeping that old file. Logs append through
// AppendFile, which moves a full file to a previous name and starts again.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FileRead { Read, Missing, NotRegular, Failed };

// No file of the data folder is larger; a bigger one is damaged (read fails).
inline constexpr size_t MAX_READ_BYTES = size_t(8) << 20;

// Reads the whole file when it is a regular one of at most `maxBytes`; `error` says why not
// otherwise (a larger file is Failed).
FileRead ReadRegularFile(const std::filesystem::path& file, std::string& text, std::string& error,
                         size_t maxBytes = MAX_READ_BYTES);

// True when `file` is absent or a regular file (not a link, pipe, device or folder).
bool IsReplaceable(const std::filesystem::path& file, std::string& error);

// True when `folder` is absent or a folder itself, not a link to one.
bool IsOwnFolder(const std::filesystem::path& folder, std::string& error);

// Writes `data` aside (<file>.tmp), syncs, renames over `file` and syncs the folder. With
// `keepPrevious`, the file replaced stays readable under that name (the previous good copy).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data, std::string& error,
                         const std::optional<std::filesystem::path>& keepPrevious = std::nullopt);

// The aside name used by WriteFileAtomically.
std::filesystem::path AsideName(const std::filesystem::path& file);

// A file appended to, at most `limit` bytes long: a write that would take it past the limit
// first moves it to `previous` (replacing the one there) and starts a new file, so the two
// together always hold the last `limit` bytes' worth of whole writes. Not thread-safe.
class AppendFile {
 public:
  AppendFile(std::filesystem::path file, std::filesystem::path previous, uintmax_t limit);
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  // Opens (creating) the file; a file already past the limit is moved aside first.
  bool Open(std::string& error);
  // One write of `data`, which is never split between the two files.
  bool Append(std::string_view data, std::string& error);
  void Close();

  bool IsOpen() const { return fd_ >= 0; }
  uintmax_t Size() const { return size_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  bool Rotate(std::string& error);

  std::filesystem::path file_;
  std::filesystem::path previous_;
  uintmax_t limit_;
  uintmax_t size_ = 0;
  int fd_ = -1;
  bool stuck_ = false;
};

// A lock on a folder for as long as this lives (a lock file in it, never a link): a second
// program taking the same folder is refused until the first one ends.
class FolderLock {
 public:
  // The lock file `fileName` in `folder`. None with `inUse` set when another holder has it; none
  // with `error` when it cannot be taken.
  static std::optional<FolderLock> Take(const std::filesystem::path& folder, std::string_view fileName, bool& inUse,
                                        std::string& error);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// A stored value as it may appear in a log line: at most `limit` bytes, cut on a character
// boundary, with the full size noted when cut.
inline constexpr size_t LOG_VALUE_LIMIT = 300;
std::string LogExcerpt(std::string_view value, size_t limit = LOG_VALUE_LIMIT);

}  // namespace engine
