/*
 * Covers the choice of language and the lookup of texts, from the locale variables through the
 * manager to the translation table. The fixture's tests run on a small table written for them,
 * with gaps and a broken format put in on purpose, while the ShippedTable tests read the real one
 * from the source tree. Locale variables belong to the whole process, so a guard object clears
 * them and restores them around each use. The language list, the table's columns and the stored
 * setting have to agree on the same English names.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "app/audio/i18n_manager.h"
#include "app/settings/setting_manager.h"
#include "engine/text/text_table.h"
#include "settings_fixture.h"

namespace {

using app::I18NManager;
using LocalizationTable = engine::TextTable;
using app::SettingManager;

// Sets the locale variables for one test and puts the old values back.
class LocaleEnv {
 public:
  // Clears all four variables, even those the caller does not name, so the machine's own locale
  // cannot leak into a test. Only names in VARS are saved, so a value given for another variable
  // would outlast the test.
  LocaleEnv(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const char* var : VARS) {
      const char* old = getenv(var);
      // An unset variable is kept apart from an empty one, as the destructor has to unset the
      // first and set the second to "".
      saved_[var] = old ? std::optional<std::string>(old) : std::nullopt;
      unsetenv(var);
    }
    for (const auto& [var, value] : values) setenv(var, value, 1);
  }
  // A copy would restore the variables a second time, possibly in the middle of another test's
  // setup.
  LocaleEnv(const LocaleEnv&) = delete;
  LocaleEnv& operator=(const LocaleEnv&) = delete;
  ~LocaleEnv() {
    for (const auto& [var, value] : saved_) {
      if (value) {
        setenv(var.c_str(), value->c_str(), 1);
      } else {
        unsetenv(var.c_str());
      }
    }
  }

 private:
  static constexpr const char* VARS[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::map<std::string, std::optional<std::string>> saved_;
};

// Gives an empty string when the file cannot be opened; the tests notice because parsing it is
// asserted.
std::string ReadShippedTable() {
  std::ifstream in(std::string(SPIDER_SOURCE_DIR) + "/assets/Localization.tsv", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The raw cells of the shipped table's rows (key first), header and comments left out.
std::vector<std::vector<std::string>> ShippedRows() {
  // Split here without the table's parser, so the parser's row count can be checked against the
  // file and empty cells show as they are. Escapes stay undecoded.
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(ReadShippedTable());
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.starts_with("Key\t")) continue;
    std::vector<std::string> cells;
    std::istringstream cellsIn(line);
    std::string cell;
    while (std::getline(cellsIn, cell, '\t')) cells.push_back(cell);
    // getline gives no cell after a final tab: "a\tb\t" yields only a and b. The missing empty
    // cell is added here, so an untranslated last column is reported as empty and not as a wrong
    // cell count.
    if (line.ends_with('\t')) cells.push_back("");
    rows.push_back(std::move(cells));
  }
  return rows;
}

class I18nTest : public apptest::AppStoreTest {
 protected:
  void SetUp() override {
    AppStoreTest::SetUp();
    // German swaps the two arguments of fmt.suits, menu.only has empty cells, and fmt.broken never
    // closes its brace. There is no Korean column, although the game offers Korean.
    WriteAsset("Localization.tsv",
               "# test table\n"
               "Key\tEnglish\tGerman\tChineseTraditional\n"
               "menu.score\tScore\tPunkte\t得分\n"
               "menu.only\tOnly English\t\t\n"
               "fmt.suits\t{0} of {1}\t{1} von {0}\t{0}/{1}\n"
               "fmt.broken\tSuit {0\tFarbe {0\tx\n");
  }
  I18NManager& I18n() { return I18NManager::Instance(); }

 private:
  // Built before SetUp and destroyed after the test, so it encloses any LocaleEnv inside the test;
  // when an inner one ends, the variables are unset again.
  LocaleEnv noSystemLanguage_{};  // tests choose the system language themselves
};

TEST(SystemLanguage, LocaleTextsMapToTheGamesLanguageNames) {
  // Encoding and modifier are ignored, and both "_" and "-" separate the parts. For Chinese a
  // script beats the region, so zh-Hant-CN is traditional; bare zh names neither script and gives
  // "Chinese", which is not a language of the game. Unsupported languages and the C locale give an
  // empty name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en_US.UTF-8", "English"},     {"fr_CA", "French"},         {"de_DE.UTF-8@euro", "German"},
      {"ko_KR.UTF-8", "Korean"},      {"pt_BR", "Portuguese"},     {"ru_RU.KOI8-R", "Russian"},
      {"es-MX", "Spanish"},           {"ja_JP.eucJP", "Japanese"}, {"id_ID", "Indonesian"},
      {"in_ID", "Indonesian"},        {"fil_PH", "Filipino"},      {"tl", "Filipino"},
      {"ms_MY", "Malay"},             {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"}, {"zh-Hans", "ChineseSimplified"},
      {"zh_TW.Big5", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
      {"zh-Hant-CN", "ChineseTraditional"}, {"zh", "Chinese"}, {"zh.UTF-8", "Chinese"},
      {"C", ""},                      {"POSIX", ""},               {"C.UTF-8", ""},
      {"nl_NL", ""},                  {"", ""},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(app::SystemLanguageFromLocale(locale), name) << locale;
}

TEST(SystemLanguage, LanguageThenLcAllThenLcMessagesThenLang) {
  {
    // LANGUAGE may hold a list; its first entry, ja, wins over every other variable.
    LocaleEnv env{{"LANGUAGE", "ja:en"}, {"LC_ALL", "de_DE"}, {"LANG", "fr_FR"}};
    EXPECT_EQ(app::SystemLanguageName(), "Japanese");
  }
  {
    // An empty LANGUAGE does not count as a choice, and the search goes on to LC_MESSAGES, ahead
    // of LANG.
    LocaleEnv env{{"LANGUAGE", ""}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "fr_FR"}};
    EXPECT_EQ(app::SystemLanguageName(), "Korean");
  }
  {
    LocaleEnv env{{"LANG", "zh_TW.UTF-8"}};
    EXPECT_EQ(app::SystemLanguageName(), "ChineseTraditional");
  }
  {
    LocaleEnv env{};
    EXPECT_EQ(app::SystemLanguageName(), "");
  }
}

TEST_F(I18nTest, FirstLaunchPicksTheSystemLanguageOnlyWhenTheGameSpeaksIt) {
  struct Case {
    const char* lang;
    const char* chosen;
  };
  // "zh" maps to "Chinese", which the game does not offer, so it ends in English just as nl_NL and
  // C do.
  for (const Case c : {Case{"zh", "English"}, Case{"zh_TW.UTF-8", "ChineseTraditional"}, Case{"de_AT", "German"},
                       Case{"nl_NL", "English"}, Case{"C", "English"}}) {
    Restart();
    // Forgets the choice stored by the case before; otherwise that language would be kept and LANG
    // not looked at.
    SettingManager::Instance().SetLanguage("");
    LocaleEnv env{{"LANG", c.lang}};
    I18n().InitLanguage();
    EXPECT_EQ(I18n().GetLanguage(), c.chosen) << c.lang;
    EXPECT_EQ(OnDisk().GetString("Setting_Language"), c.chosen) << "the choice is stored";
  }
}

TEST_F(I18nTest, TheChosenLanguageStaysWhenTheSystemLanguageChanges) {
  {
    LocaleEnv env{{"LANG", "zh_TW"}};
    I18n().InitLanguage();
  }
  Restart();
  // Stays alive to the end of the test, so the loop below picks German when it has to choose
  // again.
  LocaleEnv env{{"LANG", "de_DE"}};
  I18n().InitLanguage();
  EXPECT_EQ(I18n().GetLanguage(), "ChineseTraditional");

  // A stored empty language, or one the game does not know, means choosing again.
  for (const char* stored : {"", "Klingon"}) {
    Restart();
    SettingManager::Instance().SetLanguage(stored);
    I18n().InitLanguage();
    EXPECT_EQ(I18n().GetLanguage(), "German") << "stored \"" << stored << "\"";
  }
  EXPECT_TRUE(Logged("stored language \"Klingon\" is unknown"));
}

TEST_F(I18nTest, SetLanguageStoresItAndTellsListenersOnlyOfChanges) {
  I18n().InitLanguage();
  int calls = 0;
  // Registered after InitLanguage, so the first choice is not among the counted calls.
  const int id = I18n().HandleLocalizationChanged([&] { ++calls; });
  I18n().SetLanguage("German");
  I18n().SetLanguage("German");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(OnDisk().GetString("Setting_Language"), "German");

  I18n().SetLanguage("Esperanto");  // not offered: refused
  EXPECT_EQ(I18n().GetLanguage(), "German");
  EXPECT_EQ(SettingManager::Instance().GetLanguage(), "German");

  I18n().RemoveLocalizationChanged(id);
  I18n().SetLanguage("English");
  // The count is still 1, which shows two things: the refused Esperanto told nobody, and the
  // removed listener did not hear of English.
  EXPECT_EQ(calls, 1);
}

TEST_F(I18nTest, LocalizeTranslatesFallsBackAndFormats) {
  EXPECT_EQ(I18n().Localize("menu.score"), "Score");  // the loading overlay asks before the choice
  I18n().InitLanguage();
  I18n().SetLanguage("German");
  EXPECT_EQ(I18n().Localize("menu.score"), "Punkte");
  EXPECT_EQ(I18n().Localize("menu.only"), "Only English");  // empty cell
  // The arguments are 2 and 4, and the German text "{1} von {0}" puts the second one first.
  EXPECT_EQ(I18n().Localize("fmt.suits", 2, 4), "4 von 2");
  EXPECT_EQ(I18n().Localize("fmt.broken", 1), "Farbe {0");  // not a format: shown as written
  // Accepted, since the game offers Korean; it is the table that lacks the column, so the text
  // comes from English, its first.
  I18n().SetLanguage("Korean");  // no column: the first language
  EXPECT_EQ(I18n().Localize("menu.score"), "Score");
  I18n().SetLanguage("ChineseTraditional");
  EXPECT_EQ(I18n().Localize("menu.score"), "得分");

  EXPECT_EQ(I18n().Localize("no.such.key"), "no.such.key");
  EXPECT_EQ(I18n().Localize("no.such.key"), "no.such.key");
  // Asked for twice but logged once, so a screen that keeps asking for a missing key does not
  // flood the log.
  EXPECT_EQ(CountLogged("no text for key \"no.such.key\""), 1u);
}

TEST_F(I18nTest, AMissingTableShowsKeysAndDoesNotStopTheStart) {
  // SetUp has written the table but nothing has read it yet, so the manager meets the missing file
  // at its first use.
  std::filesystem::remove(AssetsDir() / "Localization.tsv");
  I18n().InitLanguage();
  EXPECT_EQ(I18n().GetLanguage(), "English");
  EXPECT_EQ(I18n().Localize("menu.score"), "menu.score");
  EXPECT_TRUE(Logged("translation table Localization.tsv not found"));
}

TEST(LocalizationTableParse, ReadsCommentsEscapesLineEndsAndReportsBadRows) {
  LocalizationTable t;
  std::vector<std::string> warnings;
  // The input has a byte order mark, CRLF line ends, a blank line and the escapes for newline, tab
  // and backslash, with three bad rows after them.
  ASSERT_TRUE(t.Parse("\xEF\xBB\xBF# c\r\nKey\tEnglish\tFrench\r\n\r\na\tOne\\nTwo\tUn\\tDeux\\\\\r\n"
                      "\tno key\r\na\tagain\r\nb\tB\tb\textra\r\n",
                      nullptr, &warnings));
  EXPECT_EQ(t.Languages(), (std::vector<std::string>{"English", "French"}));
  EXPECT_EQ(t.Find("a", "English"), "One\nTwo");
  EXPECT_EQ(t.Find("a", "French"), "Un\tDeux\\");
  EXPECT_EQ(t.Find("b", "French"), "b");
  // Only a and b count: the keyless row is dropped, the repeated a keeps its first texts, and b
  // stays without its extra cell.
  EXPECT_EQ(t.Size(), 2u);
  EXPECT_EQ(warnings.size(), 3u);  // keyless row, repeated key, extra cell

  std::string error;
  // The header has to begin with "Key". The same object is parsed again, to show that a failure
  // also clears the rows read before.
  EXPECT_FALSE(t.Parse("English\tFrench\nx\ty\n", &error));
  EXPECT_TRUE(t.Empty());
  EXPECT_FALSE(error.empty());
}

// The table the game ships: every language column in order, every cell filled, every text a
// valid format, and the keys the screens ask for.
TEST(ShippedTable, IsCompleteForAllThirteenLanguages) {
  LocalizationTable t;
  std::string error;
  std::vector<std::string> warnings;
  ASSERT_TRUE(t.Parse(ReadShippedTable(), &error, &warnings)) << error;
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  // Order counts as well as content: the columns must stand as in the manager's language list.
  ASSERT_EQ(t.Languages(), I18NManager().GetSuportLanguages());

  std::vector<std::string> required = {"menu.score", "menu.time",       "menu.moves",        "option.dealTip",
                                       "option.suitChanged", "daily.solved", "daily.unsolved", "statistice.suit",
                                       "statistice.resetConfirm"};
  // Months are numbered from 1 and weekdays from 0, so with the nine names above 28 keys are
  // required.
  for (int m = 1; m <= 12; ++m) required.push_back("Month_" + std::to_string(m));
  for (int d = 0; d <= 6; ++d) required.push_back("Week_" + std::to_string(d));
  for (const auto& key : required) EXPECT_TRUE(t.HasKey(key)) << key;

  const auto rows = ShippedRows();
  EXPECT_EQ(rows.size(), t.Size());
  for (const auto& cells : rows) {
    // One cell more than there are languages, for the key. It is an ASSERT because the loop below
    // uses the cell number to index the languages.
    ASSERT_EQ(cells.size(), t.Languages().size() + 1) << cells.front();
    for (size_t i = 1; i < cells.size(); ++i) {
      EXPECT_FALSE(cells[i].empty()) << cells.front() << " " << t.Languages()[i - 1];
      fmt::dynamic_format_arg_store<fmt::format_context> args;
      // Three numbers are offered, so {0} to {2} are valid. A text that uses {3}, or leaves a
      // brace open, throws; arguments a text does not use do no harm.
      for (int n = 0; n < 3; ++n) args.push_back(n);
      EXPECT_NO_THROW((void)fmt::vformat(cells[i], args)) << cells.front() << " " << t.Languages()[i - 1];
    }
  }
}

TEST(ShippedTable, ChineseColumnsKeepToTheirScript) {
  LocalizationTable t;
  ASSERT_TRUE(t.Parse(ReadShippedTable()));
  // Characters that exist in only one of the two scripts.
  const std::vector<std::string> traditionalOnly = {"遊", "戲", "統", "計", "時", "間", "設", "開", "關", "選", "項",
                                                    "張", "數", "單", "雙", "動", "螢", "獲", "獎", "達", "繼", "續",
                                                    "總", "載", "頂", "樂", "語", "發", "變", "資", "確", "點", "評",
                                                    "謝", "歡", "嗎", "贏", "廣", "連", "勝", "復", "暫", "錄"};
  const std::vector<std::string> simplifiedOnly = {"戏", "统", "计", "时", "间", "设", "开", "关", "选", "项", "张",
                                                   "数", "单", "双", "动", "获", "奖", "达", "继", "续", "总", "载",
                                                   "顶", "乐", "语", "发", "变", "资", "确", "点", "评", "谢", "欢",
                                                   "吗", "赢", "广", "连", "胜", "暂", "录", "销"};
  for (const auto& cells : ShippedRows()) {
    const std::string& key = cells.front();
    const std::string simplified = *t.Find(key, "ChineseSimplified");
    const std::string traditional = *t.Find(key, "ChineseTraditional");
    for (const auto& c : traditionalOnly) EXPECT_EQ(simplified.find(c), std::string::npos) << key << " " << c;
    for (const auto& c : simplifiedOnly) EXPECT_EQ(traditional.find(c), std::string::npos) << key << " " << c;
  }
}

TEST(LanguageList, ThirteenLanguagesInOrderWithTheirOwnNames) {
  I18NManager i18n;
  const std::vector<std::string> expected = {"English",   "French",     "German",   "Korean", "Portuguese",
                                             "Russian",   "Spanish",    "Japanese", "Indonesian", "Filipino",
                                             "Malay",     "ChineseSimplified", "ChineseTraditional"};
  EXPECT_EQ(i18n.GetSuportLanguages(), expected);
  // Paired with the names above by position, so a language added to one list needs its entry at
  // the same place in the other.
  const std::vector<std::string> descs = {"English", "Français",  "Deutsch",   "한국어",        "Português",
                                          "русский", "Español",   "日本語",    "Indonesia",     "Filipino",
                                          "Bahasa Melayu", "简体中文", "繁體中文"};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(i18n.GetSuportLanguageDesc(expected[i]), descs[i]);
}

}  // namespace
