/*
 * Keeps finished games in memory and mirrors the rows of the current day to the preferences as
 * JSON. Load replaces the list with the rows it can read, Update appends one and rewrites the
 * stored text, and the getters filter by the date at the moment of the call. The list itself may
 * still hold rows of earlier days, so readers go through GetTodayScores.
 */
#include "app/records/data_game_result.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/settings/prefs_key.h"
#include "engine/core/wall_clock.h"
#include "engine/log/log.h"
#include "engine/prefs/stored_numbers.h"
#include "kit/util/pell_player_prefs.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;
using kit::PellPlayerPrefs;

bool IsInt(const Json& row, const char* name) { return row.contains(name) && engine::JsonToInt(row[name]); }

}  // namespace

std::string DataGameResult::GetToday() {
  const auto now = engine::WallClock::Now();
  return std::to_string(now.year) + '-' + std::to_string(now.month) + '-' + std::to_string(now.day);
}

void DataGameResult::Load() {
  scores_.clear();
  const std::string text = PellPlayerPrefs::GetString(PrefsKey::Player_GameToday, "");
  if (text.empty()) return;
  // With exceptions off, malformed text gives a discarded value, which is not an array and so ends
  // in the warning below.
  const Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_array()) {
    engine::Log::Warning("DataGameResult: stored games of today unreadable; starting empty");
    return;
  }
  size_t dropped = 0;
  for (const auto& row : j) {
    // These checks must come before the get calls below, which throw on a wrong type.
    if (!row.is_object() || !IsInt(row, "score") || !IsInt(row, "step") || !IsInt(row, "time") ||
        !row.contains("day") || !row["day"].is_string()) {
      ++dropped;
      continue;
    }
    scores_.push_back({row["score"].get<int>(), row["step"].get<int>(), row["time"].get<int>(),
                       row["day"].get<std::string>()});
  }
  if (dropped > 0) {
    engine::Log::Warning("DataGameResult: " + std::to_string(dropped) + " unreadable stored rows dropped");
  }
}

void DataGameResult::Update(int score, int time, int steps) {
  scores_.push_back({score, steps, time, GetToday()});
  // The date is read a second time here, so the list can be empty when midnight falls between the
  // two reads; the stored text then stays as it was.
  const auto today = GetTodayScores();
  if (today.empty()) return;
  Json rows = Json::array();
  for (const auto& s : today) rows.push_back(Json{{"score", s.score}, {"step", s.step}, {"time", s.time}, {"day", s.day}});
  PellPlayerPrefs::SetString(PrefsKey::Player_GameToday, rows.dump());
}

std::vector<DataScore> DataGameResult::GetTodayScores() const {
  const std::string today = GetToday();
  std::vector<DataScore> out;
  std::copy_if(scores_.begin(), scores_.end(), std::back_inserter(out),
               [&](const DataScore& s) { return s.day == today; });
  // Stable, so equal scores keep their order: 300, 500, 300 becomes 500 and then the two 300s, the
  // earlier one first.
  std::stable_sort(out.begin(), out.end(), [](const DataScore& a, const DataScore& b) { return a.score > b.score; });
  return out;
}

int DataGameResult::GetTodayBestScore() const {
  const auto today = GetTodayScores();
  return today.empty() ? 0 : today.front().score;
}

}  // namespace app
