/*
 * Loads the defaults resource and splits it into key and value rows, keeping unusable lines so
 * that callers can report them by number.
 */
#include "kit/config/defaults_text.h"

#include "engine/res/resources.h"

namespace kit {

std::optional<std::string> DefaultsText::Load() { return engine::Resources::Instance().LoadText(RESOURCE_PATH); }

std::vector<DefaultsLine> DefaultsText::Parse(std::string_view text) {
  std::vector<DefaultsLine> lines;
  size_t start = 0;
  for (size_t index = 0;; ++index) {
    const size_t feed = text.find('\n', start);
    const std::string_view line =
        text.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
    if (index > 0) {  // line 0 is the header
      DefaultsLine out;
      out.index = index;
      std::vector<std::string_view> columns;
      if (!line.empty()) {
        size_t at = 0;
        for (;;) {
          const size_t comma = line.find(',', at);
          columns.push_back(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
          if (comma == std::string_view::npos) break;
          at = comma + 1;
        }
      }
      // "x,,p=1,z" gives key "x" and value "p=1", with the fourth column dropped; "x,1" has two
      // columns and stays unusable.
      if (columns.size() > VALUE_COLUMN) {
        out.usable = true;
        out.key = std::string(columns[KEY_COLUMN]);
        out.value = std::string(columns[VALUE_COLUMN]);
      }
      lines.push_back(std::move(out));
    }
    // Tested after the line is handled, so a text ending in a line feed yields one last, unusable
    // entry.
    if (feed == std::string_view::npos) break;
    start = feed + 1;
  }
  return lines;
}

}  // namespace kit
