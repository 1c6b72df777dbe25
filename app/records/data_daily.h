#pragma once
// The daily-challenge calendar: per month, the score of each solved day (0 = not solved), stored
// as a JSON array of 31 ints under "Player_Daily_Month_<year>_<month>", and the crown total.
// Months are read on first use and kept.
#include <array>
#include <map>
#include <string>

namespace app {

class DataDaily {
 public:
  static constexpr int MONTH_ENTRIES = 31;
  static constexpr int MONTHS_PER_YEAR = 12;
  // A solved day keeps at least this score, so a win scored 0 still counts as solved.
  static constexpr int MIN_SOLVED_SCORE = 1;
  using Month = std::array<int, MONTH_ENTRIES>;

  // "Player_Daily_Month_2024_5"
  static std::string MonthKey(int year, int month);
  // calendar helpers: the days of a month, and the weekday of a date (0 = Sunday)
  static int DaysInMonth(int year, int month);
  static int Weekday(int year, int month, int day);

  // Reads the crown total and forgets the month the calendar showed.
  void Load();

  bool Solved(int year, int month, int day);
  int GetScore(int year, int month, int day);
  int GetCompleteCount(int year, int month);
  // Stores the day's score; the first solution of a day earns a crown. Score and crown total
  // reach the disk in one flush, so a day can never earn its crown twice.
  void SetTodayScore(int year, int month, int day, int score);

  int totalCrown() const { return totalCrown_; }

  // the month the calendar screen shows (0 after loading)
  int showingYear = 0;
  int showingMonth = 0;

 private:
  Month& GetMonth(int year, int month);
  // The day's entry; null (logged) for a date outside the calendar.
  int* Entry(int year, int month, int day);

  std::map<std::string, Month> months_;
  int totalCrown_ = 0;
};

}  // namespace app
