// The game program: the runner opens the window (or the headless surface) and the game scene
// builds itself; its flow director starts everything on the first frame.
#include "app/flow/game_scene.h"
#include "engine/runner/runner.h"

int main(int argc, char** argv) {
  return engine::RunGame(argc, argv, [](engine::Scene& scene) { app::BuildGameScene(scene); });
}
