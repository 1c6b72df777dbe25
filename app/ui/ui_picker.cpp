/*
 * Builds a scrolling grid of selectable items from a PickerChoices and keeps one pending choice in
 * selectedId. BuildPickerDialog assembles the dialog and hands it the choices; Init then loads one
 * item per distinct listed string and marks the stored one. A tap travels from the item's button
 * through selectedCallback to OnItemSelected, which changes selectedId and the marks. OnClose
 * compares selectedId with the stored value and calls store only if they differ.
 */
#include "app/ui/ui_picker.h"

#include "app/ui/widgets_builder.h"
#include "core/res/res_manager.h"
#include "core/table/card.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace app {

// ---- items ----------------------------------------------------------------------------------------

void UIPickerItem::Awake() {
  if (selectedButton) selectedButton->onClick.AddListener([this] { OnSelectedButtonClick(); });
}

void UIPickerItem::SetSelected(bool on) {
  selected = on;
  if (selectedImage) selectedImage->SetActive(on);
}

// Only reports the id; the picker sets the marks, since choosing one item must clear another.
void UIPickerItem::OnSelectedButtonClick() {
  if (selectedCallback) selectedCallback(id);
}

void UIPickerItem::SetStyle(int style) {
  // Stops at the shorter of the two lengths: a template with 3 cards shows the first three
  // previews, and cards past the fifth stay untouched.
  for (size_t i = 0; i < cards.size() && i < size_t(PREVIEW_CARDS); ++i) {
    if (core::Card* card = cards[i].Get()) {
      card->Set(-1, previewRanks[i], previewSuits[i], style);
      card->FlipUp(false);
    }
  }
}

// ---- the dialog -----------------------------------------------------------------------------------

void UIPicker::Init() {
  UIDialog::Init();
  CreateItems();
}

void UIPicker::CreateItems() {
  if (!gridTrans || !choices.list) return;
  for (const std::string& choice : choices.list()) {
    if (items.contains(choice)) {
      engine::Log::Warning("[UI] picker choice listed twice, kept once: " + choice);
      continue;
    }
    engine::Node* n = core::ResManager::Load(choices.itemTemplate, gridTrans.Get());
    UIPickerItem* item = n ? n->GetComponent<UIPickerItem>() : nullptr;
    // Each item comes from the same template, so a load that yields no UIPickerItem ends the loop;
    // items already built stay in the map.
    if (!item) break;
    n->SetActive(true);
    n->SetName(choice);
    item->id = choice;
    if (choices.look) choices.look(*item, choice);
    item->selectedCallback = [this](const std::string& id) { OnItemSelected(id); };
    items[choice] = item;
  }
  selectedId = choices.stored ? choices.stored() : std::string();
  UpdateSelected(selectedId);
}

void UIPicker::Refresh() {
  if (!choices.markStoredAtShow || !choices.stored) return;
  selectedId = choices.stored();
  UpdateSelected(selectedId);
}

void UIPicker::Layout() {
  UIDialog::Layout();
  if (!gridLayout) return;
  gridLayout->cellSize = isLandscape ? choices.landscapeCell : choices.portraitCell;
  gridLayout->SetLayout();
}

void UIPicker::OnItemSelected(const std::string& id) {
  if (id == selectedId) return;
  selectedId = id;
  UpdateSelected(id);
}

// Walks the whole map, which clears the old mark and sets the new one in one pass; an id with no
// item leaves nothing marked.
void UIPicker::UpdateSelected(const std::string& id) {
  for (auto& [key, item] : items) {
    if (item) item->SetSelected(item->id == id);
  }
}

UIPickerItem* UIPicker::Item(const std::string& id) const {
  const auto it = items.find(id);
  return it != items.end() ? it->second.Get() : nullptr;
}

void UIPicker::OnClose() {
  if (!choices.stored || !choices.store) return;
  // The stored value is read again here, so tapping from A to B and back to A stores nothing.
  if (selectedId != choices.stored()) choices.store(selectedId);
}

// ---- templates ------------------------------------------------------------------------------------
namespace {

constexpr engine::Vec2 PORTRAIT_SIZE{660.f, 1000.f};
constexpr engine::Vec2 LANDSCAPE_SIZE{1100.f, 680.f};
constexpr float BODY_PADDING = 24.f;
constexpr float CELL_SPACING = 18.f;
constexpr float MARK_OUTSET = 8.f;
constexpr engine::Vec2 CHECK_SIZE{52.f, 52.f};
constexpr float CHECK_INSET = 6.f;

}  // namespace

UIPicker* BuildPickerDialog(engine::Node& root, std::string_view titleKey, PickerChoices choices) {
  DialogStyle style;
  style.titleKey = titleKey;
  style.portraitSize = PORTRAIT_SIZE;
  style.landscapeSize = LANDSCAPE_SIZE;
  style.bodyPadding = BODY_PADDING;
  DialogParts parts = MakeDialog(root, style);
  auto* view = root.AddComponent<UIPicker>();

  engine::Node* viewport = MakeNode(*parts.body, "Viewport", Place::Fill());
  AddImage(*viewport, "", engine::Color::Clear());  // takes the drags between items
  viewport->AddComponent<engine::RectMask2D>();
  engine::Node* grid = MakeNode(*viewport, "Grid", Place::TopStrip(0.f));
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  // Must be read before choices is moved into the view below; Layout replaces it with the cell for
  // the current orientation.
  layout->cellSize = choices.portraitCell;
  layout->spacing = {CELL_SPACING, CELL_SPACING};
  // The mark reaches 8 units past its item and the viewport clips, so this padding keeps the mark
  // whole on edge items. Between items, 18 of spacing leaves 10 units clear beside a mark.
  layout->padding = {MARK_OUTSET, MARK_OUTSET, MARK_OUTSET, MARK_OUTSET};
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  // The grid starts with zero height and grows to fit its rows, which gives the ScrollRect a
  // content height to scroll against the viewport.
  grid->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->content = grid;
  scroll->viewport = viewport;
  scroll->horizontal = false;

  view->gridTrans = grid;
  view->gridLayout = layout;
  view->choices = std::move(choices);
  return view;
}

UIPickerItem* BuildPickerItem(engine::Node& root) {
  root.SetSizeDelta({100.f, 100.f});
  ButtonStyle frame;
  frame.sprite = UISprite("item_frame");
  engine::Button* button = MakeButton(root, "SelectedButton", Place::Fill(), frame);
  auto* item = root.AddComponent<UIPickerItem>();
  item->selectedButton = button;
  engine::Node* mark = MakeImage(root, "Selected", Place::Inset(-MARK_OUTSET), UISprite("item_selected"));
  // The mark lies over the button, so it must let taps through.
  mark->GetComponent<engine::Image>()->raycastTarget = false;
  MakeImage(*mark, "Check", Place::At(Anchor::TopRight, CHECK_SIZE, {CHECK_INSET, CHECK_INSET}), UISprite("badge_check"))
      ->GetComponent<engine::Image>()->raycastTarget = false;
  mark->SetActive(false);
  item->selectedImage = mark;
  return item;
}

}  // namespace app
