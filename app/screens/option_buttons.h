#pragma once
// The buttons both options dialogs share: the language picker, leaving the game, and the games
// service's leaderboards and achievements. The remove-ads button does nothing in this game.
#include "engine/scene/weak.h"

namespace engine {
class Button;
}

namespace app {

class UIDialog;

struct OptionButtons {
  engine::Weak<engine::Button> language;
  engine::Weak<engine::Button> quitGame;
  engine::Weak<engine::Button> leaderboard;
  engine::Weak<engine::Button> achievement;
};

// Binds the buttons; leaving the game closes the dialog first.
void BindOptionButtons(UIDialog& dialog, const OptionButtons& buttons);

}  // namespace app
