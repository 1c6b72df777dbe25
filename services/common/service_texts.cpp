/*
 * Finds a screen text by key and language, reading the table on the first call of Text. read_
 * records the attempt, not its success, so a missing table is warned about once and not looked for
 * again.
 */
#include "services/common/service_texts.h"

#include <fstream>
#include <sstream>

#include "engine/log/log.h"
#include "engine/res/resources.h"

namespace services {

std::string ServiceTexts::Language() const {
  // The source is asked at every lookup, so a changed language shows in the next text fetched.
  std::string language = language_ ? language_() : std::string();
  return language.empty() ? std::string(DEFAULT_LANGUAGE) : language;
}

bool ServiceTexts::Load(std::string_view text) {
  // Set here as well, so that a table loaded directly is not replaced by the resource on first
  // use.
  read_ = true;
  std::string error;
  if (!table_.Parse(text, &error)) {
    engine::Log::Warning("[Services] " + std::string(TABLE_RESOURCE) + " is not a text table (" + error +
                         "): the screens show English");
    return false;
  }
  return true;
}

void ServiceTexts::EnsureRead() const {
  if (read_) return;
  read_ = true;
  const auto file = engine::Resources::Instance().FilePath(TABLE_RESOURCE);
  std::ifstream in;
  if (file) in.open(*file, std::ios::binary);
  if (!in.is_open()) {
    engine::Log::Warning("[Services] " + std::string(TABLE_RESOURCE) + " not found: the screens show English");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Load changes only read_ and table_, both mutable, so casting away const is well defined.
  const_cast<ServiceTexts*>(this)->Load(text.str());
}

std::string ServiceTexts::Text(std::string_view key, std::string_view fallback) const {
  EnsureRead();
  if (std::optional<std::string> text = table_.Find(key, Language())) return *std::move(text);
  return std::string(fallback);
}

}  // namespace services
