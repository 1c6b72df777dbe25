// The game program: the runner opens the window (or the headless surface) and the game scene
// builds itself; its flow director starts everything on the first frame. The loading overlay's
// pictures are asked for first, so they are read while the window opens.
#include "app/flow/game_identity.h"
#include "app/flow/game_scene.h"
#include "app/flow/loading_scene.h"
#include "engine/runner/runner.h"

int main(int argc, char** argv) {
  return engine::RunGame(
      app::GAME_IDENTITY, argc, argv, [](engine::Scene& scene) { app::BuildGameScene(scene); }, &app::PrewarmLoadingScene);
}
