#pragma once
// Today's finished games, stored under "Player_GameToday" as a JSON array of
// {"score", "step", "time", "day"} objects; rows of earlier days drop out at the next store.
#include <string>
#include <vector>

namespace app {

struct DataScore {
  int score = 0;
  int step = 0;
  int time = 0;     // seconds
  std::string day;  // local date "yyyy-M-d", no leading zeros
  bool operator==(const DataScore&) const = default;
};

class DataGameResult {
 public:
  // The local date of now as "yyyy-M-d" (2024-5-7).
  static std::string GetToday();

  // Reads the stored rows; unreadable rows are dropped with a warning.
  void Load();
  // Appends a row for today and stores today's rows (without flushing).
  void Update(int score, int time, int steps);
  // Today's rows, highest score first.
  std::vector<DataScore> GetTodayScores() const;
  int GetTodayBestScore() const;

 private:
  std::vector<DataScore> scores_;
};

}  // namespace app
