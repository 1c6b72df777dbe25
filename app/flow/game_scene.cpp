/*
 * Builds the game scene and returns pointers to its main parts. Templates are registered first,
 * because the card table is instantiated from one of them. The backdrop follows, then the table,
 * whose relay needs the backdrop's trigger, then the loading screen, and last the director, which
 * is handed the parts made before it. The director uses those pointers in its Start, so they must
 * be set before that runs.
 */
#include "app/flow/game_scene.h"

#include "app/audio/i18n_manager.h"
#include "app/flow/game_manager.h"
#include "app/flow/loading_scene.h"
#include "app/flow/orientation_layout.h"
#include "app/flow/orientation_watcher.h"
#include "app/screens/click_trigger.h"
#include "app/screens/screen_art.h"
#include "app/screens/screen_templates.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_menu.h"
#include "app/ui/ui_manager.h"
#include "app/ui/ui_templates.h"
#include "app/ui/widgets_builder.h"
#include "core/play/game_controller.h"
#include "engine/runner/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "kit/consent/ui_gdpr_confirm_dialog.h"
#include "kit/dialogs/dialog_look.h"
#include "kit/selfad/selfad_templates.h"

namespace app {
namespace {

// The card table takes every press itself, so a tap on its empty felt is handed on to the
// backdrop's click trigger (taps on cards are the table's own).
class TableTapRelay : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  engine::Weak<ClickTrigger> target;
  void OnPointerClick(engine::PointerEventData& e) override {
    // The press must have landed on the table node itself; one that hit another node, such as a
    // child, is not handed on.
    if (target && e.pointerPressRaycast == &node()) target->OnPointerClick(e);
  }
};

}  // namespace

void RegisterGameTemplates() {
  RegisterUITemplates();
  core::RegisterCoreTemplates();
  RegisterScreenTemplates();
  kit::RegisterDialogTemplates();
  kit::RegisterConsentTemplates();
  kit::RegisterSelfAdTemplates();
}

GameScene BuildGameScene(engine::Scene& scene) {
  RegisterGameTemplates();
  // Captures nothing, so it can stay registered as a listener long after this function returns.
  auto title = [] { engine::Application::SetWindowTitle(I18NManager::Instance().Localize(GameScene::WINDOW_TITLE_KEY)); };
  // Listeners hear only later changes, so the first title is set by hand. No language may be
  // chosen yet, in which case Localize uses English; the first accepted SetLanguage then runs the
  // title again.
  title();
  I18NManager::Instance().HandleLocalizationChanged(title);
  GameScene g;
  g.roots = BuildSceneRoots(scene);
  engine::Scene::BuildScope build(scene);

  // the table: its backdrop under the card table
  engine::Node* bg = MakeImage(*g.roots.gameCanvas, GameScene::BACKGROUND_NAME, Place::Fill(), DefaultBackdropPath());
  bg->SetTag(std::string(UIMenu::BACKGROUND_TAG));
  bg->AddComponent<CoverFit>();
  auto* trigger = bg->AddComponent<ClickTrigger>();
  g.background = bg->GetComponent<engine::Image>();
  // the top bar's counters read better over a darker strip of felt
  MakeImage(*g.roots.gameCanvas, "TopShade", Place::TopStrip(GameScene::TOP_SHADE_HEIGHT), UISprite("bar_top"))
      ->GetComponent<engine::Image>()->raycastTarget = false;
  // Made after the backdrop and the shade on the same canvas, which keeps both beneath the cards.
  engine::Node* table = engine::Templates::Instance().Instantiate(core::GameController::TEMPLATE, g.roots.gameCanvas);
  // If the template gives no node, the scene is still built; the director checks its controller
  // pointer before each use in its own code.
  if (table) {
    g.gameController = table->GetComponent<core::GameController>();
    table->AddComponent<TableTapRelay>()->target = trigger;
  }

  g.loadingScene = BuildLoadingScene(*g.roots.loadingCanvas);
  g.loadingScene->showHome = [] {
    // The view manager is looked up when the home screen is asked for, not captured while the
    // scene is still being built.
    if (UIManager* ui = UIManager::instance()) ui->Show<UIHome>();
  };
  g.loadingScene->node().SetActive(false);  // the flow director shows it first thing

  engine::Node* director = scene.CreateNode(GameScene::MANAGER_NAME);
  auto* watcher = director->AddComponent<DeviceOrientationChange>();
  auto* layout = director->AddComponent<OrientationLayout>();
  layout->canvasList = g.roots.canvasScalers;
  layout->panelTrans = g.roots.mainPanel;
  g.gameManager = director->AddComponent<GameManager>();
  // GameManager::Start tests these pointers once and skips the steps of those left unset, so
  // filling one in later does not make up for the skipped step.
  g.gameManager->gameController = g.gameController;
  g.gameManager->orientationLayout = layout;
  g.gameManager->orientationChange = watcher;
  g.gameManager->loadingScene = g.loadingScene;
  return g;
}

}  // namespace app
