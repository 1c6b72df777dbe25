#include "kit/util/pell_texts.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/res/resources.h"
#include "kit/util/game_hooks.h"
#include "kit/util/pell_log.h"

namespace kit {

bool PellTexts::Load(std::string_view text) {
  read_ = true;
  missing_.clear();
  if (!table_.Parse(text)) {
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
  return table_.Languages();
}

bool PellTexts::Has(std::string_view key) const {
  EnsureRead();
  return table_.HasKey(key);
}

std::string PellTexts::TextOrKey(std::string_view text) const {
  return Has(text) ? Get(text) : std::string(text);
}

std::string PellTexts::Get(std::string_view key) const { return Get(key, GetGameHooks().currentLanguage()); }

std::string PellTexts::Get(std::string_view key, std::string_view language) const {
  EnsureRead();
  if (std::optional<std::string> text = table_.Find(key, language)) return *std::move(text);
  if (missing_.try_emplace(std::string(key), true).second) PellLog::Warning("PellTexts: no text for \"" + std::string(key) + "\"");
  return std::string(key);
}

}  // namespace kit
