#include "kit/util/pell_texts.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/res/resources.h"
#include "kit/util/game_hooks.h"
#include "kit/util/pell_log.h"

namespace kit {
namespace {

std::vector<std::string_view> Cells(std::string_view line) {
  std::vector<std::string_view> cells;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

std::string WithLineFeeds(std::string_view cell) {
  std::string out(cell);
  for (size_t at = out.find("\\n"); at != std::string::npos; at = out.find("\\n", at + 1)) out.replace(at, 2, "\n");
  return out;
}

}  // namespace

bool PellTexts::Load(std::string_view text) {
  read_ = true;
  languages_.clear();
  rows_.clear();
  missing_.clear();
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    const auto cells = Cells(line);
    if (languages_.empty()) {
      if (cells.front() != KEY_COLUMN || cells.size() < 2) break;
      languages_.assign(cells.begin() + 1, cells.end());
      continue;
    }
    std::vector<std::string> texts(languages_.size());
    for (size_t i = 1; i < cells.size() && i <= texts.size(); ++i) texts[i - 1] = WithLineFeeds(cells[i]);
    if (!cells.front().empty()) rows_.try_emplace(std::string(cells.front()), std::move(texts));
  }
  if (languages_.empty()) {
    rows_.clear();
    PellLog::Warning("PellTexts: " + std::string(TABLE_RESOURCE) + " has no \"Key\" header row; texts show their keys");
    return false;
  }
  return true;
}

void PellTexts::EnsureRead() const {
  if (read_) return;
  const auto file = engine::Resources::Instance().FilePath(TABLE_RESOURCE);
  std::ifstream in;
  if (file) in.open(*file, std::ios::binary);
  if (!in.is_open()) {
    read_ = true;
    PellLog::Warning("PellTexts: " + std::string(TABLE_RESOURCE) + " not found; texts show their keys");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  const_cast<PellTexts*>(this)->Load(text.str());
}

const std::vector<std::string>& PellTexts::Languages() const {
  EnsureRead();
  return languages_;
}

bool PellTexts::Has(std::string_view key) const {
  EnsureRead();
  return rows_.find(key) != rows_.end();
}

std::string PellTexts::TextOrKey(std::string_view text) const {
  return Has(text) ? Get(text) : std::string(text);
}

std::string PellTexts::Get(std::string_view key) const { return Get(key, GetGameHooks().currentLanguage()); }

std::string PellTexts::Get(std::string_view key, std::string_view language) const {
  EnsureRead();
  const auto row = rows_.find(key);
  if (row == rows_.end()) {
    if (missing_.try_emplace(std::string(key), true).second) PellLog::Warning("PellTexts: no text for \"" + std::string(key) + "\"");
    return std::string(key);
  }
  const auto col = std::find(languages_.begin(), languages_.end(), language);
  if (col != languages_.end() && !row->second[size_t(col - languages_.begin())].empty()) {
    return row->second[size_t(col - languages_.begin())];
  }
  return row->second.front();
}

}  // namespace kit
