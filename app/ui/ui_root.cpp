/*
 * Creates the scene's four canvases and the view roots under the interface canvas, then gives the
 * UIManager those roots. MakeCanvas also records each canvas's scaler in the SceneRoots being
 * filled, so the returned struct lists them in creation order.
 */
#include "app/ui/ui_root.h"

#include <string>

#include "app/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace app {
namespace {

engine::Node* MakeCanvas(engine::Scene& scene, std::string name, int order, SceneRoots& roots) {
  engine::Node* n = scene.CreateNode(std::move(name));
  auto* canvas = n->AddComponent<engine::Canvas>();
  canvas->sortingOrder = order;
  auto* scaler = n->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // The whole reference area stays on screen whatever the window's shape.
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  roots.canvasScalers.emplace_back(scaler);
  return n;
}

engine::Node* MakeRoot(engine::Node& parent, std::string name) {
  engine::Node* n = parent.AddChild(std::move(name));
  // Stretching ties the root to its parent's rect, so insetting Panel narrows the three view roots
  // with it.
  n->StretchToParent();
  return n;
}

}  // namespace

SceneRoots BuildSceneRoots(engine::Scene& scene) {
  SceneRoots roots;
  engine::Scene::BuildScope build(scene);
  roots.gameCanvas = MakeCanvas(scene, "GameCanvas", SceneRoots::GAME_ORDER, roots);
  roots.uiCanvas = MakeCanvas(scene, "UICanvas", SceneRoots::UI_ORDER, roots);
  roots.mainPanel = MakeRoot(*roots.uiCanvas, "Panel");
  // Siblings draw in creation order, so pop-ups cover normal views and normal views cover fixed
  // ones.
  roots.fixedRoot = MakeRoot(*roots.mainPanel, "FixedRoot");
  roots.normalRoot = MakeRoot(*roots.mainPanel, "NormalRoot");
  roots.popupRoot = MakeRoot(*roots.mainPanel, "PopUpRoot");
  roots.adCanvas = MakeCanvas(scene, "AdCanvas", SceneRoots::AD_ORDER, roots);
  roots.loadingCanvas = MakeCanvas(scene, "LoadingCanvas", SceneRoots::LOADING_ORDER, roots);
  roots.uiManager = roots.uiCanvas->AddComponent<UIManager>();
  // UIView::AnchorUI asks the manager for these roots, so they must be set before a view wakes.
  roots.uiManager->fixedRoot = roots.fixedRoot;
  roots.uiManager->normalRoot = roots.normalRoot;
  roots.uiManager->popupRoot = roots.popupRoot;
  return roots;
}

}  // namespace app
