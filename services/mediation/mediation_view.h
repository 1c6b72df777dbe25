#pragma once
// What the test network draws: a banner strip at the top or bottom of the ad canvas, and a
// full-screen test ad that covers everything and takes all input, with a close button and a
// line for a rewarded ad's countdown. Main thread only.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/weak.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace services {

class MediationView {
 public:
  static constexpr float BANNER_HEIGHT = 100.f;  // canvas units
  static constexpr float CREATIVE_WIDTH = 640.f;
  static constexpr float CLOSE_SIZE = 96.f;
  static constexpr float CLOSE_MARGIN = 24.f;
  static constexpr int OVERLAY_ORDER = 25;        // over the game, under a loading cover
  static constexpr const char* AD_CANVAS_NAME = "AdCanvas";

  MediationView() = default;
  ~MediationView();
  MediationView(const MediationView&) = delete;
  MediationView& operator=(const MediationView&) = delete;

  void SetParent(engine::Node* parent) { parent_ = parent; }

  void ShowBanner(bool top, const std::string& label, const engine::Color& background,
                  std::function<void()> onClick);
  void HideBanner();
  void OpenFullscreen(const std::string& title, const std::string& subtitle, std::function<void()> onClose,
                      std::function<void()> onClick);
  void SetCountdown(const std::string& text);
  void CloseFullscreen();

  engine::Node* banner() const { return banner_.Get(); }
  engine::Node* fullscreen() const { return fullscreen_.Get(); }

 private:
  engine::Node* Parent();

  engine::Weak<engine::Node> parent_;
  engine::Weak<engine::Node> ownRoot_;
  engine::Weak<engine::Node> banner_;
  engine::Weak<engine::Node> fullscreen_;
  engine::Weak<engine::Text> countdown_;
};

}  // namespace services
