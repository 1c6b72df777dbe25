#pragma once
// The scene's root structure, bottom to top: the game table canvas (the table goes under it), the
// interface canvas whose main panel (inset by the safe area) holds the Fixed, Normal and PopUp
// view roots, the kit's "AdCanvas", and the canvas of the launch overlay. Every canvas scales a
// reference resolution with one factor; the orientation code keeps the references up to date.
#include <vector>

#include "engine/scene/weak.h"

namespace engine {
class CanvasScaler;
class Node;
class Scene;
}  // namespace engine

namespace app {

class UIManager;

struct SceneRoots {
  static constexpr int GAME_ORDER = 0;
  static constexpr int UI_ORDER = 10;
  static constexpr int AD_ORDER = 20;
  static constexpr int LOADING_ORDER = 30;

  engine::Node* gameCanvas = nullptr;
  engine::Node* uiCanvas = nullptr;
  engine::Node* mainPanel = nullptr;  // follows the safe area
  engine::Node* fixedRoot = nullptr;
  engine::Node* normalRoot = nullptr;
  engine::Node* popupRoot = nullptr;
  engine::Node* adCanvas = nullptr;
  engine::Node* loadingCanvas = nullptr;
  UIManager* uiManager = nullptr;
  // every canvas, for the orientation code's canvas list
  std::vector<engine::Weak<engine::CanvasScaler>> canvasScalers;
};

SceneRoots BuildSceneRoots(engine::Scene& scene);

}  // namespace app
