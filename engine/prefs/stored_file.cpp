#include "engine/prefs/stored_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

constexpr const char* ASIDE_SUFFIX = ".tmp";
constexpr size_t READ_CHUNK = 1 << 16;
constexpr mode_t FILE_MODE = 0644;

std::string Errno() { return std::strerror(errno); }

// The reason an open with O_NOFOLLOW failed, in words.
std::string OpenError() { return errno == ELOOP ? "a link, not a regular file" : Errno(); }

bool WriteAll(int fd, std::string_view data) {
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

// Makes room for a file we create: a stale regular file or a link there is removed (a link
// itself, never what it points to); a pipe, device or folder is refused.
bool ClearStale(const std::filesystem::path& file, std::string& error) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    error = Errno();
    return false;
  }
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    error = file.string() + " is not a regular file";
    return false;
  }
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
    error = Errno();
    return false;
  }
  return true;
}

// Opens a fresh aside file, created here and now, so nothing planted under its name is
// written through.
int OpenAside(const std::filesystem::path& aside, std::string& error) {
  if (!ClearStale(aside, error)) return -1;
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FILE_MODE);
  if (fd < 0) error = aside.string() + ": " + OpenError();
  return fd;
}

// Opens `file` to append to it; anything but a regular file is closed again at once.
int OpenAppend(const std::filesystem::path& file, std::string& error) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, FILE_MODE);
  if (fd < 0) {
    error = file.string() + ": " + OpenError();
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = file.string() + " is not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

void SyncFolder(const std::filesystem::path& file) {
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
}

// Keeps the file about to be replaced under `previous`, through a link (no copy, and the
// file itself never goes missing); a folder without links gets no copy.
void KeepPrevious(const std::filesystem::path& file, const std::filesystem::path& previous) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  std::string ignored;
  const std::filesystem::path link = AsideName(previous);
  if (!ClearStale(link, ignored) || !IsReplaceable(previous, ignored)) return;
  if (::link(file.c_str(), link.c_str()) != 0) return;
  if (::rename(link.c_str(), previous.c_str()) != 0) ::unlink(link.c_str());
}

}  // namespace

std::filesystem::path AsideName(const std::filesystem::path& file) { return file.string() + ASIDE_SUFFIX; }

FileRead ReadRegularFile(const std::filesystem::path& file, std::string& text, std::string& error,
                         size_t maxBytes) {
  text.clear();
  // Non-blocking, so that opening a named pipe returns at once; no link is followed.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return FileRead::Missing;
    const bool link = errno == ELOOP;
    error = OpenError();
    return link ? FileRead::NotRegular : FileRead::Failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "not a regular file";
    ::close(fd);
    return FileRead::NotRegular;
  }
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (uintmax_t(st.st_size) > maxBytes) {
    error = tooLarge;
    ::close(fd);
    return FileRead::Failed;
  }
  text.reserve(size_t(st.st_size));
  char buffer[READ_CHUNK];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Errno();
      ::close(fd);
      text.clear();
      return FileRead::Failed;
    }
    if (n == 0) break;
    if (text.size() + size_t(n) > maxBytes) {  // grew while read
      error = tooLarge;
      ::close(fd);
      text.clear();
      return FileRead::Failed;
    }
    text.append(buffer, size_t(n));
  }
  ::close(fd);
  return FileRead::Read;
}

bool IsReplaceable(const std::filesystem::path& file, std::string& error) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    error = Errno();
    return false;
  }
  if (S_ISREG(st.st_mode)) return true;
  error = file.string() + " is not a regular file";
  return false;
}

bool IsOwnFolder(const std::filesystem::path& folder, std::string& error) {
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    error = Errno();
    return false;
  }
  if (S_ISDIR(st.st_mode)) return true;
  error = folder.string() + (S_ISLNK(st.st_mode) ? " is a link, not a folder" : " is not a folder");
  return false;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data, std::string& error,
                         const std::optional<std::filesystem::path>& keepPrevious) {
  if (!IsReplaceable(file, error)) return false;
  const std::filesystem::path aside = AsideName(file);
  const int fd = OpenAside(aside, error);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
  if (!written) error = Errno();
  const bool closed = ::close(fd) == 0;
  if (written && !closed) error = Errno();
  if (!written || !closed) {
    ::unlink(aside.c_str());
    return false;
  }
  if (keepPrevious) KeepPrevious(file, *keepPrevious);
  if (::rename(aside.c_str(), file.c_str()) != 0) {
    error = Errno();
    ::unlink(aside.c_str());
    return false;
  }
  SyncFolder(file);
  return true;
}

AppendFile::AppendFile(std::filesystem::path file, std::filesystem::path previous, uintmax_t limit)
    : file_(std::move(file)), previous_(std::move(previous)), limit_(limit) {}

AppendFile::~AppendFile() { Close(); }

bool AppendFile::Open(std::string& error) {
  Close();
  fd_ = OpenAppend(file_, error);
  if (fd_ < 0) return false;
  struct stat st {};
  size_ = ::fstat(fd_, &st) == 0 ? uintmax_t(st.st_size) : 0;
  if (size_ > limit_) return Rotate(error);
  return true;
}

bool AppendFile::Rotate(std::string& error) {
  Close();
  // rename replaces whatever lies under the previous name (a link included) without
  // writing through it; a folder there stops it, and the file then grows on.
  const bool moved = ::rename(file_.c_str(), previous_.c_str()) == 0;
  const std::string why = moved ? std::string() : previous_.string() + ": " + Errno();
  fd_ = OpenAppend(file_, error);
  if (fd_ < 0) return false;
  struct stat st {};
  size_ = ::fstat(fd_, &st) == 0 ? uintmax_t(st.st_size) : 0;
  if (!moved) {
    stuck_ = true;
    error = "cannot keep the previous file " + why + "; " + file_.string() + " grows on";
    return false;
  }
  return true;
}

bool AppendFile::Append(std::string_view data, std::string& error) {
  if (fd_ < 0) {
    error = file_.string() + " is not open";
    return false;
  }
  bool ok = true;
  // Once the previous name could not be taken the file grows on, told only that once.
  if (!stuck_ && size_ > 0 && size_ + data.size() > limit_) ok = Rotate(error);
  if (fd_ < 0) return false;
  if (!WriteAll(fd_, data)) {
    error = file_.string() + ": " + Errno();
    return false;
  }
  size_ += data.size();
  return ok;
}

void AppendFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder, std::string_view fileName, bool& inUse,
                                            std::string& error) {
  inUse = false;
  const std::filesystem::path file = folder / fileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, FILE_MODE);
  if (fd < 0) {
    error = file.string() + ": " + OpenError();
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = file.string() + " is not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    inUse = errno == EWOULDBLOCK;
    error = inUse ? file.string() + " is held by another program" : file.string() + ": " + Errno();
    ::close(fd);
    return std::nullopt;
  }
  return FolderLock(fd);
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor lets the lock go
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

std::string LogExcerpt(std::string_view value, size_t limit) {
  if (value.size() <= limit) return std::string(value);
  size_t cut = limit;
  // Back off continuation bytes so no character is split.
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
  return std::string(value.substr(0, cut)) + "... (" + std::to_string(value.size()) + " bytes)";
}

}  // namespace engine
