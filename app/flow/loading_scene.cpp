/*
 * Builds the launch overlay and runs it on a timed routine. BuildLoadingScene lays out the
 * pictures and hands the fill node to the component; Start then launches Run, which wakes the
 * services, grows the bar, calls showHome and hides the overlay. PrewarmLoadingScene uses the same
 * picture names as the builder, so the two must change together.
 */
#include "app/flow/loading_scene.h"

#include "app/audio/sound_manager.h"
#include "app/records/player_manager.h"
#include "app/ui/widgets_builder.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "engine/runner/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace app {
namespace {
constexpr engine::Vec2 LOGO_SIZE{480.f, 320.f};
constexpr float LOGO_ABOVE_CENTRE = 120.f;
constexpr float BAR_BELOW_CENTRE = 200.f;
constexpr float PROGRESS_START_WIDTH = 16.f;  // the fill's rounded ends
constexpr engine::Vec2 TITLE_SIZE{640.f, 80.f};
constexpr float TITLE_BELOW_LOGO = 40.f;
constexpr const char* BACKDROP = "Texture/Bg/bg01";
constexpr const char* LOGO = "logo";
constexpr const char* PROGRESS_TRACK = "progress_track";
constexpr const char* PROGRESS_FILL = "progress_fill";
}  // namespace

void LoadingScene::Start() { StartRoutine(Run()); }

// The bar is full after 2.0 s and the home screen is asked for at 2.5 s, so the full bar stays in
// view for about half a second.
engine::Routine LoadingScene::Run() {
  node().SetActive(true);
  engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
  // A service that fails while the home screen comes up is logged; the overlay never stays.
  engine::Log::Guarded("the loading screen", [] {
    SoundManager::Instance();
    PlayerManager::Instance();
  });
  // The tween runs beside the routine and is not awaited; the wait below alone decides when the
  // overlay ends.
  engine::Tween::Size(imageProgress.Get(), PROGRESS_FULL_SIZE, PROGRESS_DURATION);
  co_await engine::WaitSeconds(SHOW_HOME_DELAY);
  // The hook is read only now, so it may be set at any time before the delay is over; an unset one
  // is skipped.
  if (showHome) engine::Log::Guarded("showing the home screen", showHome);
  // Hidden after the home screen has been shown, so no bare canvas appears between the two.
  node().SetActive(false);
  engine::Log::Info(COMPLETE_LOG);
}

LoadingScene* BuildLoadingScene(engine::Node& parent) {
  engine::Scene::BuildScope build(parent.scene());
  engine::Node* root = MakeNode(parent, "LoadingScene", Place::Fill());
  MakeImage(*root, "Backdrop", Place::Fill(), BACKDROP);
  MakeImage(*root, "Logo", Place::Center(LOGO_SIZE, {0.f, LOGO_ABOVE_CENTRE}), UISprite(LOGO))
      ->GetComponent<engine::Image>()
      ->SetPreserveAspect(true);
  // The title hangs below the logo's lower edge: 120 - 160 - 40 puts its centre 80 under the
  // middle of the screen.
  MakeLabel(*root, "Title",
            Place::Center(TITLE_SIZE, {0.f, LOGO_ABOVE_CENTRE - LOGO_SIZE.y * 0.5f - TITLE_BELOW_LOGO}), "app.title",
            TextStyle::Title().Sized(FontSize::HEADLINE));
  engine::Node* track =
      MakeImage(*root, "ProgressTrack", Place::Center(LoadingScene::PROGRESS_FULL_SIZE, {0.f, -BAR_BELOW_CENTRE}),
                UISprite(PROGRESS_TRACK));
  // Anchored at the track's left and as high as the track, so only the width differs from the full
  // size: 16 grows to 400.
  engine::Node* fill = MakeImage(*track, "Progress", Place::At(Anchor::Left, {PROGRESS_START_WIDTH, LoadingScene::PROGRESS_FULL_SIZE.y}),
                                 UISprite(PROGRESS_FILL));
  auto* loading = root->AddComponent<LoadingScene>();
  loading->imageProgress = fill;
  return loading;
}

void PrewarmLoadingScene() {
  engine::Resources& res = engine::Resources::Instance();
  for (const std::string& path : {std::string(BACKDROP), UISprite(LOGO), UISprite(PROGRESS_TRACK), UISprite(PROGRESS_FILL)}) {
    // A picture that does not load is passed over, and the others are still prewarmed.
    if (const engine::SpritePtr sprite = res.LoadSprite(path)) res.Prewarm(sprite->texture);
  }
}

}  // namespace app
