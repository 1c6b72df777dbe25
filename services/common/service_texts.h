#pragma once
// The stand-ins' own screens speak the player's language, as a phone's services follow the
// phone's: their texts are one table "Services/Texts.tsv" (a "Key" column, then one column per
// language, as the game's translation table), and the language comes from a source the host
// hands over. Without a source, a table or a row, a screen shows its built-in English text.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/text/text_table.h"

namespace services {

class ServiceTexts : public engine::Singleton<ServiceTexts> {
 public:
  static constexpr std::string_view TABLE_RESOURCE = "Services/Texts.tsv";
  static constexpr std::string_view DEFAULT_LANGUAGE = "English";

  // Where the current language comes from (an empty source: English).
  void SetLanguageSource(std::function<std::string()> source) { language_ = std::move(source); }
  std::string Language() const;

  // The text of key in the current language; `fallback` when the table lacks the key.
  std::string Text(std::string_view key, std::string_view fallback) const;

  // Replaces the table with text (tests; the resource is read on first use otherwise).
  bool Load(std::string_view text);

 private:
  void EnsureRead() const;

  std::function<std::string()> language_;
  mutable bool read_ = false;
  mutable engine::TextTable table_;
};

}  // namespace services
