/*
 * Supplies the identifiers by which the games service manager picks a leaderboard or an
 * achievement. Achievements are matched by exact text against the loaded list, so an identifier
 * that differs in one character is simply not found.
 */
#pragma once
// The game's leaderboards and achievements as the games service knows them: the account's
// own identifiers, each 18 characters.
#include <array>
#include <string_view>

namespace app {

struct GameServicesKey {
  // Receives a score beside the suit's own board for each reported win.
  static constexpr std::string_view Leaderboard_WinTotal = "SPLWINTOTAL0000001";
  static constexpr std::string_view Leaderboard_WinOneSuit = "SPLWINONESUIT00002";
  static constexpr std::string_view Leaderboard_WinTwoSuit = "SPLWINTWOSUIT00003";
  static constexpr std::string_view Leaderboard_WinFourSuit = "SPLWINFOURSUIT0004";

  static constexpr std::string_view Achievement_WinOneSuit = "SPAWINONESUIT00011";
  static constexpr std::string_view Achievement_WinTwoSuit = "SPAWINTWOSUIT00012";
  static constexpr std::string_view Achievement_WinFourSuit = "SPAWINFOURSUIT0013";
  // The number in the name is not used in counting: the manager compares steps with the total that
  // came with the loaded achievement.
  static constexpr std::string_view Achievement_Win10 = "SPAWIN10GAMES00021";
  static constexpr std::string_view Achievement_Win50 = "SPAWIN50GAMES00022";
  static constexpr std::string_view Achievement_Win100 = "SPAWIN100GAMES0023";
  static constexpr std::string_view Achievement_Win200 = "SPAWIN200GAMES0024";
  static constexpr std::string_view Achievement_Win400 = "SPAWIN400GAMES0025";

  // the win-count achievements, lowest first
  static constexpr std::array<std::string_view, 5> AchievementWinIds = {
      Achievement_Win10, Achievement_Win50, Achievement_Win100, Achievement_Win200, Achievement_Win400};

  static constexpr size_t ID_LENGTH = 18;
};

}  // namespace app
