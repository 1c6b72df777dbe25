/*
 * Parses tab-separated text into a table and looks texts up in it. Parse walks the input line by
 * line through views into the caller's buffer, takes the languages from the header and stores one
 * vector of unescaped texts per key, in header order. Find relies on that order: a language's
 * position in the header is its index into each row.
 */
#include "engine/text/text_table.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return cells;
    }
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

// Takes a backslash together with the character after it, so two backslashes followed by n become
// one backslash and an n, not a line feed. A lone backslash at the end of a cell is kept.
std::string Unescape(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\' || i + 1 == cell.size()) {
      out += cell[i];
      continue;
    }
    switch (cell[++i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default: out += '\\'; out += cell[i]; break;  // not an escape: kept as written
    }
  }
  return out;
}

}  // namespace

bool TextTable::Parse(std::string_view text, std::string* error, std::vector<std::string>* warnings) {
  languages_.clear();
  rows_.clear();
  if (text.starts_with(UTF8_BOM)) text.remove_prefix(UTF8_BOM.size());

  bool haveHeader = false;
  int lineNumber = 0;
  auto warn = [&](const std::string& what) {
    if (warnings) warnings->push_back("line " + std::to_string(lineNumber) + ": " + what);
  };
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before any line is skipped, so the numbers in warnings match the lines of the input.
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;

    const auto cells = SplitTabs(line);
    if (!haveHeader) {
      if (cells.front() != KEY_COLUMN || cells.size() < 2) {
        if (error) *error = "the first row must be \"Key\" followed by the language names";
        return false;
      }
      for (size_t i = 1; i < cells.size(); ++i) languages_.emplace_back(cells[i]);
      haveHeader = true;
      continue;
    }
    if (cells.front().empty()) {
      warn("row without a key");
      continue;
    }
    if (cells.size() > languages_.size() + 1) warn("more cells than languages; extra cells ignored");
    // Sized by the header, so a short row keeps empty strings at its end, which Find answers with
    // the first language's text.
    std::vector<std::string> texts(languages_.size());
    for (size_t i = 1; i < cells.size() && i <= languages_.size(); ++i) texts[i - 1] = Unescape(cells[i]);
    // The key is stored as written; only the texts are unescaped.
    const auto [it, added] = rows_.try_emplace(std::string(cells.front()), std::move(texts));
    if (!added) warn("key \"" + it->first + "\" repeated; the first row is kept");
  }
  if (!haveHeader) {
    if (error) *error = "no header row";
    return false;
  }
  return true;
}

std::optional<std::string> TextTable::Find(std::string_view key, std::string_view language) const {
  const auto row = rows_.find(key);
  if (row == rows_.end()) return std::nullopt;
  const auto& texts = row->second;
  const auto col = std::find(languages_.begin(), languages_.end(), language);
  if (col != languages_.end()) {
    const auto& text = texts[size_t(col - languages_.begin())];
    if (!text.empty()) return text;
  }
  return texts.empty() ? std::string() : texts.front();
}

}  // namespace engine
