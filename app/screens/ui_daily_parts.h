#pragma once
// The pieces of the daily calendar: a day cell, the crown and medal award overlays, and the
// medal tip boxes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {
class Animation;
class Node;
class Text;
struct LocalDateTime;
}  // namespace engine

namespace app {

class UIDailyDayItem : public engine::Behaviour {
 public:
  static constexpr std::string_view TEMPLATE = "Prefabs/UIDailyDayItem";
  static constexpr std::string_view GET_CROWN_CLIP = "AM_DataGetCrown";

  engine::Weak<engine::Text> uiNumber;
  engine::Weak<engine::Node> uiIconCrown;
  engine::Weak<engine::Node> uiTodayIcon;
  engine::Weak<engine::Node> uiBefore;
  engine::Weak<engine::Node> uiNewTipGo;
  engine::Weak<engine::Node> uiLayout;
  engine::Weak<engine::Animation> ani;
  int year = 0;
  int month = 0;
  int day = 0;
  bool clickable = false;
  std::function<void(engine::Node&)> onItemClick;

  void Set(int y, int m, int d, bool crown, bool selected, bool playable);
  void Show(bool on);
  void ShowNewTip(bool on);
  void SetSelected(bool on);
  void ShowCrown(bool show, bool animate);
  void HideCrowns();
  bool IsShowCrown() const;
  void SetClickable(bool on) { clickable = on; }
  // A cell outside the shown month: hidden, not clickable, holding no date.
  void Clear();
  bool Equal(const engine::LocalDateTime& date) const;
  void OnItemClick();
  // "[UIDailyDayItem] 2024-5-7"
  std::string ToString() const;
};

class UIGetCrown : public engine::Behaviour {
 public:
  static constexpr std::string_view CLIP = "AM_UIGetCrown";
  engine::Weak<engine::Animation> ani;
  void Show();
  void Hide();
};

class UIGetMedal : public engine::Behaviour {
 public:
  static constexpr std::string_view CLIP = "AM_UIGetMedal";
  engine::Weak<engine::Animation> ani;
  std::vector<engine::Weak<engine::Node>> medalList;
  void Show(int index);
  void Hide();
};

class UIMedalTipBox : public engine::Behaviour {
 public:
  static constexpr std::string_view OPEN_CLIP = "AM_MedalTipBox_OP";
  static constexpr std::string_view CLOSE_CLIP = "AM_MedalTipBox_Close";
  engine::Weak<engine::Node> medalImage;
  engine::Weak<engine::Text> progressText;
  engine::Weak<engine::Text> stateText;
  engine::Weak<engine::Animation> ani;
  void Show(std::string_view state, std::string_view progress);
  void Hide();
};

// "Prefabs/UIDailyDayItem"
void RegisterUIDailyDayItemTemplate();
// The award overlays and a tip box, built into a calendar's template.
UIGetCrown* MakeCrownOverlay(engine::Node& parent);
UIGetMedal* MakeMedalOverlay(engine::Node& parent);
UIMedalTipBox* MakeMedalTipBox(engine::Node& parent, std::string name, std::string_view medalSprite);

}  // namespace app
