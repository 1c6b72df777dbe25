// The saved game: a save, a restart and a restore over a real stored-settings file, and
// the damaged saves that must start a fresh table instead.
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "core/save/game_save_data.h"
#include "engine/prefs/stored_file.h"
#include "core_fixture.h"

namespace coretest {
namespace {

namespace fs = std::filesystem;
using core::GameSaveData;
using core::GameState;

// Everything a restart has to bring back, in a form that one == can compare: card ids for each
// stack from the bottom up, a face code for each card, the history and the three counters.
struct Snapshot {
  std::vector<std::vector<int>> stacks;
  std::vector<int> faces;
  std::vector<core::RecordSaveData> history;
  int score, steps;
  int64_t time;
  bool operator==(const Snapshot&) const = default;
};

// Runs the game on a real settings file in a temporary folder, so that a restart reads what was
// truly written. The usual order is play, Save, perhaps damage a key with Store, then Restart and
// compare.
class SaveTest : public CoreFixture {
 public:
  // The store is opened before the test body starts. The folder is named after the process and
  // emptied first, so no earlier save can be picked up.
  SaveTest() {
    dir = fs::temp_directory_path() / ("core_save_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::Prefs::Instance().Open(dir);
  }
  ~SaveTest() override { fs::remove_all(dir); }

  Snapshot Take() {
    Snapshot s;
    for (Stack* st : ShareData::stacks) s.stacks.push_back(st->GetSaveData());
    for (Card* c : ShareData::cards) s.faces.push_back(c->GetSaveState());
    s.history = records().GetSaveData();
    s.score = score().GetScore();
    s.steps = score().GetStep();
    s.time = score().GetTime();
    return s;
  }

  // The app goes away and comes back: the table is torn down, the store read again from
  // its file, and a new table restores what it finds.
  void Restart() {
    // Writes the values in memory to the file. The store is thrown away below, and whatever was
    // not written would be lost.
    engine::Prefs::Instance().Save();
    table->Destroy();
    // The old table must be fully gone before a new one is made. A failure of the check that
    // follows ends only this function, not the test that called it.
    Frame();
    ASSERT_FALSE(ShareData::currentGame);
    // Drops the values in memory, so that Open has to read them from the file again.
    engine::Prefs::ResetInstance();
    engine::Prefs::Instance().Open(dir);
    table = engine::Instantiate(core::GameController::TEMPLATE, canvasNode);
    controller = table->GetComponent<core::GameController>();
    controller->Init(false);
  }

  // A few moves: a drop that uncovers a card, a stock deal, two seconds of play.
  void Play() {
    controller->StartTimer();
    for (int n = 0; n < 3; ++n) {
      auto hint = game().HintTest();
      // A shuffled deal may offer fewer than three hints. Tests that need a certain number of
      // records check the count themselves.
      if (!hint) break;
      moving().Add(hint->GetCard());
      moving().MoveToDestination(hint->GetStack(), true);
      score().AddStep();
      // The next hint is taken from a table at rest, with the last card landed and any uncovered
      // card turned.
      Settle();
    }
    Tap(At(Top(Spider::LAST_MAIN)));
    Settle();
    Run(2.0);
  }

  // in memory; Restart writes the store to its file first
  void Store(const char* key, const std::string& text) { engine::Prefs::Instance().SetString(key, text); }

  // Each edit of the saved history, restarted, drops the history and keeps the game as played.
  struct HistoryEdit {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
  };
  // Needs a saved game in the store and played taken at that same state. It edits the text it
  // finds there, so Save must come first.
  void ExpectEachEditDropsTheHistory(const Snapshot& played, const std::vector<HistoryEdit>& edits) {
    const std::string recordsText = engine::Prefs::Instance().GetString("GameData_Records");
    for (const HistoryEdit& c : edits) {
      SCOPED_TRACE(c.name);
      // Parsed anew for each edit, so that the edits do not add up.
      auto j = nlohmann::json::parse(recordsText);
      c.edit(j);
      Store("GameData_Records", j.dump());
      engine::Log::Capture log;
      Restart();
      EXPECT_EQ(logic().GetGameState(), GameState::Playing) << "the game is kept";
      Snapshot restored = Take();
      EXPECT_TRUE(restored.history.empty());
      // The history is already known to be empty. Putting the played one in its place lets a
      // single comparison cover the stacks, faces, score, steps and time.
      restored.history = played.history;
      EXPECT_EQ(restored, played);
      EXPECT_TRUE(log.Contains("saved history does not fit the table"));
      EXPECT_FALSE(records().Undo());
      // Puts the true history back, for the next edit and for a caller that restarts once more.
      Store("GameData_Records", recordsText);
    }
  }

  fs::path dir;
};

TEST_F(SaveTest, RestartRestoresTheTableHistoryAndClock) {
  Deal(2);
  Play();
  // The end of the test undoes two records, so there must be at least that many.
  ASSERT_GE(records().Count(), 2u);
  const Snapshot before = Take();
  // The deal order is not part of Snapshot and is compared on its own; a replay after the restart
  // depends on it.
  const auto deal = logic().GetRandomCardIds();
  logic().Save();
  Restart();
  EXPECT_EQ(logic().GetGameState(), GameState::Playing);
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(logic().GetRandomCardIds(), deal);
  EXPECT_EQ(logic().GetDifficulty(), 2);
  for (int c = 0; c <= 9; ++c) {
    if (!St(c)->IsEmpty()) {
      EXPECT_TRUE(Top(c)->IsUp()) << c;
    }
  }
  // the history still works: undo the stock deal, then the last move
  ASSERT_TRUE(records().Undo());
  Settle();
  // The newest record is the stock deal made last in Play, so the first undo refills the last
  // pile.
  EXPECT_EQ(St(Spider::LAST_MAIN)->GetSize(), 10);
  ASSERT_TRUE(records().Undo());
  Settle();
  EXPECT_EQ(records().Count(), before.history.size() - 2);
}

TEST_F(SaveTest, TheStoredFormIsPlainJsonAndAFixedDate) {
  Deal(1);
  // The date fields end with the day of the week and the day of the year: 9 March 2024 is a
  // Saturday, 6, and day 31 + 29 + 9 = 69.
  logic().NewGame(core::GameType::Daily, {2024, 3, 9, 0, 0, 0, 6, 69});
  Settle();
  logic().Save();
  auto& prefs = engine::Prefs::Instance();
  EXPECT_EQ(prefs.GetString("GameData_Date"), "03/09/2024");
  EXPECT_EQ(prefs.GetInt("GameData_Type"), 1);
  EXPECT_EQ(prefs.GetInt("GameData_State"), int(GameState::Playing));
  const auto stacks = nlohmann::json::parse(prefs.GetString("GameData_Stacks"));
  ASSERT_EQ(stacks.size(), 23u);
  EXPECT_TRUE(stacks[10].empty()) << "an empty stack is an empty array";
  // Gives the history exactly one record, whose form is checked next.
  ShareData::MoveToStack(Top(0), St(1), false);
  logic().Save();
  // ordered_json keeps the keys as they stand in the text. The plain json type sorts them and
  // would hide a changed order.
  const auto records = nlohmann::ordered_json::parse(prefs.GetString("GameData_Records"));
  ASSERT_EQ(records.size(), 1u);
  std::vector<std::string> keys;
  for (auto it = records[0].begin(); it != records[0].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"cards", "origins", "orders", "flips"}));
  Restart();
  EXPECT_EQ(logic().GetGameType(), core::GameType::Daily);
  EXPECT_EQ(logic().GetDateTime().year, 2024);
  EXPECT_EQ(logic().GetDateTime().month, 3);
  EXPECT_EQ(logic().GetDateTime().day, 9);
}

TEST_F(SaveTest, OnlyARunningGameIsSavedAndRestored) {
  logic().Save();  // UnStart: only the state
  // The default of -1 tells a key that was never written from a stored UnStart.
  EXPECT_EQ(engine::Prefs::Instance().GetInt("GameData_State", -1), int(GameState::UnStart));
  EXPECT_FALSE(engine::Prefs::Instance().HasKey("GameData_Stacks"));
  // saved in Started, before any move: restored with all its lists
  difficultyIndex = 2;
  logic().NewGame(core::GameType::Normal, engine::WallClock::Now());
  logic().Save();  // the deal is still flying: the piles are as they stand
  EXPECT_TRUE(engine::Prefs::Instance().HasKey("GameData_Stacks"));
  Settle();
  logic().Save();
  Restart();
  EXPECT_EQ(TotalCards(), 104);
  // a won game is not restored though its snapshot stays
  std::map<int, std::vector<Want>> p;
  for (int f = 0; f < 8; ++f) p[Spider::FIRST_FOUNDATION + f] = Run13(1 + f % 4);
  Arrange(p);
  logic().TestIfWon();
  // The state is now Complete, so only the state is written, and the piles of the earlier save
  // remain in the store. The state alone must keep them from being restored.
  logic().Save();
  Restart();
  EXPECT_EQ(logic().GetGameState(), GameState::UnStart);
  EXPECT_TRUE(engine::Prefs::Instance().HasKey("GameData_Stacks"));
}

TEST_F(SaveTest, ADamagedSaveStartsAFreshTable) {
  Deal(4);
  Play();
  logic().Save();
  const std::string stacks = engine::Prefs::Instance().GetString("GameData_Stacks");
  const std::string states = engine::Prefs::Instance().GetString("GameData_CardState");
  const std::string deal = engine::Prefs::Instance().GetString("GameData_RandomCards");
  // Replaces the first element of a saved JSON array. The text is taken by value, so the undamaged
  // original remains for the next case.
  auto swapFirst = [](std::string text, const std::string& with) {
    auto j = nlohmann::json::parse(text);
    j[0] = nlohmann::json::parse(with);
    return j.dump();
  };
  struct Case {
    const char* name;
    // Gets the fixture as a parameter because the lambdas change the store through its Store
    // method.
    std::function<void(SaveTest&)> damage;
  };
  const std::vector<Case> cases = {
      {"stacks do not parse", [&](SaveTest& t) { t.Store("GameData_Stacks", "[[1,2"); }},
      {"history does not parse", [&](SaveTest& t) { t.Store("GameData_Records", "{"); }},
      {"22 stacks", [&](SaveTest& t) {
         auto j = nlohmann::json::parse(stacks);
         j.erase(j.size() - 1);
         t.Store("GameData_Stacks", j.dump());
       }},
      {"a card twice", [&](SaveTest& t) {
         auto j = nlohmann::json::parse(stacks);
         // The first card of column 1 is added to column 0 as well, so each id is in range and
         // only the repeat is wrong.
         j[0].push_back(j[1][0]);
         t.Store("GameData_Stacks", j.dump());
       }},
      {"a card out of range", [&](SaveTest& t) { t.Store("GameData_Stacks", swapFirst(stacks, "[104]")); }},
      {"a card id 2^32 past a real one", [&](SaveTest& t) {
         auto j = nlohmann::json::parse(stacks);
         // The low 32 bits stay those of a real card. The range has to be checked on the full
         // number, before it is narrowed to an int, or this id would pass.
         j[0][0] = j[0][0].get<int64_t>() + (int64_t(1) << 32);
         t.Store("GameData_Stacks", j.dump());
       }},
      {"a face code of 3", [&](SaveTest& t) { t.Store("GameData_CardState", swapFirst(states, "3")); }},
      {"103 face codes", [&](SaveTest& t) {
         auto j = nlohmann::json::parse(states);
         j.erase(0);
         t.Store("GameData_CardState", j.dump());
       }},
      {"a deal with a repeat", [&](SaveTest& t) { t.Store("GameData_RandomCards", swapFirst(deal, "7")); }},
      {"no deal", [&](SaveTest& t) {
         engine::Prefs::Instance().DeleteKey("GameData_RandomCards");
         (void)t;
       }},
      {"a text where numbers go", [&](SaveTest& t) { t.Store("GameData_CardState", swapFirst(states, "\"up\"")); }},
      {"an unknown game type", [&](SaveTest& t) {
         engine::Prefs::Instance().SetInt("GameData_Type", 5);
         (void)t;
       }},
      {"a daily game with an unreadable date", [&](SaveTest& t) {
         // The date matters only for a daily game, so the type has to be changed too. A normal
         // game with an unreadable date is still restored.
         engine::Prefs::Instance().SetInt("GameData_Type", 1);
         t.Store("GameData_Date", "2024.03.09");
       }},
  };
  // Save writes a running state, and the lines after it put back each key that a case may have
  // damaged. The suit count has to be set to 4 again, because the table dealt after the last case
  // has one suit while the stored deal has four.
  auto restore = [&] {
    logic().Save();
    engine::Prefs::Instance().SetInt("GameData_Type", 0);
    engine::Prefs::Instance().SetInt("GameData_SaveDifficulty", 4);
    Store("GameData_Stacks", stacks);
    Store("GameData_CardState", states);
    Store("GameData_RandomCards", deal);
    Store("GameData_Date", "01/02/2024");
    engine::Prefs::Instance().SetString("GameData_Records", "[]");
  };
  restore();
  Restart();
  // Shows that the baseline restores by itself, so a refusal below comes from the damage alone.
  ASSERT_EQ(logic().GetGameState(), GameState::Playing) << "undamaged, it restores";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restore();
    c.damage(*this);
    Restart();
    EXPECT_EQ(logic().GetGameState(), GameState::UnStart);
    // The refusal is also written to the store, so the next start does not find a running game
    // there.
    EXPECT_EQ(engine::Prefs::Instance().GetInt("GameData_State"), int(GameState::UnStart)) << "stored";
    EXPECT_EQ(records().Count(), 0u);
    // the table still deals
    Deal(1);
    EXPECT_EQ(TotalCards(), 104);
  }
}

TEST_F(SaveTest, DatesAndTimeTextFallBackSafely) {
  EXPECT_EQ(GameSaveData::FormatDate({2024, 12, 5, 13, 0, 0, 4, 340}), "12/05/2024");
  // Two digits, two digits and four digits with slashes are required, and the day must exist: 2024
  // has a 29 February, 2023 has none.
  for (const char* bad : {"", "2024-12-05", "13/01/2024", "02/30/2024", "02/29/2023", "1/5/2024", "ab/cd/efgh"})
    EXPECT_FALSE(GameSaveData::ParseDate(bad)) << bad;
  auto leap = GameSaveData::ParseDate("02/29/2024");
  ASSERT_TRUE(leap);
  // The text holds no weekday, so it is worked out from the date, counting from Sunday as 0.
  EXPECT_EQ(leap->dayOfWeek, 4) << "a Thursday";
  // a normal game keeps going with the zero date; an unreadable time counts as 0
  Deal(1);
  controller->StartTimer();
  Run(1.5);
  logic().Save();
  Store("GameData_Date", "garbage");
  // The whole text must be a number; the leading 12 is not taken.
  Store("GameData_Time", "12x");
  Restart();
  EXPECT_EQ(logic().GetGameState(), GameState::Playing);
  EXPECT_EQ(logic().GetDateTime().year, 1);
  EXPECT_EQ(score().GetTime(), 0);
  // counts below 0 never come back to be shown or filed as records
  logic().Save();
  Store("GameData_Time", "-90");
  engine::Prefs::Instance().SetInt("GameData_Score", -20);
  engine::Prefs::Instance().SetInt("GameData_Step", -1);
  Restart();
  EXPECT_EQ(logic().GetGameState(), GameState::Playing);
  EXPECT_EQ(score().GetTime(), 0);
  EXPECT_EQ(score().GetScore(), 0);
  EXPECT_EQ(score().GetStep(), 0);
}

TEST_F(SaveTest, TheRestoredGameKeepsItsSuitCount) {
  Deal(2);
  logic().Save();
  // the setting changes and the running game's suit count key is overwritten after the save
  difficultyIndex = 2;
  // Overwrites the current suit count with that of the new setting, four. The restore has to take
  // it from the count stored with the save, or the two-suit cards would no longer match it.
  core::GameSaveHelper::SetGameDifficulty();
  Restart();
  EXPECT_EQ(core::GameSaveHelper::GetGameDifficulty(), 2);
  std::set<int> suits;
  for (Card* c : ShareData::cards) suits.insert(c->Color());
  EXPECT_EQ(suits, (std::set<int>{H, S}));
}

// ---- the restored history must fit the restored table -----------------------------------------

TEST_F(SaveTest, TheDealtTableIsWhatTheDealOrderPlaysOutTo) {
  Deal(4);
  // Works out the finished table from the card order alone. It has to agree with the animated deal
  // in every stack and face, since a restored history is measured by whether it leads back to the
  // deal.
  const Spider::Dealt dealt = Spider::DealtTable(logic().GetRandomCardIds());
  for (size_t i = 0; i < ShareData::stacks.size(); ++i)
    EXPECT_EQ(ShareData::stacks[i]->GetSaveData(), dealt.stacks[i]) << i;
  for (size_t i = 0; i < ShareData::cards.size(); ++i) EXPECT_EQ(ShareData::cards[i]->GetSaveState(), dealt.faces[i]) << i;
}

TEST_F(SaveTest, AHistoryThatDoesNotLeadBackToTheDealIsDroppedAndTheGameKept) {
  Deal(2);
  Play();
  logic().Save();
  const Snapshot played = Take();
  ASSERT_GE(played.history.size(), 2u);
  // Every number in range, none of it true.
  const std::vector<HistoryEdit> cases = {
      {"a move from another column", [](nlohmann::json& j) {
         // Moves every origin one column on; the remainder keeps it between 0 and 9, so a range
         // check alone would let it through.
         for (auto& o : j[0]["origins"]) o = (o.get<int>() + 1) % 10;
       }},
      {"a card not on top where it was moved to", [&](nlohmann::json& j) {
         j[0]["cards"][0] = played.stacks[0][0];
       }},
      {"a flip of a face-down card", [&](nlohmann::json& j) { j.back()["flips"].push_back(played.stacks[1][0]); }},
      {"a move into a foundation slot", [](nlohmann::json& j) {
         // A foundation is a valid stack id, but the newest record is the stock deal, whose cards
         // came from a stock pile.
         for (auto& o : j.back()["origins"]) o = Spider::FIRST_FOUNDATION;
       }},
  };
  ExpectEachEditDropsTheHistory(played, cases);
  // The helper has put the true text back, so this restart shows that the earlier refusals came
  // from the edits.
  Restart();
  EXPECT_EQ(Take(), played) << "the true history still restores";
}

TEST_F(SaveTest, IdsOutOfRangeInTheHistoryDropItAndKeepTheGame) {
  Deal(2);
  Play();
  logic().Save();
  const Snapshot played = Take();
  // With two or more records, j[0] and j.back() are different ones, so damage is tried at both
  // ends of the history.
  ASSERT_GE(played.history.size(), 2u);
  // Each of these once indexed the table with a number read from the file.
  const std::vector<HistoryEdit> cases = {
      {"an origin past the last stack", [](nlohmann::json& j) { j[0]["origins"][0] = 26; }},
      {"an origin of -1", [](nlohmann::json& j) { j.back()["origins"][0] = -1; }},
      {"fewer origins than cards", [](nlohmann::json& j) { j[0]["origins"] = nlohmann::json::array(); }},
      {"more origins than cards", [](nlohmann::json& j) { j[0]["origins"].push_back(3); }},
      {"a card id of 5000", [](nlohmann::json& j) { j[0]["cards"][0] = 5000; }},
      {"a card id of -1", [](nlohmann::json& j) { j.back()["cards"][0] = -1; }},
      {"a flip of -7", [](nlohmann::json& j) { j[0]["flips"].push_back(-7); }},
      {"a flip of 104", [](nlohmann::json& j) { j.back()["flips"].push_back(104); }},
      {"a layer of -1", [](nlohmann::json& j) { j[0]["orders"][0] = -1; }},
  };
  // One bad number costs the whole history, not just its record: what is left would no longer lead
  // from the table back to the deal.
  ExpectEachEditDropsTheHistory(played, cases);
}

TEST_F(SaveTest, MissingOrdersCountAsZero) {
  Deal(1);
  Play();
  logic().Save();
  const Snapshot played = Take();
  auto j = nlohmann::json::parse(engine::Prefs::Instance().GetString("GameData_Records"));
  // Without any orders there would be nothing to strip below, and the test would prove nothing.
  ASSERT_FALSE(j[0]["orders"].empty());
  // Trailing zeros left out: a shorter list, as older saves may have.
  for (auto& r : j)
    while (!r["orders"].empty() && r["orders"].back() == 0) r["orders"].erase(r["orders"].size() - 1);
  Store("GameData_Records", j.dump());
  Restart();
  EXPECT_EQ(Take(), played);
}

TEST_F(SaveTest, StoredNumbersAtTheirLimitsNeitherOverflowNorWrap) {
  constexpr int MAX = std::numeric_limits<int>::max();
  Deal(1);
  logic().Save();
  engine::Prefs::Instance().SetInt("GameData_Step", MAX);
  engine::Prefs::Instance().SetInt("GameData_Score", MAX);
  // The largest 64-bit number can still be read, but it is no time the game accepts, so it counts
  // as 0. The largest int is a valid step count and is kept.
  Store("GameData_Time", "9223372036854775807");
  engine::Log::Capture log;
  Restart();
  EXPECT_TRUE(log.Contains("out of range: counted as 0"));
  EXPECT_EQ(score().GetTime(), 0);
  EXPECT_EQ(score().GetStep(), MAX);
  // Sets all three counters to their upper limits, so that each addition below has to stop there
  // instead of wrapping to a negative number.
  score().Init(MAX, MAX, core::GameScore::MAX_TIME);
  score().AddStep();
  score().AddTime(1);
  auto hint = game().HintTest();
  ASSERT_TRUE(hint);
  moving().Add(hint->GetCard());
  // A real move sends the scoring through its normal path with a full counter.
  moving().MoveToDestination(hint->GetStack(), true);
  Settle();
  EXPECT_EQ(score().GetStep(), MAX);
  EXPECT_EQ(score().GetTime(), core::GameScore::MAX_TIME);
  // A small deduction is allowed for, but a wrapped score would be negative and far below this
  // bound.
  EXPECT_GE(score().GetScore(), MAX - Spider::SCORE_UNDO_COST);
  logic().Save();
  EXPECT_EQ(engine::Prefs::Instance().GetInt("GameData_Step"), MAX) << "never saved as a negative count";
}

TEST_F(SaveTest, AGameStateOfTheWrongTypeOrOutOfRangeSaysSo) {
  Deal(1);
  logic().Save();
  // The first pass stores a text under the key where an int belongs, the second an int that is no
  // state. Both end in a fresh table, but each has its own message in the log.
  for (const bool asText : {true, false}) {
    SCOPED_TRACE(asText);
    if (asText) {
      Store("GameData_State", "2");
    } else {
      engine::Prefs::Instance().SetInt("GameData_State", 7);
    }
    engine::Log::Capture log;
    Restart();
    EXPECT_EQ(logic().GetGameState(), GameState::UnStart);
    EXPECT_TRUE(log.Contains(asText ? "GameData_State does not hold an int" : "GameData_State = 7 is no game state"));
    // Stores a valid running game again, so that the second pass, and the checks after the loop,
    // start from a good save.
    Deal(1);
    logic().Save();
  }
  // a win flag out of range, and a huge (but readable) stacks text: said, and logged cut short
  engine::Prefs::Instance().SetInt("GameData_Win", 7);
  // JSON ignores blanks at the end, so the stacks can still be read although the text has grown by
  // 1048576 characters.
  Store("GameData_Stacks", engine::Prefs::Instance().GetString("GameData_Stacks") + std::string(1 << 20, ' '));
  engine::Log::Capture log;
  Restart();
  // A bad win flag is reported but does not cost the player the game.
  EXPECT_EQ(logic().GetGameState(), GameState::Playing);
  EXPECT_TRUE(log.Contains("GameData_Win = 7 is neither 0 nor 1"));
  // Holds for every line logged during the restart: a stored value is quoted only in part, however
  // long it is.
  for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), size_t(8 * engine::LOG_VALUE_LIMIT));
}

}  // namespace
}  // namespace coretest
