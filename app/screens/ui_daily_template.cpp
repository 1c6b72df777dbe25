// The calendar's template: the month grid and the day's details, one under the other in portrait
// and side by side in landscape, with the award overlays over everything.
#include <algorithm>
#include <string>

#include "app/screens/click_trigger.h"
#include "app/screens/screen_art.h"
#include "app/screens/table_cover.h"
#include "app/screens/ui_daily.h"
#include "app/screens/ui_daily_parts.h"
#include "app/ui/text_fit.h"
#include "app/ui/widgets_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace app {
namespace {

// Both parts must fit inside the padding: in portrait 660 - 2 * 24 = 612 holds the 600 wide
// panels, in landscape 1220 - 48 = 1172 holds 600 + 24 + 520 = 1144.
constexpr engine::Vec2 PORTRAIT_SIZE{660.f, 1180.f};
constexpr engine::Vec2 LANDSCAPE_SIZE{1220.f, 700.f};
constexpr float BODY_PADDING = 24.f;
constexpr float PORTRAIT_SPACING = 16.f;
constexpr float LANDSCAPE_SPACING = 24.f;
// the month
constexpr engine::Vec2 CALENDAR_SIZE{600.f, 534.f};
constexpr float HEADER_HEIGHT = 64.f;
constexpr engine::Vec2 ARROW_SIZE{64.f, 64.f};
constexpr float WEEKDAY_HEIGHT = 34.f;
constexpr engine::Vec2 CELL_SIZE{80.f, 68.f};
constexpr float CELL_SPACING = 4.f;
// the day
constexpr engine::Vec2 PORTRAIT_DETAILS{600.f, 440.f};
constexpr engine::Vec2 LANDSCAPE_DETAILS{520.f, 534.f};
constexpr float DETAIL_INSET = 24.f;
// The tops count from the panel's upper edge and must not overlap: the title ends at 10 + 56 = 66,
// the state row runs from 70 to 118, the crowns row from 124 to 172 and the button from 180 to
// 270.
constexpr float STATE_TOP = 70.f;
constexpr float ROW_HEIGHT = 48.f;
constexpr float CROWNS_TOP = 124.f;
constexpr engine::Vec2 ROW_ICON{44.f, 44.f};
constexpr float BUTTON_TOP = 180.f;
constexpr float BUTTON_HEIGHT = 90.f;
constexpr float BUTTON_INSET = 90.f;
// the medals
constexpr float MEDALS_BOTTOM = 58.f;
// Medals count from the bottom edge and reach up to 58 + 84 = 142. In the 440 high portrait panel
// that leaves 440 - 142 - 270 = 28 below the button, and a tip box at TIP_RISE starts 8 above
// them.
constexpr engine::Vec2 MEDAL_SIZE{84.f, 84.f};
constexpr float MEDAL_STEP = 150.f;
constexpr engine::Vec2 MEDAL_CHECK{36.f, 36.f};
constexpr float SLIDER_BOTTOM = 18.f;
constexpr engine::Vec2 SLIDER_SIZE{380.f, 22.f};
// Used twice: for the day count beside the slider and for the crowns total, so a change here also
// moves the slider and narrows the crowns label.
constexpr engine::Vec2 DAYS_SIZE{80.f, 40.f};
constexpr float TIP_RISE = 150.f;
constexpr float TIP_MARGIN = 12.f;  // between a tip box and the panel's edge
constexpr int MEDALS = 3;
// The index is the medal's number throughout: it picks the sprite, the argument of OpenMedalTipBox
// and the entries of medalCompleteIcon and medalTipBoxList.
constexpr const char* MEDAL_SPRITES[MEDALS] = {"medal_bronze", "medal_silver", "medal_gold"};

TextStyle PanelText(int size, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  TextStyle t = TextStyle::Body().Sized(size).Colored(Screens::PANEL_TEXT).Aligned(align);
  t.wrap = false;
  return t;
}

TextStyle BoldPanelText(int size, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  TextStyle t = PanelText(size, align);
  t.style = engine::Text::FontStyle::Bold;
  return t;
}

engine::Node* Icon(engine::Node& parent, std::string name, const Place& place, std::string_view sprite) {
  return MakeDecor(parent, std::move(name), place, UISprite(sprite));
}

// The group positions its children but, with control and forced expansion off, leaves their sizes
// alone, so the month and the day keep the sizes that their own places give them.
engine::Node* LayoutBox(engine::Node& body, std::string name, bool vertical) {
  engine::Node* box = MakeNode(body, std::move(name), Place::Fill());
  engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
  if (vertical) {
    group = box->AddComponent<engine::VerticalLayoutGroup>();
  } else {
    group = box->AddComponent<engine::HorizontalLayoutGroup>();
  }
  group->spacing = vertical ? PORTRAIT_SPACING : LANDSCAPE_SPACING;
  group->childAlignment = vertical ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleCenter;
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  return box;
}

// The title and the grid are left empty here, and the view gets pointers to them. The month has
// one size for both orientations, so unlike BuildDay it sets no second place.
engine::Node* BuildMonth(engine::Node& parent, UIDaily& view) {
  engine::Node* calendar = MakeImage(parent, "Calendar", Place::Center(CALENDAR_SIZE), UISprite("panel_inset"));
  view.calendarBackground = calendar;
  view.preMonthButton = MakeButton(*calendar, "PreMonthButton", Place::At(Anchor::TopLeft, ARROW_SIZE),
                                   ButtonStyle::Round("icon_arrow_left"));
  view.nextMonthButton = MakeButton(*calendar, "NextMonthButton", Place::At(Anchor::TopRight, ARROW_SIZE),
                                    ButtonStyle::Round("icon_arrow_right"));
  const TextStyle title = BoldPanelText(FontSize::TITLE);
  // Inset by an arrow's width on both sides, the title has 600 - 2 * 64 = 472 to itself and
  // shrinks rather than run under the arrows.
  view.monthTitleText = MakeText(*calendar, "MonthTitle", Place::TopStrip(HEADER_HEIGHT, 0.f, ARROW_SIZE.x), "", title);
  ShrinkToFit(*view.monthTitleText);

  // The weekday row and the grid share this width and the same anchor, which lines them up: column
  // d starts at 84 * d in both, so column 3 starts at 252.
  const float gridWidth = CELL_SIZE.x * UIDaily::COLUMNS + CELL_SPACING * (UIDaily::COLUMNS - 1);
  engine::Node* weekdays = MakeNode(*calendar, "Weekdays", Place::At(Anchor::Top, {gridWidth, WEEKDAY_HEIGHT}, {0.f, HEADER_HEIGHT}));
  for (int d = 0; d < UIDaily::COLUMNS; ++d) {
    const float x = (CELL_SIZE.x + CELL_SPACING) * float(d);
    engine::Text* head = MakeLabel(*weekdays, "Week_" + std::to_string(d),
                                   Place::At(Anchor::TopLeft, {CELL_SIZE.x, WEEKDAY_HEIGHT}, {x, 0.f}),
                                   "Week_" + std::to_string(d), PanelText(FontSize::SMALL));
    ShrinkToFit(*head);
  }
  const float gridHeight = CELL_SIZE.y * UIDaily::ROWS + CELL_SPACING * (UIDaily::ROWS - 1);
  engine::Node* grid = MakeNode(*calendar, "Grid", Place::At(Anchor::Top, {gridWidth, gridHeight},
                                                            {0.f, HEADER_HEIGHT + WEEKDAY_HEIGHT}));
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = CELL_SIZE;
  layout->spacing = {CELL_SPACING, CELL_SPACING};
  // A new row starts after COLUMNS children, so the order in which cells are added decides the
  // weekday each one stands under.
  layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = UIDaily::COLUMNS;
  view.calendarGrid = grid;
  return calendar;
}

void BuildMedals(engine::Node& details, UIDaily& view) {
  for (int i = 0; i < MEDALS; ++i) {
    // Subtracting 1 centres exactly three medals, at -150, 0 and 150; another value of MEDALS
    // needs another offset here and for the tip boxes.
    const float x = MEDAL_STEP * float(i - 1);
    ButtonStyle look;
    look.sprite = UISprite(MEDAL_SPRITES[i]);
    engine::Button* medal = MakeButton(details, "Medal" + std::to_string(i),
                                       Place::At(Anchor::Bottom, MEDAL_SIZE, {x, MEDALS_BOTTOM}), look);
    // The index is copied and the view held weakly, so a click that comes after the view is gone
    // does nothing.
    medal->onClick.AddListener([v = engine::Weak<UIDaily>(&view), i] {
      if (v) v->OpenMedalTipBox(i);
    });
    engine::Node* done = Icon(medal->node(), "Complete", Place::At(Anchor::BottomRight, MEDAL_CHECK), "badge_check");
    done->SetActive(false);
    view.medalCompleteIcon.push_back(done);
  }
  SliderStyle bar;
  bar.handle = false;
  bar.interactable = false;
  // Bar and day count sit side by side as one centred group: the bar spans -230 to 150, the count
  // 150 to 230. Bottoms of 18 and 9 put the middle of both at 29.
  view.medalSlider = MakeSlider(details, "MedalSlider", Place::At(Anchor::Bottom, SLIDER_SIZE, {-DAYS_SIZE.x * 0.5f, SLIDER_BOTTOM}), bar);
  view.medalDaysText = MakeText(details, "MedalDays",
                                Place::At(Anchor::Bottom, DAYS_SIZE, {SLIDER_SIZE.x * 0.5f, SLIDER_BOTTOM - 9.f}), "",
                                PanelText(FontSize::BODY));
  for (int i = 0; i < MEDALS; ++i) {
    UIMedalTipBox* tip = MakeMedalTipBox(details, "MedalTipBox" + std::to_string(i), MEDAL_SPRITES[i]);
    const engine::Vec2 size = tip->node().sizeDelta();
    // above its medal, as far as the panel lets it: an outer medal's box stays inside the panel
    auto above = [&](engine::Vec2 panel) {
      // The furthest a box's centre may move sideways and still keep TIP_MARGIN. A 300 wide box
      // gets (600 - 300) / 2 - 12 = 138 in portrait, so an outer box moves from 150 to 138; in
      // landscape it gets 98. A box wider than the panel would give a negative reach, and
      // std::clamp requires low <= high, hence the floor of 0, which centres it.
      const float reach = std::max(0.f, (panel.x - size.x) * 0.5f - TIP_MARGIN);
      return Place::At(Anchor::Bottom, size, {std::clamp(MEDAL_STEP * float(i - 1), -reach, reach), TIP_RISE});
    };
    SetPlaces(tip->node(), above(PORTRAIT_DETAILS), above(LANDSCAPE_DETAILS));
    view.medalTipBoxList.push_back(tip);
  }
}

engine::Node* BuildDay(engine::Node& parent, UIDaily& view) {
  engine::Node* details = MakeImage(parent, "Details", Place::Center(PORTRAIT_DETAILS), UISprite("panel_inset"));
  SetPlaces(*details, Place::Center(PORTRAIT_DETAILS), Place::Center(LANDSCAPE_DETAILS));
  const TextStyle title = BoldPanelText(FontSize::TITLE);
  view.statisticsTitleText = MakeText(*details, "Title", Place::TopStrip(56.f, 10.f, DETAIL_INSET), "", title);
  ShrinkToFit(*view.statisticsTitleText);

  engine::Node* state = MakeNode(*details, "State", Place::TopStrip(ROW_HEIGHT, STATE_TOP, DETAIL_INSET));
  // The order fixes the indices in statisticsStateImages: 0 is the grey crown, 1 the coloured one.
  // Both lie on the same spot, so one is to be shown at a time.
  for (std::string_view look : {"crown_grey", "crown"}) {
    engine::Node* image = Icon(*state, std::string(look), Place::At(Anchor::Left, ROW_ICON), look);
    view.statisticsStateImages.push_back(image->GetComponent<engine::Image>());
  }
  view.statisticsStateText = MakeText(*state, "Text", Place::Fill(ROW_ICON.x + 16.f, 0.f, 0.f, 0.f), "",
                                      PanelText(FontSize::BODY + 2, engine::TextAnchor::MiddleLeft));
  ShrinkToFit(*view.statisticsStateText);

  engine::Node* crowns = MakeNode(*details, "Crowns", Place::TopStrip(ROW_HEIGHT, CROWNS_TOP, DETAIL_INSET));
  Icon(*crowns, "Crown", Place::At(Anchor::Left, ROW_ICON), "crown");
  ShrinkToFit(*MakeLabel(*crowns, "Label", Place::Fill(ROW_ICON.x + 16.f, DAYS_SIZE.x, 0.f, 0.f), "daily.crowns",
                         PanelText(FontSize::BODY, engine::TextAnchor::MiddleLeft)));
  const TextStyle total =
      BoldPanelText(FontSize::BODY + 4, engine::TextAnchor::MiddleRight).Colored(Screens::VALUE_TEXT);
  view.statisticsTotalText = MakeText(*crowns, "Total", Place::At(Anchor::Right, DAYS_SIZE), "0", total);

  // Play and replay share one rectangle; showing both at once would stack them.
  const Place button = Place::TopStrip(BUTTON_HEIGHT, BUTTON_TOP, BUTTON_INSET);
  view.playButton = MakeButton(*details, "PlayButton", button, ButtonStyle::Primary("game.play").WithIcon("icon_play"));
  view.replayButton =
      MakeButton(*details, "ReplayButton", button, ButtonStyle::Secondary("game.replay").WithIcon("icon_replay"));
  ShrinkLabelToFit(view.playButton.Get());
  ShrinkLabelToFit(view.replayButton.Get());
  BuildMedals(*details, view);
  return details;
}

void BuildDaily(engine::Node& root) {
  DialogStyle style;
  style.titleKey = "game.daily";
  style.portraitSize = PORTRAIT_SIZE;
  style.landscapeSize = LANDSCAPE_SIZE;
  style.bodyPadding = BODY_PADDING;
  DialogParts parts = MakeDialog(root, style);
  auto* view = root.AddComponent<UIDaily>();
  root.AddComponent<TableCover>();
  engine::Node& body = *parts.body;

  // a tap anywhere else closes the medal tip boxes
  engine::Node* background = MakeImage(body, "TapArea", Place::Fill(), "", engine::Color::Clear());
  background->AddComponent<ClickTrigger>()->onClick.AddListener([v = engine::Weak<UIDaily>(view)] {
    if (v) v->OnTapedView();
  });
  view->verticalLayout = LayoutBox(body, "VerticalLayout", true);
  view->horizontalLayout = LayoutBox(body, "HorizontalLayout", false);
  // Both parts start under the vertical box, and the horizontal one is still empty when the
  // template is done. layoutTrans keeps them in the order month, day, the order they have on
  // screen.
  view->layoutTrans.push_back(BuildMonth(*view->verticalLayout, *view));
  view->layoutTrans.push_back(BuildDay(*view->verticalLayout, *view));

  view->getCrownAnim = MakeCrownOverlay(root);
  view->getMetalAnim = MakeMedalOverlay(root);
}

}  // namespace

void RegisterUIDailyTemplates() {
  // Registering hands over the builder under its name and builds nothing yet; the day item has a
  // template of its own, registered along with it.
  engine::Templates::Instance().Register("Prefabs/UIDaily", BuildDaily);
  RegisterUIDailyDayItemTemplate();
}

}  // namespace app
