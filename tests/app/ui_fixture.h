#pragma once
// A game scene with the view roots and the view manager on a hand-driven clock: a 720 x 1280
// portrait screen (canvas units are pixels), an event system, fresh singletons and a captured log.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/audio/i18n_manager.h"
#include "app/audio/sound_manager.h"
#include "app/settings/setting_manager.h"
#include "app/ui/ui_manager.h"
#include "app/ui/ui_root.h"
#include "app/ui/ui_templates.h"
#include "app/ui/ui_view.h"
#include "engine/audio/audio.h"
#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/res/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/screen/screen.h"

namespace uitest {

inline constexpr double FRAME = 1.0 / 60.0;
inline constexpr int SCREEN_W = 720;
inline constexpr int SCREEN_H = 1280;

// A view that counts its calls; type and mode are chosen per template.
class ProbeView : public app::UIView {
 public:
  static constexpr std::string_view VIEW_NAME = "ProbeView";
  ProbeView(app::UIType type = app::UIType::Normal, app::UIMode mode = app::UIMode::None) : type_(type), mode_(mode) {}

  int inits = 0, actives = 0, refreshes = 0, layouts = 0, hides = 0;
  bool lastLayoutLandscape = false;

  app::UIType GetUIType() const override { return type_; }
  app::UIMode GetUIMode() const override { return mode_; }
  void Init() override { ++inits; }
  void Active() override {
    ++actives;
    UIView::Active();
  }
  void Refresh() override { ++refreshes; }
  void Layout() override {
    ++layouts;
    lastLayoutLandscape = isLandscape;
  }
  void Hide() override {
    ++hides;
    UIView::Hide();
  }

 private:
  app::UIType type_;
  app::UIMode mode_;
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    ResetSingletons();
    engine::Log::SetStderr(false);
    engine::Screen::Instance().SetSize(SCREEN_W, SCREEN_H);
    roots = app::BuildSceneRoots(scene);
    ui = roots.uiManager;
    app::RegisterUITemplates();
    Frame();
  }
  ~UiTest() override {
    engine::Log::SetStderr(true);
    ResetSingletons();
  }

  static void ResetSingletons() {
    engine::Screen::ResetInstance();
    app::SoundManager::ResetInstance();
    app::SettingManager::ResetInstance();
    app::I18NManager::ResetInstance();
    engine::Prefs::ResetInstance();
    engine::Resources::ResetInstance();
    engine::Audio::ResetInstance();
  }

  // "Prefabs/<name>" builds a full-screen ProbeView of the type and mode.
  static void RegisterProbe(const std::string& name, app::UIType type = app::UIType::Normal,
                            app::UIMode mode = app::UIMode::None) {
    engine::Templates::Instance().Register(app::UIManager::TemplatePath(name), [type, mode](engine::Node& root) {
      root.SetSizeDelta({300.f, 200.f});
      root.AddComponent<ProbeView>(type, mode);
    });
  }
  ProbeView* ShowProbe(const std::string& name, std::any data = {}) {
    return dynamic_cast<ProbeView*>(ui->Show(name, std::move(data)));
  }

  void Frame() { scene.Step(FRAME); }
  // Steps whole frames until `seconds` more have passed.
  void Run(double seconds) {
    const double until = scene.clock().time() + seconds - 1e-9;
    while (scene.clock().time() < until) Frame();
  }

  // How often a sound was played (the audio records in tests).
  static int Played(std::string_view name) {
    int n = 0;
    for (const auto& p : engine::Audio::Instance().played()) n += p.name == name;
    return n;
  }

  // A click at a node's centre through the real input path.
  void Click(engine::Node& n) {
    const engine::Vec2 c = n.worldRect().center();
    const engine::Vec2 window{c.x, float(engine::Screen::Instance().height()) - c.y};
    events.QueuePointerDown(window);
    events.QueuePointerUp(window);
    Frame();
  }

  engine::Log::Capture log;
  engine::Scene scene;
  engine::EventSystem events{scene};
  app::SceneRoots roots;
  app::UIManager* ui = nullptr;
};

}  // namespace uitest
