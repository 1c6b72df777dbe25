/*
 * Runs the rate dialog from its opening to the caller's callback. Show passes the callback along
 * as message box data, and Refresh takes it over and resets the stars. A star tap records the
 * rating and then joins the same path as the close button: Hide starts CloseRoutine, which waits,
 * plays the close clip, hides the view and finally runs the callback. The closing state keeps a
 * second Hide from starting another routine, and showing the dialog again stops the one still
 * running.
 */
#include "app/screens/ui_rate.h"

#include <string>

#include "app/glue/my_game_analytics.h"
#include "app/ui/ui_manager.h"
#include "app/ui/text_fit.h"
#include "app/ui/ui_message_box.h"
#include "app/ui/widgets_builder.h"
#include "engine/anim/clip.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "kit/rate/rate_controller.h"

namespace app {

void UIRate::Show(Callback closeCallback) {
  // The callback travels in the okCallback slot, where Refresh picks it up. Without a UI manager
  // nothing is shown and the callback does not run.
  if (UIManager* ui = UIManager::instance()) ui->Show(VIEW_NAME, UDMessageBox{{}, std::move(closeCallback), nullptr});
}

void UIRate::Init() {
  UIView::Init();
  for (const auto& star : stars) {
    if (!star) continue;
    // The pointer serves only as an identity for OnStarClick to compare; it is never dereferenced
    // there.
    const engine::Button* b = star.Get();
    star->onClick.AddListener([this, b] { OnStarClick(b); });
  }
  if (closeButton) closeButton->onClick.AddListener([this] { Hide(); });
}

void UIRate::Active() {
  // Shown again while closing: the pending close must not hide it afterwards.
  closing_.Stop();
  EndClosing();
  // The box starts with no width or height, so it is not seen at full size before the open clip
  // plays.
  if (messageBoxTrans) messageBoxTrans->SetLocalScale(engine::Vec3{0.f, 0.f, 1.f});
  UIView::Active();
  if (uiAnimation) uiAnimation->Play(UIMessageBox::CLIP_OPEN);
}

void UIRate::Refresh() {
  // The same view can be shown again, so the marks of the last rating are cleared.
  starTaken = false;
  LightStars(0);
  if (const UDMessageBox* box = DataAs<UDMessageBox>()) closeCallback = box->okCallback;
  // Shown counts as answered, rated or not: the prompt is not offered again.
  kit::RateController::Instance().SetRated(true);
}

void UIRate::LightStars(size_t count) {
  for (size_t i = 0; i < stars.size(); ++i) {
    // Lights the first count stars and darkens the rest: 3 lights indexes 0 to 2, and 0 darkens
    // the whole row.
    if (!stars[i]) continue;
    if (engine::Node* lit = stars[i]->node().FindChild(SELECTED_CHILD)) lit->SetActive(i < count);
  }
}

void UIRate::OnStarClick(const engine::Button* star) {
  // Only the first tap rates. A second one during the close skips to Hide, which returns at once.
  if (!starTaken) {
    size_t index = 0;
    while (index < stars.size() && stars[index].Get() != star) ++index;
    // A button that is not in the list leaves index at the list's size: nothing is rated, but the
    // dialog still closes. The third star has index 2, so it gives rating 3 and lights three
    // stars.
    if (index < stars.size()) {
      starTaken = true;
      const int rating = int(index) + 1;
      LightStars(index + 1);
      kit::RateController::Instance().Rate(rating, "");
      MyGameAnalytics::LogEvent(RATE_US_EVENT, std::to_string(rating));
    }
  }
  Hide();
}

void UIRate::Hide() {
  // One close at a time: a star tap and the back key within the close end it once.
  if (IsClosing()) return;
  BeginClosing();
  // The handle is kept so that Active can stop the close midway.
  closing_ = StartRoutine(CloseRoutine());
}

engine::Routine UIRate::CloseRoutine() {
  // The close button takes this path too, so any close lasts about 0.2 + 0.5 = 0.7 seconds before
  // the view hides.
  co_await engine::WaitSeconds(STAR_SHOW_WAIT);
  if (uiAnimation) uiAnimation->Play(UIMessageBox::CLIP_CLOSE);
  co_await engine::WaitSeconds(CLOSE_CLIP_WAIT);
  UIView::Hide();
  EndClosing();
  // The callback is moved out and the field cleared before the call, because the callback may show
  // this dialog again and fill the field anew. It runs after EndClosing, so such a new dialog can
  // be closed normally.
  Callback run = std::move(closeCallback);
  closeCallback = nullptr;
  if (run) run();
}

namespace {

constexpr engine::Vec2 BOX_SIZE{600.f, 460.f};
constexpr engine::Vec2 CLOSE_SIZE{84.f, 84.f};
constexpr float CLOSE_OVERHANG = 22.f;
constexpr float TITLE_HEIGHT = 70.f;
constexpr float TITLE_TOP = 40.f;
constexpr float MESSAGE_HEIGHT = 90.f;
constexpr float MESSAGE_TOP = 120.f;
constexpr float TEXT_INSET = 40.f;
constexpr engine::Vec2 STAR_SIZE{90.f, 90.f};
constexpr float STAR_SPACING = 12.f;
constexpr float STARS_BOTTOM = 70.f;

void BuildRate(engine::Node& root) {
  Place::Fill().ApplyTo(root);
  MakeScrim(root, ScrimStyle());
  engine::Node* box = MakeImage(root, "Box", Place::Center(BOX_SIZE), UISprite("panel_dialog"));
  auto* view = root.AddComponent<UIRate>();
  view->messageBoxTrans = box;
  // the title stays one line; both shrink where a translation is longer than the box
  TextStyle title = TextStyle::Title().Colored(Palette::TEXT_DARK);
  title.wrap = false;
  ShrinkToFit(*MakeLabel(*box, "Title", Place::TopStrip(TITLE_HEIGHT, TITLE_TOP, TEXT_INSET), "rate.title", title));
  ShrinkToFit(
      *MakeLabel(*box, "Message", Place::TopStrip(MESSAGE_HEIGHT, MESSAGE_TOP, TEXT_INSET), "rate.message", TextStyle::Body()));

  ButtonStyle close;
  close.sprite = UISprite("button_close");
  view->closeButton = MakeButton(*box, "CloseButton",
                                 Place::At(Anchor::TopRight, CLOSE_SIZE, {-CLOSE_OVERHANG, -CLOSE_OVERHANG}), close);

  // Five stars and four gaps: 90 * 5 + 12 * 4 = 498, inside the box width of 600.
  const float width = STAR_SIZE.x * UIRate::STAR_COUNT + STAR_SPACING * (UIRate::STAR_COUNT - 1);
  engine::Node* row = MakeNode(*box, "Stars", Place::At(Anchor::Bottom, {width, STAR_SIZE.y}, {0.f, STARS_BOTTOM}));
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = STAR_SPACING;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;

  ButtonStyle star;
  star.sprite = UISprite("star_off");
  for (size_t i = 0; i < UIRate::STAR_COUNT; ++i) {
    engine::Button* b = MakeButton(*row, "Star" + std::to_string(i + 1), Place::Center(STAR_SIZE), star);
    // LightStars finds this overlay by its name, so the child must keep SELECTED_CHILD.
    engine::Node* lit = MakeDecor(b->node(), std::string(UIRate::SELECTED_CHILD), Place::Fill(), UISprite("star_on"));
    lit->SetActive(false);
    // The order of this list decides the rating, so stars are added from left to right.
    view->stars.emplace_back(b);
  }

  auto* anim = root.AddComponent<engine::Animation>();
  anim->AddClip(MessageBoxOpenClip());
  anim->AddClip(MessageBoxCloseClip());
  view->uiAnimation = anim;
}

}  // namespace

void RegisterUIRateTemplate() { engine::Templates::Instance().Register(UIManager::TemplatePath(UIRate::VIEW_NAME), BuildRate); }

}  // namespace app
