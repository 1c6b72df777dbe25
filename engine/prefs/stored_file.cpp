#include "engine/prefs/stored_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

constexpr const char* ASIDE_SUFFIX = ".tmp";
constexpr size_t READ_CHUNK = 1 << 16;

std::string Errno() { return std::strerror(errno); }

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

// Opens a fresh aside file: a stale regular one is replaced, anything else refused.
int OpenAside(const std::filesystem::path& aside, std::string& error) {
  if (!IsReplaceable(aside, error)) return -1;
  ::unlink(aside.c_str());
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) error = Errno();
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
  if (!IsReplaceable(link, ignored) || !IsReplaceable(previous, ignored)) return;
  ::unlink(link.c_str());
  if (::link(file.c_str(), link.c_str()) != 0) return;
  if (::rename(link.c_str(), previous.c_str()) != 0) ::unlink(link.c_str());
}

}  // namespace

std::filesystem::path AsideName(const std::filesystem::path& file) { return file.string() + ASIDE_SUFFIX; }

FileRead ReadRegularFile(const std::filesystem::path& file, std::string& text, std::string& error) {
  text.clear();
  // Non-blocking, so that opening a named pipe returns at once; no link is followed.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return FileRead::Missing;
    const bool link = errno == ELOOP;
    error = link ? "a link, not a regular file" : Errno();
    return link ? FileRead::NotRegular : FileRead::Failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "not a regular file";
    ::close(fd);
    return FileRead::NotRegular;
  }
  text.reserve(size_t(st.st_size));
  char buffer[READ_CHUNK];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Errno();
      ::close(fd);
      return FileRead::Failed;
    }
    if (n == 0) break;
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

std::string LogExcerpt(std::string_view value, size_t limit) {
  if (value.size() <= limit) return std::string(value);
  size_t cut = limit;
  // Back off continuation bytes so no character is split.
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
  return std::string(value.substr(0, cut)) + "... (" + std::to_string(value.size()) + " bytes)";
}

}  // namespace engine
