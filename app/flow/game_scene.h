#pragma once
// The game scene, put together: the scene roots (table canvas, view roots, the kit's "AdCanvas",
// the launch overlay), the table backdrop and the card table, the view manager, the orientation
// watcher and routines, and the flow director that starts everything once the first frame runs;
// the window's title follows the player's language.
#include "app/ui/ui_root.h"

namespace core {
class GameController;
}
namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace app {

class GameManager;
class LoadingScene;

struct GameScene {
  static constexpr const char* BACKGROUND_NAME = "GameBgImage";
  static constexpr const char* MANAGER_NAME = "GameManager";
  static constexpr float TOP_SHADE_HEIGHT = 130.f;
  static constexpr const char* WINDOW_TITLE_KEY = "app.title";

  SceneRoots roots;
  engine::Image* background = nullptr;
  core::GameController* gameController = nullptr;
  LoadingScene* loadingScene = nullptr;
  GameManager* gameManager = nullptr;
};

// The templates of the view framework, the core and the screens (once per run; again is harmless).
void RegisterGameTemplates();
GameScene BuildGameScene(engine::Scene& scene);

}  // namespace app
