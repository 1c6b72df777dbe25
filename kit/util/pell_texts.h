#pragma once
// The kit's own texts in the game's languages: one table "PellSdk/Texts.tsv" with the same
// layout as the game's translation table (a "Key" column, then one column per language, tab
// separated; '#' lines and blank lines skipped; "\n" in a text is a line feed). The language
// is the game's current one, asked through GameHooks::currentLanguage.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/text/text_table.h"

namespace kit {

class PellTexts : public engine::Singleton<PellTexts> {
 public:
  static constexpr std::string_view TABLE_RESOURCE = "PellSdk/Texts.tsv";
  static constexpr std::string_view KEY_COLUMN = engine::TextTable::KEY_COLUMN;

  // The text of key in the game's current language.
  std::string Get(std::string_view key) const;
  // The text of key in language; the first language's text when that cell is empty or the
  // language has no column; the key itself when the table lacks it (logged once per key).
  std::string Get(std::string_view key, std::string_view language) const;
  bool Has(std::string_view key) const;
  // For texts that may be keys: the translation when text is a key of the table, else text as it
  // stands (not logged).
  std::string TextOrKey(std::string_view text) const;

  // Replaces the table with text (tests; the resource is read on first use otherwise).
  // False, with a log line, when text has no header row; the table is then empty.
  bool Load(std::string_view text);
  const std::vector<std::string>& Languages() const;

 private:
  void EnsureRead() const;

  mutable bool read_ = false;
  mutable engine::TextTable table_;
  mutable std::map<std::string, bool, std::less<>> missing_;
};

}  // namespace kit
