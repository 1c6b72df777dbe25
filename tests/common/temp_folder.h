#pragma once
// What a test that writes files needs: a fresh folder under the system's temp folder, removed
// with all it holds when the test is over, and the log kept off the terminal meanwhile.
// Fixtures hold both as members.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/log/log.h"

namespace testcommon {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "test") {
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (mkdtemp(tmpl.data())) {
      path_ = tmpl;
    } else {
      ADD_FAILURE() << "cannot make a temp folder " << tmpl;
    }
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }  // NOLINT: stands for its path
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

class QuietLog {
 public:
  QuietLog() { engine::Log::SetStderr(false); }
  ~QuietLog() { engine::Log::SetStderr(true); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace testcommon
