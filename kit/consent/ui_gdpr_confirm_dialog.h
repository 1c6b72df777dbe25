#pragma once
// The privacy confirmation: a scrolling text with agree and disagree buttons; the answer goes
// into the stored record.
#include <string_view>

#include "engine/scene/weak.h"
#include "kit/dialogs/pell_float_dialog.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace kit {

class UIGDPRConfirmDialog : public PellFloatDialog {
 public:
  static constexpr std::string_view TEMPLATE_NAME = "UIGDPRConfirmDialog";
  static constexpr std::string_view TITLE_KEY = "gdpr.title";
  static constexpr std::string_view CONTENT_KEY = "gdpr.content";
  static constexpr std::string_view AGREE_KEY = "gdpr.agree";
  static constexpr std::string_view DISAGREE_KEY = "gdpr.disagree";

  // set in the template
  engine::Weak<engine::ScrollRect> scrollRect;
  engine::Weak<engine::Button> agreeButton;
  engine::Weak<engine::Button> disagreeButton;

  void Agree();
  void Disagree();
  void Awake() override;
  void OnAfterShown() override;

 private:
  void SetScrolling(bool on);
};

// Registers "Prefabs/PellAgeGate" and "Prefabs/UIGDPRConfirmDialog".
void RegisterConsentTemplates();

}  // namespace kit
