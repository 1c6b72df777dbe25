#include "engine/anim/clip.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/consent/pell_age_gate.h"
#include "kit/consent/ui_gdpr_confirm_dialog.h"
#include "kit/dialogs/dialog_look.h"
#include "kit/util/pell_texts.h"

namespace kit {
namespace {

constexpr int AGE_TEXT_SIZE = 72;
constexpr float AGE_TEXT_HEIGHT = 100.f;
constexpr float SLIDER_HEIGHT = 48.f;
constexpr float SLIDER_INSET = 60.f;
constexpr float SLIDER_FROM_BOTTOM = 160.f;
constexpr float AGE_FROM_TOP = 130.f;
constexpr float SHAKE_DISTANCE = 24.f;
constexpr float SHAKE_STEP = 0.06f;
constexpr float GDPR_TEXT_HEIGHT = 900.f;

// The confirming button on the right of the row, the other on the left.
engine::Button* RowButton(engine::Node& row, const char* name, bool confirming, std::string_view key) {
  const engine::Vec2 anchor = confirming ? engine::Anchor::Right : engine::Anchor::Left;
  const std::string_view colour = confirming ? DialogLook::ACCENT_COLOR : DialogLook::MUTED_COLOR;
  return engine::MakeButton(row, name, engine::Place::At(anchor, DialogLook::BUTTON_SIZE),
                            DialogLook::ButtonStyle(colour, PellTexts::Instance().Get(key)));
}

// A short side-to-side shake of the panel.
engine::AnimationClip ShakeClip() {
  engine::AnimationClip clip{std::string(PellAgeGate::SHAKE_CLIP)};
  const float d = SHAKE_DISTANCE;
  clip.Position("", {{0.f, {0.f, 0.f, 0.f}},
                     {SHAKE_STEP, {-d, 0.f, 0.f}},
                     {2 * SHAKE_STEP, {d, 0.f, 0.f}},
                     {3 * SHAKE_STEP, {-d, 0.f, 0.f}},
                     {4 * SHAKE_STEP, {d, 0.f, 0.f}},
                     {5 * SHAKE_STEP, {0.f, 0.f, 0.f}}});
  return clip;
}

void BuildAgeGate(engine::Node& root) {
  DialogLook::Frame f = DialogLook::MakeFrame(root, PellTexts::Instance().Get(PellAgeGate::TITLE_KEY), "");
  auto* gate = root.AddComponent<PellAgeGate>();
  engine::TextStyle ageStyle = DialogLook::TitleStyle().Sized(AGE_TEXT_SIZE);
  gate->uiAgeText = engine::MakeText(*f.panel, "Age", engine::Place::TopStrip(AGE_TEXT_HEIGHT, AGE_FROM_TOP), "0", ageStyle);
  engine::SliderStyle slider;
  gate->uiSlider = engine::MakeSlider(*f.panel, "Slider",
                                      engine::Place::BottomStrip(SLIDER_HEIGHT, SLIDER_FROM_BOTTOM, SLIDER_INSET), slider);
  engine::Node* row = DialogLook::MakeButtonRow(*f.panel);
  gate->uiPriacyBtn = RowButton(*row, "PrivacyButton", false, PellAgeGate::PRIVACY_KEY);
  gate->uiConfirmBtn = RowButton(*row, "ConfirmButton", true, PellAgeGate::CONFIRM_KEY);
  auto* shake = f.panel->AddComponent<engine::Animation>();
  shake->AddClip(ShakeClip());
  gate->uiShakeAni = shake;
}

void BuildGdprConfirm(engine::Node& root) {
  const PellTexts& texts = PellTexts::Instance();
  DialogLook::Frame f = DialogLook::MakeFrame(root, texts.Get(UIGDPRConfirmDialog::TITLE_KEY), "");
  auto* dialog = root.AddComponent<UIGDPRConfirmDialog>();
  f.content->node().SetActive(false);
  engine::ScrollList list = engine::MakeScrollList(
      *f.panel, "Scroll",
      engine::Place::Fill(DialogLook::CONTENT_INSET, DialogLook::CONTENT_INSET, DialogLook::CONTENT_TOP,
                          DialogLook::CONTENT_BOTTOM));
  engine::MakeText(*list.content, "Text", engine::Place::TopStrip(GDPR_TEXT_HEIGHT),
                   texts.Get(UIGDPRConfirmDialog::CONTENT_KEY), DialogLook::ContentStyle().Aligned(engine::TextAnchor::UpperLeft));
  dialog->scrollRect = list.scroll;
  engine::Node* row = DialogLook::MakeButtonRow(*f.panel);
  dialog->disagreeButton = RowButton(*row, "DisagreeButton", false, UIGDPRConfirmDialog::DISAGREE_KEY);
  dialog->agreeButton = RowButton(*row, "AgreeButton", true, UIGDPRConfirmDialog::AGREE_KEY);
}

}  // namespace

void RegisterConsentTemplates() {
  engine::Templates& templates = engine::Templates::Instance();
  const std::string folder(PellFloatDialog::PREFAB_FOLDER);
  templates.Register(folder + std::string(PellAgeGate::TEMPLATE_NAME), BuildAgeGate);
  templates.Register(folder + std::string(UIGDPRConfirmDialog::TEMPLATE_NAME), BuildGdprConfirm);
}

}  // namespace kit
