#pragma once
// Things planted in a data folder in place of a file the game keeps: a named pipe, links to a
// decoy outside the folder or to /dev/zero, a folder, a file past every size bound, JSON
// nested too deep or of the wrong shape. A watchdog ends the program when a step hangs (a
// thread stuck opening a pipe cannot be stopped).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "common/temp_folder.h"

namespace planted {

namespace fs = std::filesystem;

enum class Kind { Pipe, LinkToDecoy, LinkToZero, Folder, Huge, Deep, NotObject };

inline const char* Name(Kind k) {
  switch (k) {
    case Kind::Pipe: return "a named pipe";
    case Kind::LinkToDecoy: return "a link to a file outside the folder";
    case Kind::LinkToZero: return "a link to /dev/zero";
    case Kind::Folder: return "a folder";
    case Kind::Huge: return "a file of 9 MiB";
    case Kind::Deep: return "100,000 nested objects";
    case Kind::NotObject: return "JSON that is not an object";
  }
  return "?";
}

inline constexpr const char* DECOY_TEXT = "root:x:0:0:root:/root:/bin/bash\n";
inline constexpr int DEEP = 100000;

inline std::string DeepJson(int depth = DEEP) {
  std::string text;
  text.reserve(size_t(depth) * 6);
  for (int i = 0; i < depth; ++i) text += "{\"a\":";
  text += "1";
  text.append(size_t(depth), '}');
  return text;
}

inline std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder of its own for one test, with a decoy file beside (outside) the data folder.
class Folder {
 public:
  Folder() {
    fs::create_directories(Data());
    std::ofstream(Decoy(), std::ios::binary) << DECOY_TEXT;
  }

  const fs::path& Root() const { return root_; }
  fs::path Data() const { return root_ / "data"; }
  fs::path Decoy() const { return root_ / "passwd"; }
  bool DecoyIntact() const { return Read(Decoy()) == DECOY_TEXT; }

  // Plants `kind` at `file` (anything there first is removed).
  void Plant(Kind kind, const fs::path& file) const {
    std::error_code ec;
    fs::remove_all(file, ec);
    fs::create_directories(file.parent_path(), ec);
    switch (kind) {
      case Kind::Pipe: ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); break;
      case Kind::LinkToDecoy: fs::create_symlink(Decoy(), file); break;
      case Kind::LinkToZero: fs::create_symlink("/dev/zero", file); break;
      case Kind::Folder: fs::create_directory(file); break;
      case Kind::Huge: {
        std::ofstream(file) << "{}";
        fs::resize_file(file, uintmax_t(9) << 20);  // sparse: costs no disk
        break;
      }
      case Kind::Deep: std::ofstream(file, std::ios::binary) << DeepJson(); break;
      case Kind::NotObject: std::ofstream(file, std::ios::binary) << "[1, 2, 3]"; break;
    }
  }

 private:
  testcommon::TempFolder root_{"planted"};
};

// Runs fn; ends the program with a message when it takes longer than `limit`.
template <class F>
void Within(std::chrono::seconds limit, const std::string& what, F&& fn) {
  std::atomic<bool> done{false};
  std::thread dog([&done, limit, what] {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done.load()) {
      if (std::chrono::steady_clock::now() > until) {
        std::fprintf(stderr, "hung: %s\n", what.c_str());
        std::_Exit(3);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  fn();
  done = true;
  dog.join();
}

}  // namespace planted
