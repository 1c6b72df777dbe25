/*
 * Holds one entry per suit count in a map and writes the whole map back as JSON after a reset or a
 * counted game. Load takes the stored text only when Parse can rebuild the full set, and otherwise
 * goes through Reset, so afterwards the map has exactly the keys 1, 2 and 4. Update and the
 * getters look entries up in that map, so Load or Reset has to run first; before that, games are
 * not counted and the getters return 0.
 */
#include "app/records/data_statistics.h"

#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/settings/prefs_key.h"
#include "engine/log/log.h"
#include "engine/prefs/stored_numbers.h"
#include "kit/util/pell_player_prefs.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;
using kit::PellPlayerPrefs;

constexpr float PERCENT = 100.0f;
constexpr int WIN_RATE_DECIMALS = 2;

Json ToJson(const SuitStatistics& s) {
  return Json{{"difficulty", s.difficulty},       {"gamePlayed", s.gamePlayed}, {"gameWin", s.gameWin},
              {"winningStreak", s.winningStreak}, {"lastGameResult", s.lastGameResult},
              {"bestSteps", s.bestSteps},         {"bestScore", s.bestScore},   {"bestTime", s.bestTime},
              {"totalScore", s.totalScore}};
}

// A missing member keeps its default; a member of the wrong type makes the entry unreadable.
std::optional<SuitStatistics> FromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  SuitStatistics s;
  bool ok = true;
  // An absent member leaves the field alone, so text stored without it still loads. A wrong type
  // only clears ok; the entry as a whole is rejected at the end.
  auto readInt = [&](const char* name, int& field) {
    const auto it = j.find(name);
    if (it == j.end()) return;
    if (const auto n = engine::JsonToInt(*it)) {
      field = *n;
    } else {
      ok = false;
    }
  };
  readInt("difficulty", s.difficulty);
  readInt("gamePlayed", s.gamePlayed);
  readInt("gameWin", s.gameWin);
  readInt("winningStreak", s.winningStreak);
  if (const auto it = j.find("lastGameResult"); it != j.end()) {
    if (it->is_boolean()) {
      s.lastGameResult = it->get<bool>();
    } else {
      ok = false;
    }
  }
  readInt("bestSteps", s.bestSteps);
  readInt("bestScore", s.bestScore);
  readInt("bestTime", s.bestTime);
  readInt("totalScore", s.totalScore);
  return ok ? std::optional(s) : std::nullopt;
}

// The stored map, when it holds exactly the suit counts 1, 2 and 4, each readable.
std::optional<std::map<int, SuitStatistics>> Parse(const std::string& text) {
  const Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // A size of three together with the three lookups below rules out foreign keys: an object with
  // 1, 2 and 3 passes here but fails at the search for 4.
  if (!j.is_object() || j.size() != DataStatistics::SUIT_COUNTS.size()) return std::nullopt;
  std::map<int, SuitStatistics> out;
  for (const int suits : DataStatistics::SUIT_COUNTS) {
    const auto it = j.find(std::to_string(suits));
    if (it == j.end()) return std::nullopt;
    auto entry = FromJson(*it);
    if (!entry) return std::nullopt;
    // The key decides the suit count, whatever difficulty the entry itself carried.
    entry->difficulty = suits;
    out.emplace(suits, *entry);
  }
  return out;
}

bool Improves(int current, int candidate) {
  // For steps and time, where 0 means "none yet" and a 0 result never counts as better.
  return current == 0 || (candidate != 0 && candidate < current);
}

}  // namespace

std::string SuitStatistics::WinRateText() const {
  if (gamePlayed == 0) return "0%";
  // The casts come before the division, since whole numbers would divide to 0: 2 wins in 3 games
  // give 0.6667, times 100, printed as 66.67%. The check above keeps the divisor from being 0.
  const float rate = float(gameWin) / float(gamePlayed) * PERCENT;
  std::ostringstream out;
  out.imbue(std::locale::classic());  // the same text whatever the player's number format
  out << std::fixed << std::setprecision(WIN_RATE_DECIMALS) << rate << '%';
  return out.str();
}

void DataStatistics::Load() {
  const std::string text = PellPlayerPrefs::GetString(PrefsKey::Player_Statistics, "");
  if (text.empty()) {
    Reset();
    return;
  }
  if (auto stored = Parse(text)) {
    statistics_ = std::move(*stored);
    return;
  }
  engine::Log::Warning("DataStatistics: stored statistics unreadable or incomplete; starting fresh");
  Reset();
}

void DataStatistics::Reset() {
  statistics_.clear();
  for (const int suits : SUIT_COUNTS) {
    SuitStatistics fresh;
    fresh.difficulty = suits;
    statistics_.emplace(suits, fresh);
  }
  // Load comes through here too, so unreadable stored text is overwritten at once.
  Save();
}

void DataStatistics::Update(int difficulty, bool win, int steps, int score, int time) {
  const auto it = statistics_.find(difficulty);
  if (it == statistics_.end()) {
    engine::Log::Warning("DataStatistics: no statistics for " + std::to_string(difficulty) + " suits; game not counted");
    return;
  }
  SuitStatistics& s = it->second;
  // Counters stop at their largest value rather than wrap.
  const auto more = [](int& n) { n = engine::SaturatingAdd(n, 1); };
  more(s.gamePlayed);
  if (win) {
    more(s.gameWin);
    // Reads the result of the game before, so it must run ahead of the assignment to
    // lastGameResult below. From fresh statistics, win, win, loss, win, win ends at 2: the first
    // win and the one after the loss follow no win and add nothing.
    if (s.lastGameResult) more(s.winningStreak);
  }
  s.lastGameResult = win;
  // With a best of 120 steps, a result of 95 replaces it, while the 0 passed for a loss leaves it
  // at 120.
  if (Improves(s.bestSteps, steps)) s.bestSteps = steps;
  // Here the higher value wins, so Improves, which looks for the lower one, does not fit.
  if (s.bestScore == 0 || s.bestScore < score) s.bestScore = score;
  if (Improves(s.bestTime, time)) s.bestTime = time;
  s.totalScore = engine::SaturatingAdd(s.totalScore, score);
  Save();
}

int DataStatistics::GetWin(int difficulty) const {
  const auto it = statistics_.find(difficulty);
  return it == statistics_.end() ? 0 : it->second.gameWin;
}

int DataStatistics::GetBestScore(int difficulty) const {
  const auto it = statistics_.find(difficulty);
  return it == statistics_.end() ? 0 : it->second.bestScore;
}

int DataStatistics::GetTotalWin() const {
  int total = 0;
  for (const auto& [suits, s] : statistics_) total += s.gameWin;
  return total;
}

void DataStatistics::Save() const {
  Json j = Json::object();
  // The map iterates by ascending key and ordered_json keeps insertion order, so the entries are
  // written as 1, 2, 4.
  for (const auto& [suits, s] : statistics_) j[std::to_string(suits)] = ToJson(s);
  PellPlayerPrefs::SaveJsonData<Json, Json>(PrefsKey::Player_Statistics, j);
}

}  // namespace app
