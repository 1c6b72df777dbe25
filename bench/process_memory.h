#pragma once
// What the benchmarks measure of their own process: a file's bytes, and resident memory with
// its peak.
#include <fstream>
#include <sstream>
#include <string>

namespace benchutil {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// VmHWM or VmRSS of this process in KiB.
inline long StatusKiB(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return 0;
}

// Starts a new peak: writing 5 to clear_refs resets VmHWM to the current size.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace benchutil
