#pragma once
// The one picker: a dialog with a grid of items, one per choice, built once. A tap only moves the
// mark; the choice is stored, and announced, when the dialog closes, whichever way it closes.
// The backdrop, card-back, card-face and language pickers are this class with four choice sets.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ui/ui_dialog.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace core {
class Card;
}

namespace app {

// One choice of a picker. Which of the optional parts an item has depends on its template.
class UIPickerItem : public engine::Behaviour {
 public:
  static constexpr int PREVIEW_CARDS = 5;
  // the king of spades, then the aces of hearts, spades, diamonds and clubs
  static constexpr int previewRanks[PREVIEW_CARDS] = {13, 1, 1, 1, 1};
  static constexpr int previewSuits[PREVIEW_CARDS] = {3, 2, 3, 4, 1};

  engine::Weak<engine::Node> selectedImage;  // the mark
  engine::Weak<engine::Button> selectedButton;
  engine::Weak<engine::Image> bgImage;    // a backdrop or card-back picture
  engine::Weak<engine::Text> titleText;   // a language's name
  std::vector<engine::Weak<core::Card>> cards;  // a face style's preview
  std::function<void(const std::string&)> selectedCallback;
  bool selected = false;
  std::string id;

  void SetSelected(bool on);
  bool GetSelected() const { return selected; }
  void OnSelectedButtonClick();
  // The preview cards show their faces in that style.
  void SetStyle(int style);

  void Awake() override;
};

// What one picker lists, how its items look, and where its choice is kept.
struct PickerChoices {
  std::string itemTemplate;
  std::function<std::vector<std::string>()> list;
  std::function<void(UIPickerItem&, const std::string&)> look;
  std::function<std::string()> stored;
  // Stores a choice that differs from the stored one, and announces it.
  std::function<void(const std::string&)> store;
  // Marks the stored choice again at every show (another screen may change it meanwhile).
  bool markStoredAtShow = false;
  engine::Vec2 portraitCell{200.f, 200.f};
  engine::Vec2 landscapeCell{200.f, 200.f};
};

class UIPicker : public UIDialog {
 public:
  engine::Weak<engine::Node> gridTrans;
  engine::Weak<engine::GridLayoutGroup> gridLayout;
  PickerChoices choices;
  std::map<std::string, engine::Weak<UIPickerItem>> items;
  std::string selectedId;

  void Init() override;
  void Refresh() override;
  void Layout() override;
  void OnClose() override;
  UIMode GetUIMode() const override { return UIMode::None; }

  void OnItemSelected(const std::string& id);
  void UpdateSelected(const std::string& id);
  UIPickerItem* Item(const std::string& id) const;

 private:
  void CreateItems();
};

// The picker dialog's template, titled `titleKey`: its grid scrolls when the items outgrow it.
UIPicker* BuildPickerDialog(engine::Node& root, std::string_view titleKey, PickerChoices choices);
// The item shape all four share: a framed button with the mark over it.
UIPickerItem* BuildPickerItem(engine::Node& root);

}  // namespace app
