/*
 * Builds and drives the calendar's small parts: day cells, the two award overlays and the medal
 * tip boxes. The builder functions create the nodes, hand them to a component's weak fields and
 * attach the clips, while the component methods later switch those nodes on and off and replay the
 * clips. Clips find their targets by node path, so names given in the builders and paths given to
 * the clips must agree. A cell only stores its date and look; a tap is passed to the owner through
 * onItemClick.
 */
#include "app/screens/ui_daily_parts.h"

#include <memory>

#include <fmt/format.h>

#include "app/screens/screen_art.h"
#include "app/ui/text_fit.h"
#include "app/ui/widgets_builder.h"
#include "engine/anim/clip.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {
namespace {

void SetShown(const engine::Weak<engine::Node>& n, bool on) {
  if (n) n->SetActive(on);
}

// Rewinding first makes a repeated showing start from the clip's beginning. Without an animation
// the call does nothing, so the caller's node changes still stand.
void Replay(const engine::Weak<engine::Animation>& ani, std::string_view clip) {
  if (!ani) return;
  ani->Rewind();
  ani->Play(clip);
}

// clip keys: the crown pops past full size; overlays and tip boxes grow in
constexpr float CROWN_POP_TIME = 0.25f;
// A key time counted from the clip's start, not a duration: the crown reaches 1.25 at 0.25 s and
// shrinks to full size over the remaining 0.15 s.
constexpr float CROWN_SETTLE_TIME = 0.4f;
constexpr float POP_SCALE = 1.25f;
constexpr float OVERLAY_IN_TIME = 0.3f;
constexpr float TIP_OPEN_TIME = 0.15f;
constexpr float TIP_CLOSE_TIME = 0.12f;

// Scales width and height together and leaves depth at 1.
engine::Vec3 Uniform(float s) { return {s, s, 1.f}; }

std::shared_ptr<const engine::AnimationClip> GetCrownClip() {
  // Built on the first call and shared by all cells. It is const because a change would show in
  // every one of them.
  static const auto clip = [] {
    auto c = std::make_shared<engine::AnimationClip>(std::string(UIDailyDayItem::GET_CROWN_CLIP));
    const std::string crown = "Layout/Crown";
    // The crown node starts inactive, so the clip has to switch it on itself; scaling alone would
    // leave it hidden.
    c->Active(crown, {{0.f, true}});
    c->Scale(crown, {{0.f, Uniform(0.f)}, {CROWN_POP_TIME, Uniform(POP_SCALE)}, {CROWN_SETTLE_TIME, Uniform(1.f)}});
    return std::shared_ptr<const engine::AnimationClip>(c);
  }();
  return clip;
}

// Two keys, from one scale to the other. With from above to it shrinks instead, as the tip box's
// closing clip does with 1 to 0.
std::shared_ptr<const engine::AnimationClip> GrowClip(std::string_view name, std::string_view path, float from,
                                                     float to, float time) {
  auto c = std::make_shared<engine::AnimationClip>(std::string(name));
  c->Scale(std::string(path), {{0.f, Uniform(from)}, {time, Uniform(to)}});
  return c;
}

}  // namespace

// ---- day cell -------------------------------------------------------------------------------------

void UIDailyDayItem::Set(int y, int m, int d, bool crown, bool selected, bool playable) {
  if (uiNumber) {
    uiNumber->node().SetActive(true);
    uiNumber->SetText(std::to_string(d));
  }
  SetShown(uiIconCrown, crown);
  SetShown(uiTodayIcon, selected);
  SetShown(uiBefore, playable);
  SetShown(uiNewTipGo, false);
  year = y;
  month = m;
  day = d;
}

void UIDailyDayItem::Show(bool on) { SetShown(uiLayout, on); }
void UIDailyDayItem::ShowNewTip(bool on) { SetShown(uiNewTipGo, on); }
void UIDailyDayItem::SetSelected(bool on) { SetShown(uiTodayIcon, on); }

// Number and crown take turns in the cell. With animate set, show affects just the number, since
// the clip always brings the crown in; animate therefore belongs with show = true.
void UIDailyDayItem::ShowCrown(bool show, bool animate) {
  if (uiNumber) uiNumber->node().SetActive(!show);
  if (animate) {
    Replay(ani, GET_CROWN_CLIP);
  } else {
    SetShown(uiIconCrown, show);
  }
}

void UIDailyDayItem::HideCrowns() {
  if (uiNumber) uiNumber->node().SetActive(true);
  SetShown(uiIconCrown, false);
}

// Reads the crown's own flag, so it can be true while the layout above it is hidden.
bool UIDailyDayItem::IsShowCrown() const { return uiIconCrown && uiIconCrown->activeSelf(); }

void UIDailyDayItem::Clear() {
  // Hides the layout below the cell, not the cell's node, which stays active in its place in the
  // grid. The days of the month thus keep their offset from the first cell.
  Show(false);
  clickable = false;
  year = month = day = 0;
}

bool UIDailyDayItem::Equal(const engine::LocalDateTime& date) const {
  if (!node().activeSelf()) return false;
  // Compares the day alone and ignores the time. A cleared cell holds 0-0-0 and so matches no real
  // date.
  return year == date.year && month == date.month && day == date.day;
}

void UIDailyDayItem::OnItemClick() {
  // Passes the node on without looking at clickable; the calendar makes that check in
  // SelectDayItem.
  if (onItemClick) onItemClick(node());
}

std::string UIDailyDayItem::ToString() const { return fmt::format("[UIDailyDayItem] {}-{}-{}", year, month, day); }

// ---- overlays and tip boxes -------------------------------------------------------------------------

void UIGetCrown::Show() {
  node().SetActive(true);
  Replay(ani, CLIP);
}

void UIGetCrown::Hide() { node().SetActive(false); }

void UIGetMedal::Show(int index) {
  node().SetActive(true);
  // Exactly the picture at index is shown; an index outside the list leaves all of them hidden.
  for (size_t i = 0; i < medalList.size(); ++i) SetShown(medalList[i], int(i) == index);
  Replay(ani, CLIP);
}

void UIGetMedal::Hide() { node().SetActive(false); }

void UIMedalTipBox::Show(std::string_view state, std::string_view progress) {
  // Both texts are in place before the box appears, so it never opens with those of an earlier
  // showing.
  if (progressText) progressText->SetText(progress);
  if (stateText) stateText->SetText(state);
  node().SetActive(true);
  Replay(ani, OPEN_CLIP);
}

void UIMedalTipBox::Hide() {
  node().SetActive(false);
  Replay(ani, CLOSE_CLIP);
}

// ---- templates --------------------------------------------------------------------------------------
namespace {

constexpr int NUMBER_FONT = 30;
constexpr engine::Vec2 CROWN_SIZE{46.f, 40.f};
constexpr engine::Vec2 NEW_STAR_SIZE{26.f, 26.f};
constexpr float NEW_STAR_OVERHANG = 6.f;
constexpr float NEW_LABEL_HEIGHT = 18.f;
constexpr int NEW_FONT = 15;
constexpr engine::Color NEW_COLOUR{0.86f, 0.16f, 0.18f, 1.f};
constexpr float CELL_INSET = 2.f;
constexpr engine::Vec2 OVERLAY_ART{260.f, 260.f};
constexpr engine::Vec2 OVERLAY_TEXT{560.f, 80.f};
// Measured between centres. The art reaches 130 below its centre and the text is 80 high, so the
// text starts at 150, leaving a gap of 20.
constexpr float OVERLAY_TEXT_DROP = 190.f;
constexpr engine::Vec2 TIP_SIZE{360.f, 200.f};
constexpr float TIP_INSET = 14.f;
constexpr engine::Vec2 TIP_MEDAL{64.f, 64.f};

engine::Node* Picture(engine::Node& parent, std::string name, const Place& place, std::string_view sprite) {
  return MakeDecor(parent, std::move(name), place, sprite.empty() ? "" : UISprite(sprite));
}

// Builds one cell: the locked look is the button itself, and the open-day picture, the selection
// mark, the number, the crown and the "new" mark are added over it.
void BuildDayItem(engine::Node& root) {
  root.SetSizeDelta({80.f, 70.f});
  auto* item = root.AddComponent<UIDailyDayItem>();
  // Everything, the button too, lives under the layout, so a hidden cell takes no tap.
  engine::Node* layout = MakeNode(root, "Layout", Place::Fill());
  item->uiLayout = layout;
  ButtonStyle base;
  base.sprite = UISprite("day_cell_locked");
  engine::Button* button = MakeButton(*layout, "Button", Place::Inset(CELL_INSET), base);
  // The raw pointer is held by a button beneath the item's own node, as part of the same cell.
  button->onClick.AddListener([item] { item->OnItemClick(); });
  item->uiBefore = Picture(*layout, "Before", Place::Inset(CELL_INSET), "day_cell");
  item->uiTodayIcon = Picture(*layout, "Selected", Place::Inset(CELL_INSET), "day_cell_selected");
  TextStyle number = TextStyle::Body().Sized(NUMBER_FONT).Colored(Screens::PANEL_TEXT);
  number.style = engine::Text::FontStyle::Bold;
  number.wrap = false;
  item->uiNumber = MakeText(*layout, "Number", Place::Fill(), "", number);
  // Keeps the number from catching taps meant for the button under it.
  item->uiNumber->raycastTarget = false;
  // The names "Layout" and "Crown" form the path in GetCrownClip; renaming either node here would
  // leave that clip without its target.
  engine::Node* crown = Picture(*layout, "Crown", Place::Center(CROWN_SIZE), "crown");
  crown->SetActive(false);
  item->uiIconCrown = crown;
  // the "new" mark: a star at the corner and the word along the bottom
  engine::Node* badge = MakeNode(*layout, "New", Place::Fill());
  Picture(*badge, "Star", Place::At(Anchor::TopRight, NEW_STAR_SIZE, {-NEW_STAR_OVERHANG, -NEW_STAR_OVERHANG}),
          "day_new_badge");
  TextStyle word = Screens::SmallLabelStyle().Sized(NEW_FONT).Colored(NEW_COLOUR);
  word.style = engine::Text::FontStyle::Bold;
  engine::Text* label = MakeLabel(*badge, "Label", Place::BottomStrip(NEW_LABEL_HEIGHT, CELL_INSET * 2.f, CELL_INSET * 2.f),
                                  "daily.new", word);
  label->raycastTarget = false;
  // Translations of the word differ in length, and the strip is only as wide as the cell less a
  // small margin.
  ShrinkToFit(*label);
  badge->SetActive(false);
  item->uiNewTipGo = badge;
  auto* anim = root.AddComponent<engine::Animation>();
  anim->AddClip(GetCrownClip());
  item->ani = anim;
}

// The negative inset carries the dimming past the parent's edges. Picture and text sit under
// "Art", which is the node the clips grow, so the dimming itself is at full size from the start.
engine::Node* MakeOverlay(engine::Node& parent, std::string name, std::string_view textKey) {
  engine::Node* overlay = MakeImage(parent, std::move(name), Place::Inset(-Screens::OVERHANG), "", Palette::SCRIM);
  engine::Node* art = MakeNode(*overlay, "Art", Place::Center(OVERLAY_ART));
  // 0.3 of 260 is 78 on each side, so the rays spread to 416 across, behind whatever the callers
  // add to "Art" later.
  Picture(*art, "Rays", Place::Inset(-OVERLAY_ART.x * 0.3f), "award_rays");
  engine::Text* text = MakeLabel(*art, "Text", Place::Center(OVERLAY_TEXT, {0.f, -OVERLAY_TEXT_DROP}), textKey,
                                 Screens::HeadlineStyle().Sized(FontSize::TITLE));
  ShrinkToFit(*text);
  overlay->SetActive(false);
  return overlay;
}

}  // namespace

UIGetCrown* MakeCrownOverlay(engine::Node& parent) {
  engine::Node* overlay = MakeOverlay(parent, "GetCrown", "daily.gotCrown");
  // An inset of 39 on each side leaves a crown 182 across. The lookup relies on the child name set
  // in MakeOverlay.
  Picture(*overlay->FindChild("Art"), "Crown", Place::Inset(OVERLAY_ART.x * 0.15f), "crown");
  auto* view = overlay->AddComponent<UIGetCrown>();
  auto* anim = overlay->AddComponent<engine::Animation>();
  anim->AddClip(GrowClip(UIGetCrown::CLIP, "Art", 0.f, 1.f, OVERLAY_IN_TIME));
  view->ani = anim;
  return view;
}

UIGetMedal* MakeMedalOverlay(engine::Node& parent) {
  engine::Node* overlay = MakeOverlay(parent, "GetMedal", "daily.gotMedal");
  auto* view = overlay->AddComponent<UIGetMedal>();
  // The order is the medal index passed to UIGetMedal::Show: 0 bronze, 1 silver, 2 gold.
  // Reordering the list would award the wrong picture.
  for (std::string_view medal : {"medal_bronze", "medal_silver", "medal_gold"}) {
    view->medalList.push_back(Picture(*overlay->FindChild("Art"), std::string(medal), Place::Inset(0.f), medal));
  }
  auto* anim = overlay->AddComponent<engine::Animation>();
  anim->AddClip(GrowClip(UIGetMedal::CLIP, "Art", 0.f, 1.f, OVERLAY_IN_TIME));
  view->ani = anim;
  return view;
}

UIMedalTipBox* MakeMedalTipBox(engine::Node& parent, std::string name, std::string_view medalSprite) {
  engine::Node* box = MakeImage(parent, std::move(name), Place::At(Anchor::Top, TIP_SIZE), UISprite("panel_toast"));
  auto* tip = box->AddComponent<UIMedalTipBox>();
  tip->medalImage = Picture(*box, "Medal", Place::At(Anchor::Left, TIP_MEDAL, {TIP_INSET, 0.f}), medalSprite);
  // 14 before the medal, 64 for it and 14 after make 92, which leaves 254 of the box's 360 for the
  // text once the right margin is taken off.
  const float textLeft = TIP_INSET * 2.f + TIP_MEDAL.x;
  const TextStyle text = Screens::SmallLabelStyle().Sized(FontSize::SMALL).Aligned(engine::TextAnchor::MiddleLeft);
  engine::Node* texts = MakeNode(*box, "Texts", Place::Fill(textLeft, TIP_INSET, TIP_INSET, TIP_INSET));
  // Of the 172 units of text height, 80 are kept free here. The progress strip uses 60 of them, so
  // 20 remain between the two texts.
  tip->stateText = MakeText(*texts, "State", Place::Fill(0.f, 0.f, 0.f, TIP_SIZE.y * 0.4f), "", text);
  tip->progressText = MakeText(*texts, "Progress", Place::BottomStrip(TIP_SIZE.y * 0.3f), "", text);
  // the goal and its state are sentences: they wrap, and shrink only when still too long
  tip->stateText->SetHorizontalOverflow(engine::Text::HorizontalWrap::Wrap);
  ShrinkToFit(*tip->stateText);
  auto* anim = box->AddComponent<engine::Animation>();
  anim->AddClip(GrowClip(UIMedalTipBox::OPEN_CLIP, "", 0.f, 1.f, TIP_OPEN_TIME));
  anim->AddClip(GrowClip(UIMedalTipBox::CLOSE_CLIP, "", 1.f, 0.f, TIP_CLOSE_TIME));
  tip->ani = anim;
  // Starts hidden; only UIMedalTipBox::Show makes the box active.
  box->SetActive(false);
  return tip;
}

// Must run before a calendar creates its cells, since those are loaded under this same template
// name.
void RegisterUIDailyDayItemTemplate() {
  engine::Templates::Instance().Register(std::string(UIDailyDayItem::TEMPLATE), BuildDayItem);
}

}  // namespace app
