/*
 * Describes each picker as a PickerChoices value, a set of functions that list the names, dress an
 * item, read the stored choice and store a new one, and leaves the dialog itself to
 * BuildPickerDialog. Choices travel as strings in all four, so the numbered card faces are
 * converted on the way in and out. Each choice set names an item template, and the builders
 * further down make those items and fill the item fields that the look functions write to.
 * RegisterPickerTemplates ties dialogs and items to their names; both kinds must be registered
 * before a picker is opened.
 */
#include "app/screens/ui_pickers.h"
#include "app/screens/view_names.h"

#include <charconv>
#include <string>

#include "app/audio/i18n_manager.h"
#include "app/settings/setting_manager.h"
#include "app/ui/text_fit.h"
#include "app/ui/ui_manager.h"
#include "app/ui/ui_picker.h"
#include "app/ui/widgets_builder.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/res/res_manager.h"
#include "core/table/card.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {
namespace {

constexpr std::string_view BACKDROP_ITEM = "Prefabs/UIBackdropItem";
constexpr std::string_view CARD_BACK_ITEM = "Prefabs/UICardBackStyleItem";
constexpr std::string_view CARD_FRONT_ITEM = "Prefabs/UICardFrontStyleItem";
constexpr std::string_view LANGUAGE_ITEM = "Prefabs/UILanguagesItem";

constexpr float PICTURE_INSET = 10.f;
constexpr float PREVIEW_SCALE = 0.5f;
constexpr float PREVIEW_STEP = 102.f;  // between the preview cards' centres
constexpr float TITLE_INSET = 14.f;

SettingManager& Settings() { return SettingManager::Instance(); }
void Post(std::string_view message) { core::EventManager::Instance().PostMessage(message); }

// Turns style numbers into the string names the picker works with, in the same order; an empty
// list gives an empty result.
std::vector<std::string> Names(const std::vector<int>& numbers) {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back(std::to_string(n));
  return out;
}

void SetPicture(UIPickerItem& item, engine::SpritePtr sprite) {
  // a picture that is not found leaves the item without one; it can still be chosen
  if (item.bgImage) item.bgImage->SetSprite(std::move(sprite));
}

// ---- the four choice sets ----------------------------------------------------------------------

PickerChoices Backdrops() {
  PickerChoices c;
  c.itemTemplate = BACKDROP_ITEM;
  // The settings are read when the picker calls the function, not when the choice set is built.
  c.list = [] { return Settings().GetBackdropList(); };
  c.look = [](UIPickerItem& item, const std::string& name) { SetPicture(item, core::ResManager::LoadBackdropSprite(name)); };
  c.stored = [] { return Settings().GetBackdropId(); };
  c.store = [](const std::string& id) {
    // Stored before the message goes out, so that a listener reading the setting finds the new
    // backdrop.
    Settings().SetBackdropId(id);
    Post(core::MsgType::UI_Backdrop_Changed);
  };
  c.portraitCell = {132.f, 226.f};
  c.landscapeCell = {140.f, 226.f};
  return c;
}

PickerChoices CardBacks() {
  PickerChoices c;
  c.itemTemplate = CARD_BACK_ITEM;
  c.list = [] { return Settings().GetCardBackStyleList(); };
  c.look = [](UIPickerItem& item, const std::string& name) { SetPicture(item, core::ResManager::LoadCardBackSprite(name)); };
  c.stored = [] { return Settings().GetCardBackStyleId(); };
  c.store = [](const std::string& id) {
    Settings().SetCardBackStyleId(id);
    // Sent after each store, even when the chosen back is the one already in use; the card faces
    // below filter that case.
    Post(core::MsgType::Game_CardBackStyleChange);
  };
  c.portraitCell = {128.f, 188.f};
  c.landscapeCell = {140.f, 206.f};
  return c;
}

PickerChoices CardFronts() {
  PickerChoices c;
  c.itemTemplate = CARD_FRONT_ITEM;
  c.list = [] { return Names(Settings().GetCardFrontStyleList()); };
  // std::stoi throws on text that is not a number; the names come from Names, so they are decimal
  // integers.
  c.look = [](UIPickerItem& item, const std::string& name) { item.SetStyle(std::stoi(name)); };
  c.stored = [] { return std::to_string(Settings().GetCardFrontStyleId()); };
  c.store = [](const std::string& id) {
    int style = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), style);
    // The whole string has to be a number: "12" passes, "12a" stops before its end, and empty or
    // overflowing text sets the error. Each failure leaves the setting alone and posts nothing.
    if (error != std::errc{} || end != id.data() + id.size()) return;  // never stored
    // Choosing the current face again is no change, so neither the store nor the message is
    // repeated.
    if (style == Settings().GetCardFrontStyleId()) return;
    Settings().SetCardFrontStyleId(style);
    Post(core::MsgType::Game_CardFrontStyleChange);
  };
  c.portraitCell = {580.f, 150.f};
  c.landscapeCell = {500.f, 150.f};
  return c;
}

PickerChoices Languages() {
  PickerChoices c;
  c.itemTemplate = LANGUAGE_ITEM;
  c.list = [] { return I18NManager::Instance().GetSuportLanguages(); };
  c.look = [](UIPickerItem& item, const std::string& name) {
    if (item.titleText) item.titleText->SetText(I18NManager::Instance().GetSuportLanguageDesc(name));
  };
  c.stored = [] { return Settings().GetLanguage(); };
  // The language goes through the language manager instead of straight into the settings, and no
  // message is posted from here.
  c.store = [](const std::string& id) { I18NManager::Instance().SetLanguage(id); };
  c.markStoredAtShow = true;
  c.portraitCell = {286.f, 88.f};
  c.landscapeCell = {326.f, 80.f};
  return c;
}

// ---- item templates -------------------------------------------------------------------------------

void BuildPictureItem(engine::Node& root) {
  UIPickerItem* item = BuildPickerItem(root);
  engine::Node* picture = MakeImage(root, "Picture", Place::Inset(PICTURE_INSET), "");
  picture->SetSiblingIndex(1);  // over the frame, under the mark
  auto* image = picture->GetComponent<engine::Image>();
  // The picture covers most of the item, so it must let taps through to the item beneath.
  image->raycastTarget = false;
  // Keeps the picture's proportions when the cell sizes of portrait and landscape differ.
  image->SetPreserveAspect(true);
  item->bgImage = image;
}

// Shows a card face style on real card objects, which the item's SetStyle can restyle, instead of
// on a picture.
void BuildCardFrontItem(engine::Node& root) {
  UIPickerItem* item = BuildPickerItem(root);
  engine::Node* cards = MakeNode(root, "Cards", Place::Fill());
  cards->SetSiblingIndex(1);
  for (int i = 0; i < UIPickerItem::PREVIEW_CARDS; ++i) {
    core::Card* card = core::Card::Create(cards);
    // A card that cannot be created ends the row early; the item then holds just the cards made so
    // far.
    if (!card) break;
    // Offsets count from the middle card. A row of five would sit at -204, -102, 0, 102 and 204,
    // which centres it; the integer division makes this work for odd counts.
    card->node().SetAnchoredPosition({PREVIEW_STEP * float(i - UIPickerItem::PREVIEW_CARDS / 2), 0.f});
    card->node().SetLocalScale(PREVIEW_SCALE);
    // Cards are built from several images, and each one found here would otherwise catch the tap
    // meant for the item.
    for (engine::Image* image : card->node().GetComponentsInChildren<engine::Image>(true)) image->raycastTarget = false;
    item->cards.push_back(card);
  }
}

void BuildLanguageItem(engine::Node& root) {
  UIPickerItem* item = BuildPickerItem(root);
  TextStyle title = TextStyle::ButtonLabel().Colored(Palette::TEXT_DARK).Sized(FontSize::BODY);
  engine::Text* text = MakeText(root, "Title", Place::Inset(TITLE_INSET), "", title);
  text->node().SetSiblingIndex(1);
  text->raycastTarget = false;
  // Language names differ in length, so the text shrinks to stay inside the cell.
  ShrinkToFit(*text);
  item->titleText = text;
}

// Keeps the function pointer and calls it inside the builder, so each dialog built gets its own
// fresh choice set. The title key is captured as a view and must outlive the registration; the
// callers pass string literals.
void Register(std::string_view view, std::string_view titleKey, PickerChoices (*choices)()) {
  engine::Templates::Instance().Register(UIManager::TemplatePath(view), [titleKey, choices](engine::Node& root) {
    BuildPickerDialog(root, titleKey, choices());
  });
}

}  // namespace

void RegisterPickerTemplates() {
  Register(ViewNames::UIBackdrop, "theme.backdrop", Backdrops);
  Register(ViewNames::UICardBackStyle, "theme.cardBack", CardBacks);
  Register(ViewNames::UICardFrontStyle, "theme.cardFront", CardFronts);
  Register(ViewNames::UILanguages, "option.language", Languages);
  auto& templates = engine::Templates::Instance();
  // Backdrops and card backs share one item builder, since they differ only in the sprite their
  // look function loads and in the cell size.
  templates.Register(std::string(BACKDROP_ITEM), BuildPictureItem);
  templates.Register(std::string(CARD_BACK_ITEM), BuildPictureItem);
  templates.Register(std::string(CARD_FRONT_ITEM), BuildCardFrontItem);
  templates.Register(std::string(LANGUAGE_ITEM), BuildLanguageItem);
}

}  // namespace app
