#pragma once
// The game's places on the back-key stack of the event system. While a view the key closes is up
// (a stacked view, or the start box), the key closes the top one; beneath everything lies the
// flow director's last resort, save and ask to quit. An open kit dialog and a full-screen ad or
// service screen hold the key above both, so the game hears a press only when they are gone.
#include <functional>

#include "engine/input/event_system.h"

namespace app {

class GameBackKey {
 public:
  GameBackKey() = default;
  ~GameBackKey();
  GameBackKey(const GameBackKey&) = delete;
  GameBackKey& operator=(const GameBackKey&) = delete;

  // Takes the bottom place with `saveAndQuit` and follows the view manager's changes from now on.
  void Start(std::function<void()> saveAndQuit);
  // Closes the top view of the stack, else the start box; whether anything closed.
  static bool CloseTopUI();
  // A view the key would close is up.
  static bool HasTopUI();

 private:
  // Holds the views' place exactly while one of them is up.
  void Follow();

  bool following_ = false;
  engine::BackKeyClaim views_;
  engine::BackKeyClaim fallback_;
};

}  // namespace app
