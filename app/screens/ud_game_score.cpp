#include "app/screens/ud_game_score.h"

#include <fmt/format.h>

namespace app {

std::string UDGameScore::ToString() const {
  return fmt::format("UDGameScore : {} date : {}/{}/{} {:02d}:{:02d}:{:02d}", core::GameTypeName(type), date.month,
                     date.day, date.year, date.hour, date.minute, date.second);
}

}  // namespace app
