#pragma once
// Texts by key and language (the game's translations, the kit's texts): one UTF-8 text of
// tab-separated columns. The first row names the columns ("Key", then one language name per
// column); every later row is a key and its texts.
// Blank lines and lines starting with '#' are skipped; in a text, "\n", "\t" and "\\" stand for
// a line feed, a tab and a backslash. An empty cell falls back to the first language's text.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextTable {
 public:
  static constexpr std::string_view KEY_COLUMN = "Key";

  // Replaces the table. False (with the reason in `error`) when the text is not a table; the
  // table is then empty. Rows with problems are skipped and listed in `warnings`.
  bool Parse(std::string_view text, std::string* error = nullptr, std::vector<std::string>* warnings = nullptr);

  bool Empty() const { return rows_.empty(); }
  size_t Size() const { return rows_.size(); }
  const std::vector<std::string>& Languages() const { return languages_; }
  bool HasKey(std::string_view key) const { return rows_.find(key) != rows_.end(); }

  // The text of key in language; the first language's text when that cell is empty or the
  // language has no column; none when the key is not in the table.
  std::optional<std::string> Find(std::string_view key, std::string_view language) const;

 private:
  std::vector<std::string> languages_;
  std::map<std::string, std::vector<std::string>, std::less<>> rows_;
};

}  // namespace engine
