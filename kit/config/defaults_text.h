#pragma once
// The local defaults file "Text/default": a header line, then one "key,column1,value" line per
// value. Lines are split at line feeds only (a carriage return stays in the line) and columns
// at every ",", so a value never holds a comma; option groups separate items with ";".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct DefaultsLine {
  size_t index = 0;  // zero-based line number in the file
  bool usable = false;  // false: empty, or fewer than three columns
  std::string key;
  std::string value;
};

class DefaultsText {
 public:
  static constexpr std::string_view RESOURCE_PATH = "Text/default";
  static constexpr size_t KEY_COLUMN = 0;
  static constexpr size_t VALUE_COLUMN = 2;

  // The text of the resource; none when it is missing.
  static std::optional<std::string> Load();
  // Every line after the header, in order.
  static std::vector<DefaultsLine> Parse(std::string_view text);
};

}  // namespace kit
