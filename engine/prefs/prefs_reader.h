#pragma once
// Reads the settings file's text value by value. A file that parses whole is read entry by
// entry; one that does not (a bad byte, invalid UTF-8, a NaN, a cut) is searched for entries
// of our own shape, so that the damage costs the damaged values only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/prefs.h"

namespace engine::prefs_file {

struct ReadResult {
  Prefs::Values values;
  bool whole = false;      // the text parsed as one JSON document of our shape
  bool truncated = false;  // the text stops before the store closes
  std::vector<std::string> skipped;  // keys whose value could not be read
};

ReadResult Parse(std::string_view text);

// The file's text for a store.
std::string Write(const Prefs::Values& values);

}  // namespace engine::prefs_file
