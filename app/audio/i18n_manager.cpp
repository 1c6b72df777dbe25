/*
 * Picks and switches the interface language, and turns text keys into text through a table read on
 * first need. InitLanguage takes the stored name or one derived from the process environment, and
 * both routes end in SetLanguage, which updates the setting and then runs the listeners. Lookups
 * work before that in the default language and fall back to the key itself. The table, its read
 * flag and the reported keys are mutable, so the const text methods also write state.
 */
#include "app/audio/i18n_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/settings/setting_manager.h"
#include "engine/log/log.h"
#include "engine/prefs/stored_file.h"
#include "engine/res/resources.h"

namespace app {
namespace {

// What the player sees in the language picker, each in its own language.
const std::map<std::string_view, std::string_view>& LanguageDescs() {
  // Both sides are views of string literals, so the map owns no text and lookups take a
  // string_view without building a string.
  static const std::map<std::string_view, std::string_view> descs = {
      {"ChineseSimplified", "简体中文"}, {"English", "English"},        {"ChineseTraditional", "繁體中文"},
      {"French", "Français"},           {"German", "Deutsch"},         {"Korean", "한국어"},
      {"Portuguese", "Português"},      {"Russian", "русский"},        {"Spanish", "Español"},
      {"Japanese", "日本語"},           {"Indonesian", "Indonesia"},   {"Filipino", "Filipino"},
      {"Malay", "Bahasa Melayu"},
  };
  return descs;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

// --- language ---

void I18NManager::EnsureTable() const {
  if (tableRead_) return;
  // Set before the read, so a missing or unreadable table is tried and reported once, not again
  // for each text asked for.
  tableRead_ = true;
  const auto file = engine::Resources::Instance().FilePath(TABLE_RESOURCE);
  std::ifstream in;
  if (file) in.open(*file, std::ios::binary);
  if (!in.is_open()) {
    engine::Log::Error("I18NManager: translation table " + std::string(TABLE_RESOURCE) +
                       " not found; texts show their keys");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::vector<std::string> warnings;
  const bool ok = table_.Parse(text.str(), &error, &warnings);
  for (const auto& w : warnings) engine::Log::Warning("I18NManager: " + std::string(TABLE_RESOURCE) + " " + w);
  if (!ok) {
    engine::Log::Error("I18NManager: translation table unreadable (" + error + "); texts show their keys");
  }
}

void I18NManager::InitLanguage() {
  EnsureTable();
  const std::string stored = SettingManager::Instance().GetLanguage();
  if (!stored.empty()) {
    // Checked here as well as in SetLanguage, which would refuse the name and leave language_ as
    // it was, empty at start-up. Falling through lets the system language decide instead.
    if (IsSupported(stored)) {
      SetLanguage(stored);
      return;
    }
    engine::Log::Warning("I18NManager: stored language \"" + engine::LogExcerpt(stored) + "\" is unknown; choosing again");
  }
  const std::string system = SystemLanguageName();
  // SystemLanguageName may give "" or "Chinese", and neither is in supportLanguages. LANG=zh
  // therefore ends at English, while LANG=zh_TW gives ChineseTraditional.
  SetLanguage(IsSupported(system) ? system : std::string(DEFAULT_LANGUAGE));
}

void I18NManager::SetLanguage(std::string_view name) {
  if (!IsSupported(name)) {
    engine::Log::Warning("I18NManager: language \"" + std::string(name) + "\" is not offered; unchanged");
    return;
  }
  // Taken before the assignment below. language_ starts empty, so the first accepted name counts
  // as a change and runs the listeners even when the settings already hold it.
  const bool changed = language_ != name;
  language_ = name;
  // Every launch sets the stored language again; only a new value is worth a flush.
  auto& settings = SettingManager::Instance();
  if (settings.GetLanguage() != name) settings.SetLanguage(name);
  if (!changed) return;
  // A listener may add or remove listeners; run over a copy.
  const auto listeners = listeners_;
  // The map is ordered by id, so listeners run in the order they were added. Working on the copy,
  // one removed by an earlier listener still runs this time, and one added now waits for the next
  // change.
  for (const auto& [id, action] : listeners) {
    if (action) action();
  }
}

// --- texts ---

std::string I18NManager::Localize(std::string_view key) const {
  EnsureTable();
  const std::string_view language = language_.empty() ? DEFAULT_LANGUAGE : std::string_view(language_);
  if (auto text = table_.Find(key, language)) return std::move(*text);
  // insert reports true only for a key not yet in the set, which limits the warning to the first
  // miss.
  if (missingKeys_.insert(std::string(key)).second) {
    engine::Log::Warning("I18NManager: no text for key \"" + std::string(key) + "\"");
  }
  return std::string(key);
}

// A translation can ask for more than the caller passes: "{0} of {1}" with one argument throws
// format_error, and the player then sees the text with its braces. args only refers to the
// caller's values, so it must be used before that call ends and not be kept.
std::string I18NManager::Format(const std::string& text, fmt::format_args args) {
  try {
    return fmt::vformat(text, args);
  } catch (const fmt::format_error& e) {
    engine::Log::Warning("I18NManager: text \"" + text + "\" is not a valid format (" + e.what() + ")");
    return text;
  }
}

// --- notifications ---

int I18NManager::HandleLocalizationChanged(std::function<void()> action) {
  // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove a
  // newer listener.
  const int id = nextListenerId_++;
  listeners_.emplace(id, std::move(action));
  return id;
}

// Erasing an id that is unknown or already removed does nothing.
void I18NManager::RemoveLocalizationChanged(int id) { listeners_.erase(id); }

// --- the language list ---

std::vector<std::string> I18NManager::GetSuportLanguages() const {
  return {supportLanguages.begin(), supportLanguages.end()};
}

std::string I18NManager::GetSuportLanguageDesc(std::string_view name) const {
  const auto& descs = LanguageDescs();
  const auto it = descs.find(name);
  return std::string(it != descs.end() ? it->second : name);
}

bool I18NManager::IsSupported(std::string_view name) {
  // The match is exact, including case: "German" is found, "german" is not.
  return std::find(supportLanguages.begin(), supportLanguages.end(), name) != supportLanguages.end();
}

// --- the system language ---

std::string SystemLanguageFromLocale(std::string_view locale) {
  // "ll[_-]Script[_-]RR.codeset@modifier": only the parts before the codeset count.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  size_t start = 0;
  // The <= lets an empty text, or one that ends in a separator, still add a last empty part. parts
  // therefore has at least one entry, which front() and begin() + 1 below rely on.
  while (start <= locale.size()) {
    const size_t sep = locale.find_first_of("_-", start);
    parts.push_back(Lower(locale.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start)));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  // Keys are lower case like the parts. Values must be spelled as in supportLanguages, or
  // IsSupported turns them down. Indonesian and Filipino are each reached by two codes.
  static const std::map<std::string, std::string, std::less<>> byCode = {
      {"en", "English"},    {"fr", "French"},     {"de", "German"},   {"ko", "Korean"},
      {"pt", "Portuguese"}, {"ru", "Russian"},    {"es", "Spanish"},  {"ja", "Japanese"},
      {"id", "Indonesian"}, {"in", "Indonesian"}, {"fil", "Filipino"}, {"tl", "Filipino"},
      {"ms", "Malay"},
  };
  const std::string& code = parts.front();
  if (code == "zh") {
    // Looks at the parts after the language code, in any position; tags must be lower case because
    // the parts are. "zh_Hans_HK" becomes zh, hans, hk, and the hans test returns before hk is
    // looked at.
    const auto has = [&](std::initializer_list<std::string_view> tags) {
      return std::any_of(parts.begin() + 1, parts.end(),
                         [&](const std::string& p) { return std::find(tags.begin(), tags.end(), p) != tags.end(); });
    };
    // The script decides first; a region only when no script is given.
    if (has({"hans"})) return "ChineseSimplified";
    if (has({"hant"})) return "ChineseTraditional";
    if (has({"cn", "sg", "my"})) return "ChineseSimplified";
    if (has({"tw", "hk", "mo"})) return "ChineseTraditional";
    return "Chinese";
  }
  const auto it = byCode.find(code);
  return it != byCode.end() ? it->second : std::string();
}

std::string SystemLanguageName() {
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (!value || !*value) continue;
    std::string_view text(value);
    if (std::string_view(var) == "LANGUAGE") {
      // a priority list "zh_TW:en": its first entry
      text = text.substr(0, text.find(':'));
      // A list such as ":en" has an empty first entry, so the search moves on to LC_ALL.
      if (text.empty()) continue;
    }
    // The first variable with a value settles the answer, even when it names no known language.
    // With LC_ALL=C and LANG=de_DE.UTF-8 the result is "", not "German".
    return SystemLanguageFromLocale(text);
  }
  return {};
}

}  // namespace app
