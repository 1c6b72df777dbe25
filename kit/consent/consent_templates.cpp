/*
 * Builds the node trees of the two consent dialogs in code and registers the builders under the
 * names the dialogs are created by. Each builder takes the common frame from DialogLook, adds its
 * dialog component to the root and then fills that component's weak references with the controls
 * it makes. The dialogs' Awake connects its handlers through those references, so they have to be
 * set before it runs. Texts are looked up inside the builders, at the time a dialog is built.
 */
#include "engine/anim/clip.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/consent/pell_age_gate.h"
#include "kit/consent/ui_gdpr_confirm_dialog.h"
#include "kit/dialogs/dialog_look.h"
#include "kit/util/pell_texts.h"
#include "kit/util/ui_utils.h"

namespace kit {
namespace {

constexpr int AGE_TEXT_SIZE = 72;
constexpr float AGE_TEXT_HEIGHT = 100.f;
constexpr float SLIDER_HEIGHT = 48.f;
constexpr float SLIDER_INSET = 60.f;
// Measured on the 460-high panel: the age text takes 130 to 230 from the top, the slider 160 to
// 208 from the bottom (252 to 300 from the top), and the button row ends 126 above the bottom
// edge, so the three do not overlap.
constexpr float SLIDER_FROM_BOTTOM = 160.f;
constexpr float AGE_FROM_TOP = 130.f;
constexpr float SHAKE_DISTANCE = 24.f;
// Seconds between two keys; the five steps of the shake take 0.3 s together.
constexpr float SHAKE_STEP = 0.06f;
constexpr float GDPR_TEXT_HEIGHT = 900.f;
constexpr engine::Color SLIDER_TRACK{0.85f, 0.85f, 0.85f, 1.f};

// The slider's plain rectangles are white: on the white panel the track needs a colour of its
// own, and the part already slid and the handle take the confirming colour.
void ColourSlider(engine::Slider& slider) {
  auto paint = [&slider](const char* path, engine::Color c) {
    engine::Node* n = slider.node().Find(path);
    // A part that is not there, or has no image, keeps its look; the paths must match the names
    // MakeSlider gives its nodes.
    if (engine::Image* image = n ? n->GetComponent<engine::Image>() : nullptr) image->SetColor(c);
  };
  const engine::Color accent = UIUtils::ColorWithHtmlStr(DialogLook::ACCENT_COLOR);
  paint("Background", SLIDER_TRACK);
  paint("Fill Area/Fill", accent);
  paint("Handle Slide Area/Handle", accent);
}

engine::Button* RowButton(engine::Node& row, const char* name, bool confirming, std::string_view key) {
  return DialogLook::MakePairButton(row, name, confirming, PellTexts::Instance().Get(key));
}

// A short side-to-side shake of the panel.
engine::AnimationClip ShakeClip() {
  engine::AnimationClip clip{std::string(PellAgeGate::SHAKE_CLIP)};
  const float d = SHAKE_DISTANCE;
  // The first and last keys are both zero, so the panel ends the shake where it began.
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
  if (engine::Slider* s = gate->uiSlider.Get()) ColourSlider(*s);
  engine::Node* row = DialogLook::MakeButtonRow(*f.panel);
  gate->uiPriacyBtn = RowButton(*row, "PrivacyButton", false, PellAgeGate::PRIVACY_KEY);
  gate->uiConfirmBtn = RowButton(*row, "ConfirmButton", true, PellAgeGate::CONFIRM_KEY);
  // The animation sits on the panel rather than the root, so the scrim holds still while the panel
  // shakes.
  auto* shake = f.panel->AddComponent<engine::Animation>();
  shake->AddClip(ShakeClip());
  gate->uiShakeAni = shake;
}

void BuildGdprConfirm(engine::Node& root) {
  const PellTexts& texts = PellTexts::Instance();
  DialogLook::Frame f = DialogLook::MakeFrame(root, texts.Get(UIGDPRConfirmDialog::TITLE_KEY), "");
  auto* dialog = root.AddComponent<UIGDPRConfirmDialog>();
  // The scroll list below takes the same rectangle as the frame's content text, which is therefore
  // switched off.
  f.content->node().SetActive(false);
  engine::ScrollList list = engine::MakeScrollList(
      *f.panel, "Scroll",
      engine::Place::Fill(DialogLook::CONTENT_INSET, DialogLook::CONTENT_INSET, DialogLook::CONTENT_TOP,
                          DialogLook::CONTENT_BOTTOM));
  // The visible area is 460 - 120 - 150 = 190 high and the text strip 900, hence the scrolling. A
  // translation that needs more than 900 needs a larger GDPR_TEXT_HEIGHT.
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
