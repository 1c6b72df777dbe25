/*
 * Turns a game snapshot into stored settings and back: the lists become JSON text, the rest plain
 * numbers and strings. Saving builds every text before it sets the first key. Loading runs the
 * other way in a fixed order: parse the lists, check their sizes and ranges, then read the single
 * values. The small parsers answer with an empty optional at the first bad element, and the loader
 * turns that into a logged refusal, so a caller gets a fully checked table or nothing. The move
 * history is checked here for its shape only.
 */
#include "core/save/game_save_data.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/table/card.h"
#include "engine/log/bool_text.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/stored_file.h"
#include "engine/prefs/stored_numbers.h"

namespace core {
namespace {

using json = nlohmann::ordered_json;

constexpr int MONTHS = 12;
// February has 29 here, so the table alone lets February 29 through in every year; ParseDate makes
// the leap year check itself.
constexpr int DAYS_IN_MONTH[MONTHS] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int FEBRUARY = 2;
constexpr int DATE_LENGTH = 10;  // MM/dd/yyyy
constexpr int MAX_YEAR = 9999;
constexpr int NOON = 12;

// 2024 and 2000 are leap years, 1900 is not: a century counts only when 400 divides it.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::string Json(const json& j) { return j.dump(); }

// The cards, origins and orders of a record run in parallel, while flips has a length of its own.
// Starting from json::array() makes an empty history "[]", which Records reads back as a list; a
// default json value would be written as "null" and refused.
json RecordsJson(const std::vector<RecordSaveData>& records) {
  json list = json::array();
  for (const auto& r : records)
    list.push_back(json{{"cards", r.cards}, {"origins", r.origins}, {"orders", r.orders}, {"flips", r.flips}});
  return list;
}

// The false argument turns exceptions off, so bad text comes back as a discarded value. Text such
// as "null" or "5" is valid JSON and passes, which is why the callers still check for an array.
std::optional<json> Parse(const std::string& text) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

// All or nothing: one element that is no int refuses the whole list, since dropping it would shift
// the later entries to other positions. An empty array gives an empty list.
std::optional<std::vector<int>> IntList(const json& j) {
  if (!j.is_array()) return std::nullopt;
  std::vector<int> out;
  out.reserve(j.size());
  for (const auto& v : j) {
    // 4294967299 must not wrap round to card 3
    const auto n = engine::JsonToInt(v);
    if (!n) return std::nullopt;
    out.push_back(*n);
  }
  return out;
}

// Each of 0..n-1 exactly once.
bool IsPermutation(const std::vector<int>& ids, int n) {
  // With the size equal to n, no repeats and no id out of range, none can be missing. For n = 3,
  // {0, 1} fails on size and {0, 2, 2} on the second 2. The range test has to come before the
  // lookup in seen.
  if (int(ids.size()) != n) return false;
  std::vector<bool> seen(size_t(n), false);
  for (int id : ids) {
    if (id < 0 || id >= n || seen[size_t(id)]) return false;
    seen[size_t(id)] = true;
  }
  return true;
}

// Looks at the shape only. Card and stack ids, and whether the lists of a record match in length,
// are left to CheckHistory.
std::optional<std::vector<RecordSaveData>> Records(const json& j) {
  if (!j.is_array()) return std::nullopt;
  std::vector<RecordSaveData> out;
  for (const auto& r : j) {
    if (!r.is_object()) return std::nullopt;
    RecordSaveData d;
    auto field = [&r](const char* name, std::vector<int>& into) {
      auto it = r.find(name);
      if (it == r.end()) return true;  // absent lists are empty
      auto list = IntList(*it);
      if (!list) return false;
      into = std::move(*list);
      return true;
    };
    // A list that is there but malformed refuses the whole history, not just its record: undo
    // walks the records one after another, so a gap would break the chain.
    if (!field("cards", d.cards) || !field("origins", d.origins) || !field("orders", d.orders) ||
        !field("flips", d.flips))
      return std::nullopt;
    // Orders missing at the end count as 0: one layer with the record's first cards.
    if (d.orders.size() < d.cards.size()) d.orders.resize(d.cards.size(), 0);
    out.push_back(std::move(d));
  }
  return out;
}

// Returns the empty result itself, so each check in Load can log and leave in one statement. The
// stored keys stay as they are.
std::optional<GameSaveData> Damaged(const std::string& why) {
  engine::Log::Warning(std::string(GameSaveData::LOG_TAG) + "saved game is damaged (" + why + "): not restored");
  return std::nullopt;
}

}  // namespace

engine::LocalDateTime GameSaveData::ZeroDate() {
  engine::LocalDateTime d;
  d.year = 1;
  d.month = 1;
  d.day = 1;
  d.dayOfWeek = 1;  // a Monday
  d.dayOfYear = 1;
  return d;
}

// Zero padding keeps the text at DATE_LENGTH for years up to 9999, as ParseDate expects: March 5,
// 2024 becomes "03/05/2024".
std::string GameSaveData::FormatDate(const engine::LocalDateTime& date) {
  return fmt::format("{0:02d}/{1:02d}/{2:04d}", date.month, date.day, date.year);
}

std::optional<engine::LocalDateTime> GameSaveData::ParseDate(const std::string& text) {
  if (text.size() != size_t(DATE_LENGTH) || text[2] != '/' || text[5] != '/') return std::nullopt;
  // The whole field must be digits: "1a" stops after one character, so p falls short of the end.
  // from_chars does take a minus sign, so "-5" gets through here and is refused by the range
  // checks below.
  auto number = [&text](size_t at, size_t len, int& out) {
    const char* b = text.data() + at;
    auto [p, ec] = std::from_chars(b, b + len, out);
    return ec == std::errc() && p == b + len;
  };
  int m = 0, d = 0, y = 0;
  if (!number(0, 2, m) || !number(3, 2, d) || !number(6, 4, y)) return std::nullopt;
  if (y < 1 || y > MAX_YEAR || m < 1 || m > MONTHS || d < 1) return std::nullopt;
  // The month must already be known to be 1 to 12, as it indexes the table. April 31 fails the
  // first test; February 29 passes it and is then refused in 2023 but accepted in 2024.
  if (d > DAYS_IN_MONTH[m - 1] || (m == FEBRUARY && d == DAYS_IN_MONTH[m - 1] && !IsLeap(y))) return std::nullopt;
  engine::LocalDateTime date = ZeroDate();
  date.year = y;
  date.month = m;
  date.day = d;
  // weekday and day of the year from the calendar (at noon, clear of any clock change)
  engine::LocalDateTime noon = date;
  // Only the copy is set to noon; the returned date takes the two derived fields from it and keeps
  // the time of day of ZeroDate.
  noon.hour = NOON;
  noon = engine::WallClock::ToLocal(engine::WallClock::FromLocal(noon));
  date.dayOfWeek = noon.dayOfWeek;
  date.dayOfYear = noon.dayOfYear;
  return date;
}

bool GameSaveData::Save() const {
  // Leaves before any key is set, so an earlier snapshot stays whole. Only emptiness is tested
  // here; the exact counts are tested on loading.
  if (randomCards.empty() || cardState.empty() || stacks.empty()) return false;
  const std::string stacksText = Json(json(stacks));
  const std::string stateText = Json(json(cardState));
  const std::string randomText = Json(json(randomCards));
  const std::string recordsText = Json(RecordsJson(records));
  if (stacksText.empty() || stateText.empty() || randomText.empty()) return false;

  auto& prefs = engine::Prefs::Instance();
  prefs.SetString(KEY_STACKS, stacksText);
  prefs.SetString(KEY_CARD_STATE, stateText);
  prefs.SetString(KEY_RANDOM_CARDS, randomText);
  prefs.SetString(KEY_RECORDS, recordsText);
  prefs.SetInt(KEY_WIN, isWin ? 1 : 0);
  prefs.SetInt(KEY_SCORE, score);
  prefs.SetInt(KEY_STEP, step);
  prefs.SetString(KEY_TIME, time.value_or(""));
  prefs.SetString(KEY_DATE, FormatDate(date));
  prefs.SetInt(KEY_TYPE, int(type));
  prefs.SetInt(KEY_LEVEL_CODE, levelCode);
  prefs.SetInt(KEY_SAVE_DIFFICULTY, difficulty);
  engine::Log::Info(fmt::format(
      "{0} Save \n saveStacks = {1}\n saveCardState = {2}\n saveRandomCards = {3}\n isWin = {4}\n score = {5}"
      "\n step = {6}\n time = {7}\n level = {8}\n date = {9}\n type = {10}",
      LOG_TAG, stacksText, stateText, randomText, engine::BoolText(isWin), score, step, time.value_or(""), levelCode,
      FormatDate(date), GameTypeName(type)));
  prefs.Save();
  return true;
}

std::optional<GameSaveData> GameSaveData::Load() {
  auto& prefs = engine::Prefs::Instance();
  const std::string stacksText = prefs.GetString(KEY_STACKS);
  const std::string stateText = prefs.GetString(KEY_CARD_STATE);
  const std::string randomText = prefs.GetString(KEY_RANDOM_CARDS);
  // An empty main list means there is no saved game, which is normal, so this returns without the
  // warning that Damaged logs.
  if (stacksText.empty() || stateText.empty() || randomText.empty()) return std::nullopt;

  GameSaveData d;
  // the three main lists
  auto stacksJson = Parse(stacksText);
  if (!stacksJson || !stacksJson->is_array()) return Damaged("stacks do not parse");
  for (const auto& s : *stacksJson) {
    auto ids = IntList(s);
    if (!ids) return Damaged("stacks do not parse");
    d.stacks.push_back(std::move(*ids));
  }
  auto stateJson = Parse(stateText);
  auto states = stateJson ? IntList(*stateJson) : std::nullopt;
  if (!states) return Damaged("card states do not parse");
  d.cardState = std::move(*states);
  auto randomJson = Parse(randomText);
  auto deal = randomJson ? IntList(*randomJson) : std::nullopt;
  if (!deal) return Damaged("deal does not parse");
  d.randomCards = std::move(*deal);
  // The history is optional: without the key, records stays empty and the game loads with nothing
  // to undo.
  if (prefs.HasKey(KEY_RECORDS)) {
    auto recordsJson = Parse(prefs.GetString(KEY_RECORDS));
    auto records = recordsJson ? Records(*recordsJson) : std::nullopt;
    if (!records) return Damaged("history does not parse");
    d.records = std::move(*records);
  }

  // shapes and ranges
  if (int(d.stacks.size()) != STACK_COUNT) return Damaged(fmt::format("{0} stacks", d.stacks.size()));
  if (int(d.cardState.size()) != CARD_COUNT) return Damaged(fmt::format("{0} card states", d.cardState.size()));
  for (int code : d.cardState)
    if (code < Card::saveFaceDown || code > Card::saveHidden) return Damaged(fmt::format("card state {0}", code));
  if (!IsPermutation(d.randomCards, CARD_COUNT)) return Damaged("deal is not one of each card");
  // All stacks are joined into one list, so a card on two stacks, or on none, is found whichever
  // stacks are involved. Empty stacks are fine.
  std::vector<int> placed;
  for (const auto& s : d.stacks) placed.insert(placed.end(), s.begin(), s.end());
  if (!IsPermutation(placed, CARD_COUNT)) return Damaged("stacks do not hold each card once");

  // the values
  const int win = prefs.GetInt(KEY_WIN, 0);
  if (win != 0 && win != 1)
    engine::Log::Warning(fmt::format("{0}{1} = {2} is neither 0 nor 1: read as not won", LOG_TAG, KEY_WIN, win));
  d.isWin = win == 1;
  d.score = prefs.GetInt(KEY_SCORE, 0);
  d.step = prefs.GetInt(KEY_STEP, 0);
  if (prefs.HasKey(KEY_TIME)) d.time = prefs.GetString(KEY_TIME);
  d.levelCode = prefs.GetInt(KEY_LEVEL_CODE, 0);
  const int type = prefs.GetInt(KEY_TYPE, 0);
  // Checked before the cast, so that d.type holds one of the two known kinds.
  if (type != int(GameType::Normal) && type != int(GameType::Daily)) return Damaged(fmt::format("type {0}", type));
  d.type = GameType(type);
  d.difficulty = prefs.GetInt(KEY_SAVE_DIFFICULTY, 0);
  const std::string dateText = prefs.GetString(KEY_DATE);
  if (!dateText.empty()) {
    auto date = ParseDate(dateText);
    // A daily result must be filed under its own day, never under the zero date.
    if (!date && d.type == GameType::Daily) return Damaged("daily date \"" + engine::LogExcerpt(dateText) + "\"");
    // A normal game with an unreadable date still loads and keeps the zero date.
    if (date) d.date = *date;
  } else if (d.type == GameType::Daily) {
    return Damaged("daily game without a date");
  }

  engine::Log::Info(fmt::format(
      "{0} Load \nsaveStacks = {1}\n saveCardState = {2}\n saveRandomCards = {3}\n isWin = {4}\n score = {5}"
      "\n step = {6}\n time = {7}\n date = {8} 00:00:00\n level = {9}\n type = {10}",
      LOG_TAG, engine::LogExcerpt(stacksText), engine::LogExcerpt(stateText), engine::LogExcerpt(randomText),
      engine::BoolText(d.isWin), d.score, d.step, engine::LogExcerpt(d.time.value_or("")), FormatDate(d.date),
      d.levelCode, GameTypeName(d.type)));
  return d;
}

}  // namespace core
