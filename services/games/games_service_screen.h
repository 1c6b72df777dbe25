#pragma once
// The games service's own screen: a title and a list of lines over the whole window, on a
// canvas of its own above the game. A tap anywhere, or the back key, closes it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace services {

class GamesServiceScreen {
 public:
  static constexpr const char* NODE_NAME = "GamesServiceScreen";
  static constexpr float MARGIN = 48.f;
  static constexpr float TITLE_HEIGHT = 120.f;

  // The screen's root, made under the current scene (null without one); an open screen is
  // replaced.
  static engine::Node* Show(std::string_view title, const std::vector<std::string>& lines);
};

}  // namespace services
