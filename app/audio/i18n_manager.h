#pragma once
// The interface language: chosen once at start-up (the stored choice, else the system language
// when the game speaks it, else English), switched by the language picker, and used to translate
// text keys through the translation table "Localization.tsv".
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/singleton.h"
#include "engine/text/text_table.h"

namespace app {

class I18NManager : public engine::Singleton<I18NManager> {
 public:
  static constexpr std::string_view TABLE_RESOURCE = "Localization.tsv";
  static constexpr std::string_view DEFAULT_LANGUAGE = "English";
  static constexpr std::array<std::string_view, 13> supportLanguages = {
      "English", "French",     "German",   "Korean", "Portuguese",        "Russian",           "Spanish",
      "Japanese", "Indonesian", "Filipino", "Malay",  "ChineseSimplified", "ChineseTraditional"};

  // language
  // Reads the table, then applies the stored language or picks one from the system language.
  void InitLanguage();
  // Makes name current and stores it. A name the game does not speak is refused with a warning.
  void SetLanguage(std::string_view name);
  const std::string& GetLanguage() const { return language_; }

  // texts, in English until a language is set; a key missing from the table gives the key itself
  // (logged once per key)
  std::string Localize(std::string_view key) const;
  // The text used as a "{0} {1}" format; a text that is not a valid format is returned unformatted.
  template <class... Args>
  std::string Localize(std::string_view key, const Args&... args) const {
    return Format(Localize(key), fmt::make_format_args(args...));
  }

  // Runs action after every change of the language; the id (never 0) removes it again.
  int HandleLocalizationChanged(std::function<void()> action);
  void RemoveLocalizationChanged(int id);

  // the language list
  std::vector<std::string> GetSuportLanguages() const;
  // The name shown to the player ("Deutsch", "日本語"); the name itself when it is not one of ours.
  std::string GetSuportLanguageDesc(std::string_view name) const;
  static bool IsSupported(std::string_view name);

 private:
  // Reads the table from the resources once, at the first text asked for or at InitLanguage,
  // whichever comes first (the loading overlay shows texts before the language is chosen).
  void EnsureTable() const;
  static std::string Format(const std::string& text, fmt::format_args args);

  mutable engine::TextTable table_;
  mutable bool tableRead_ = false;
  std::string language_;
  std::map<int, std::function<void()>> listeners_;
  int nextListenerId_ = 1;
  mutable std::set<std::string, std::less<>> missingKeys_;
};

// The name of the system language as the game's language list spells it ("German",
// "ChineseTraditional"), from a locale text such as "de_DE.UTF-8", "zh_TW" or "pt-BR".
// Chinese without a region or script gives "Chinese", which the game does not speak; a locale
// of no known language gives "".
std::string SystemLanguageFromLocale(std::string_view locale);
// The same for the system's settings: the first set of LANGUAGE (its first entry), LC_ALL,
// LC_MESSAGES and LANG.
std::string SystemLanguageName();

}  // namespace app
