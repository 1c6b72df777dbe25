/*
 * Builds the three message box templates and carries a box from opening through its answer to
 * closing. The static Show packs text and callbacks into a UDMessageBox for UIManager, which calls
 * Init on a new box, then Active to start the opening clip and Refresh to copy the data into the
 * members. A click runs its callback through Answer and then calls Hide, which starts
 * CloseRoutine; that plays the closing clip and deactivates the node after a wait.
 */
#include "app/ui/ui_message_box.h"

#include <memory>

#include "app/ui/ui_manager.h"
#include "app/ui/widgets_builder.h"
#include "engine/anim/clip.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace app {
namespace {

constexpr engine::Vec2 BOX_SIZE{580.f, 420.f};
constexpr engine::Vec2 BUTTON_SIZE{220.f, 96.f};
constexpr float BUTTON_BOTTOM = 40.f;
// With buttons 220 wide, each one spans 20 to 240 from the middle, so 40 lies between them and 50
// to each edge of the box.
constexpr float BUTTON_SPREAD = 130.f;  // centre of each of two buttons from the box's middle
constexpr float CONTENT_INSET = 44.f;
constexpr float CONTENT_BOTTOM = 160.f;
// clip keys: a pop past full size on opening, a shrink away on closing
constexpr float OPEN_OVERSHOOT_TIME = 0.18f;
constexpr float OPEN_END_TIME = 0.28f;
constexpr float CLOSE_SWELL_TIME = 0.08f;
constexpr float CLOSE_END_TIME = 0.3f;
constexpr float OVERSHOOT_SCALE = 1.08f;

// Where the buttons stand: `okFirst` puts the OK button on the left.
void BuildBox(engine::Node& root, bool twoButtons, bool okFirst) {
  Place::Fill().ApplyTo(root);
  MakeScrim(root, ScrimStyle());
  engine::Node* box = MakeImage(root, "Box", Place::Center(BOX_SIZE), UISprite("panel_dialog"));
  // The larger bottom inset keeps the text out of the lowest 160 of the box, where the buttons
  // stand.
  engine::Text* content = MakeText(*box, "Content", Place::Fill(CONTENT_INSET, CONTENT_INSET, CONTENT_INSET, CONTENT_BOTTOM),
                                   "", TextStyle::Body());
  auto* view = root.AddComponent<UIMessageBox>();
  view->contentText = content;
  view->messageBoxTrans = box;
  if (twoButtons) {
    // The cancel button takes the mirrored position, so one sign decides the order of both.
    const float okX = okFirst ? -BUTTON_SPREAD : BUTTON_SPREAD;
    view->okButton = MakeButton(*box, "OkButton", Place::At(Anchor::Bottom, BUTTON_SIZE, {okX, BUTTON_BOTTOM}),
                                ButtonStyle::Primary("common.yes"));
    view->cancelButton = MakeButton(*box, "CancelButton", Place::At(Anchor::Bottom, BUTTON_SIZE, {-okX, BUTTON_BOTTOM}),
                                    ButtonStyle::Neutral("common.no"));
  } else {
    // cancelButton stays null here, which Init allows for.
    view->okButton = MakeButton(*box, "OkButton", Place::At(Anchor::Bottom, BUTTON_SIZE, {0.f, BUTTON_BOTTOM}),
                                ButtonStyle::Primary("common.ok"));
  }
  // Placed on the root because the clips name the box as its child "Box"; renaming that node would
  // leave their scale keys without a target.
  auto* anim = root.AddComponent<engine::Animation>();
  anim->AddClip(MessageBoxOpenClip());
  anim->AddClip(MessageBoxCloseClip());
  view->uiAnimation = anim;
}

}  // namespace

std::string_view UIMessageBox::TemplateOf(UIMessageBoxStyle style) {
  switch (style) {
    case UIMessageBoxStyle::OK: return TEMPLATE_OK;
    case UIMessageBoxStyle::YN: return TEMPLATE_YN;
    case UIMessageBoxStyle::NY: return TEMPLATE_NY;
  }
  return {};
}

void UIMessageBox::Show(UIMessageBoxStyle style, std::string_view message, Callback okCallback,
                        Callback cancelCallback) {
  const std::string_view name = TemplateOf(style);
  UIManager* ui = UIManager::instance();
  // With an unknown style or no manager, no box appears and neither callback runs.
  if (name.empty() || !ui) return;
  ui->Show(name, UDMessageBox{std::string(message), std::move(okCallback), std::move(cancelCallback)});
}

void UIMessageBox::Init() {
  UIView::Init();
  // UIManager calls Init once for each view it makes, so a box shown many times still has one
  // listener per button.
  if (okButton) okButton->onClick.AddListener([this] { OnOkClick(); });
  if (cancelButton) cancelButton->onClick.AddListener([this] { OnCancelClick(); });
}

void UIMessageBox::Active() {
  // Shown again while closing: the pending close must not hide it afterwards.
  closing_.Stop();
  EndClosing();
  // The opening clip starts from the same scale, so the box is not seen at full size before the
  // clip takes hold.
  if (messageBoxTrans) messageBoxTrans->SetLocalScale(engine::Vec3{0.f, 0.f, 1.f});
  UIView::Active();
  if (uiAnimation) uiAnimation->Play(CLIP_OPEN);
}

void UIMessageBox::Refresh() {
  const UDMessageBox* box = DataAs<UDMessageBox>();
  // Without message data the box keeps its earlier text and callbacks.
  if (!box) return;
  if (contentText) contentText->SetText(box->message);
  okCallback = box->okCallback;
  cancelCallback = box->cancelCallback;
}

void UIMessageBox::Answer(bool ok) {
  Callback run = ok ? std::move(okCallback) : std::move(cancelCallback);
  // Both callbacks are dropped before the chosen one runs, so a second click during the call or
  // the closing clip finds nothing to run.
  okCallback = nullptr;
  cancelCallback = nullptr;
  if (run) run();
}

void UIMessageBox::OnOkClick() {
  Answer(true);
  Hide();
}

void UIMessageBox::OnCancelClick() {
  Answer(false);
  Hide();
}

void UIMessageBox::Hide() {
  // A second call while closing must not start the clip and the wait again. Hide itself runs no
  // callback, so a box closed by UIManager::CloseTop gives no answer.
  if (IsClosing()) return;
  BeginClosing();
  // The handle is kept so that Active can stop the routine when the box is shown again.
  closing_ = StartRoutine(CloseRoutine());
}

engine::Routine UIMessageBox::CloseRoutine() {
  if (uiAnimation) uiAnimation->Play(CLIP_CLOSE);
  // CLOSE_WAIT is 0.5 seconds and the clip's last key is at 0.3, so the box has shrunk away before
  // its node is deactivated.
  co_await engine::WaitSeconds(CLOSE_WAIT);
  node().SetActive(false);
  MarkShown(false);
  EndClosing();
}

std::shared_ptr<const engine::AnimationClip> MessageBoxOpenClip() {
  // Built on the first call and shared by later ones, hence the const clip.
  static const auto clip = [] {
    auto c = std::make_shared<engine::AnimationClip>(std::string(UIMessageBox::CLIP_OPEN));
    c->Scale("Box", {{0.f, {0.f, 0.f, 1.f}},
                     {OPEN_OVERSHOOT_TIME, {OVERSHOOT_SCALE, OVERSHOOT_SCALE, 1.f}},
                     {OPEN_END_TIME, {1.f, 1.f, 1.f}}});
    // The mask is fully faded in at 0.18 seconds, when the box is at its largest, and the box
    // settles to full size by 0.28.
    c->Colour("Mask", {{0.f, engine::Color::White().WithAlpha(0.f)}, {OPEN_OVERSHOOT_TIME, engine::Color::White()}});
    return c;
  }();
  return clip;
}

std::shared_ptr<const engine::AnimationClip> MessageBoxCloseClip() {
  static const auto clip = [] {
    auto c = std::make_shared<engine::AnimationClip>(std::string(UIMessageBox::CLIP_CLOSE));
    // The box swells to 1.08 in the first 0.08 seconds, then shrinks to nothing by 0.3, just as
    // the mask has faded out.
    c->Scale("Box", {{0.f, {1.f, 1.f, 1.f}},
                     {CLOSE_SWELL_TIME, {OVERSHOOT_SCALE, OVERSHOOT_SCALE, 1.f}},
                     {CLOSE_END_TIME, {0.f, 0.f, 1.f}}});
    c->Colour("Mask", {{0.f, engine::Color::White()}, {CLOSE_END_TIME, engine::Color::White().WithAlpha(0.f)}});
    return c;
  }();
  return clip;
}

void RegisterMessageBoxTemplates() {
  auto& templates = engine::Templates::Instance();
  // The last argument has no effect with a single button, which stands in the middle.
  templates.Register(UIManager::TemplatePath(UIMessageBox::TEMPLATE_OK),
                     [](engine::Node& root) { BuildBox(root, false, true); });
  templates.Register(UIManager::TemplatePath(UIMessageBox::TEMPLATE_YN),
                     [](engine::Node& root) { BuildBox(root, true, true); });
  // Same two buttons as the YN box with the sides swapped: OK stands at 130 instead of -130.
  templates.Register(UIManager::TemplatePath(UIMessageBox::TEMPLATE_NY),
                     [](engine::Node& root) { BuildBox(root, true, false); });
}

}  // namespace app
