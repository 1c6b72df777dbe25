/*
 * Formats a date and a game result as single-line text, with ToString building on DateText.
 */
#include "app/screens/ud_game_score.h"

#include <fmt/format.h>

namespace app {

std::string DateText(const engine::LocalDateTime& date) {
  // Month and day stay unpadded; the time fields take two digits.
  return fmt::format("{}/{}/{} {:02d}:{:02d}:{:02d}", date.month, date.day, date.year, date.hour, date.minute,
                     date.second);
}

std::string UDGameScore::ToString() const {
  return fmt::format("UDGameScore : {} date : {}", core::GameTypeName(type), DateText(date));
}

}  // namespace app
