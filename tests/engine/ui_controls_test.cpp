/*
 * Drives buttons, toggles, toggle groups and sliders with queued pointer input and direct calls,
 * and records what their listeners hear. Input is only queued by Down, Move and Up; it takes
 * effect when a frame runs, which Tap does by itself. The tests compare the two routes: both
 * respect limits such as a disabled button or a group that must keep one toggle on, and the
 * WithoutNotify setters change state silently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

using engine::Node;

namespace {

class ControlsTest : public uitest::UiFixture {};

TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractable) {
  auto* button = Box("Ok", 10, 10, 100, 40)->AddComponent<engine::Button>();
  int clicks = 0;
  int once = 0;
  // Captured by reference, because the id is assigned only after AddListener returns; the listener
  // reads it later, when it is called.
  int onceId = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Removing a listener during the call must neither skip the other listener nor let this one run
  // on the second tap.
  onceId = button->onClick.AddListener([&] {  // removes itself while being called
    ++once;
    button->onClick.RemoveListener(onceId);
  });
  Tap(20, 20);
  Tap(20, 20);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(once, 1);

  auto* look = button->node().GetComponent<engine::Image>();
  look->SetColor({1, 0, 0, 1});
  button->SetInteractable(false);
  Tap(20, 20);
  button->Press();
  EXPECT_EQ(clicks, 2);
  // The disabled look is a tint over the graphic's own colour, which stays.
  EXPECT_EQ(look->tint, button->colors.disabledColor);
  EXPECT_EQ(look->color, (engine::Color{1, 0, 0, 1}));
  // The press is released again before the button is enabled, so the next press starts fresh.
  Down(20, 20);
  Frame();
  EXPECT_EQ(look->tint, button->colors.disabledColor);  // no pressed look while disabled
  Up(20, 20);
  Frame();
  button->SetInteractable(true);
  Down(20, 20);
  Frame();
  EXPECT_EQ(look->tint, button->colors.pressedColor);
  Up(20, 20);
  Frame();
  EXPECT_EQ(look->tint, button->colors.normalColor);
  EXPECT_EQ(clicks, 3);
  button->node().SetActive(false);
  button->Press();
  EXPECT_EQ(clicks, 3);
}

// Only two calls are heard: the tap that turns it on, and SetIsOn(true) after the silent switch
// off. The silent setter still updates the check mark, which is why it is hidden in between.
TEST_F(ControlsTest, ToggleReportsRealChangesOnly) {
  Node* mark = nullptr;
  auto* toggle = Box("Sound", 10, 10, 50, 50)->AddComponent<engine::Toggle>();
  mark = Box("Check", 10, 10, 50, 50, &toggle->node());
  toggle->graphic = mark;
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

  toggle->SetIsOn(false);  // already off
  Tap(20, 20);             // on
  toggle->SetIsOn(true);   // already on
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(mark->activeSelf());
  toggle->SetIsOn(true);   // from code: reported
  toggle->SetInteractable(false);
  Tap(20, 20);             // ignored
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->activeSelf());
}

// Three toggles stand side by side at x = 10, 70 and 130, so a tap at 20 hits T0 and one at 80
// hits T1. Each log entry records how many are on at the moment of the call, which exposes the
// order of state changes and reports.
class ToggleGroupTest : public ControlsTest {
 protected:
  ToggleGroupTest() {
    group = canvasNode->AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      auto* t = Box("T" + std::to_string(i), 10 + 60 * i, 10, 50, 50)->AddComponent<engine::Toggle>();
      t->SetGroup(group);
      t->onValueChanged.AddListener([this, i](bool on) {
        // What a listener sees at its call: its own state and who else is on.
        log.push_back("T" + std::to_string(i) + (on ? " on" : " off") + " (on: " +
                      std::to_string(group->ActiveToggles().size()) + ")");
      });
      toggles.push_back(t);
    }
    // Switched on silently, so each test starts with T0 on and an empty log.
    toggles[0]->SetIsOnWithoutNotify(true);
  }
  engine::ToggleGroup* group;
  std::vector<engine::Toggle*> toggles;
  std::vector<std::string> log;
};

// "T0 off (on: 1)" shows that T1 is already on and T0 already off when T0's listener runs. Both
// states change first, then the old toggle reports, then the new one, so no listener sees two
// toggles on.
TEST_F(ToggleGroupTest, TheOldToggleTurnsOffBeforeTheNewOneReports) {
  Tap(80, 20);  // T1
  EXPECT_EQ(log, (std::vector<std::string>{"T0 off (on: 1)", "T1 on (on: 1)"}));
  log.clear();
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(log, (std::vector<std::string>{"T1 off (on: 1)", "T2 on (on: 1)"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<engine::Toggle*>{toggles[2]}));
}

TEST_F(ToggleGroupTest, SwitchingOffTheOneOnNeedsAllowSwitchOff) {
  Tap(20, 20);  // T0 is on: clicking it again keeps it on, silently
  toggles[0]->SetIsOn(false);
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_TRUE(log.empty());

  group->allowSwitchOff = true;
  Tap(20, 20);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(log, (std::vector<std::string>{"T0 off (on: 0)"}));

  group->allowSwitchOff = false;
  toggles[1]->SetIsOnWithoutNotify(true);
  log.clear();
  // Works even though allowSwitchOff is false: the rule stops a single toggle from being switched
  // off, not this call. The listener still hears it.
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(log, (std::vector<std::string>{"T1 off (on: 0)"}));
}

// The newcomer wins over the toggle that was on. It counts as on when T0 reports, and leaves no
// entry because it has no logging listener.
TEST_F(ToggleGroupTest, AToggleJoiningOnTurnsTheOthersOff) {
  auto* late = Box("Late", 300, 300, 50, 50)->AddComponent<engine::Toggle>();
  late->SetIsOn(true);
  late->SetGroup(group);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"T0 off (on: 1)"}));
}

TEST_F(ControlsTest, SliderClampsAndFollowsThePointer) {
  Node* n = Box("Slider", 100, 100, 200, 20);
  auto* slider = n->AddComponent<engine::Slider>();
  Node* fill = Box("Fill", 100, 100, 0, 20, n);
  slider->fillRect = fill;
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

  slider->SetValue(2.f);  // clamped to the maximum
  slider->SetValue(1.f);  // no change
  EXPECT_EQ(heard, (std::vector<float>{1.f}));
  EXPECT_EQ(fill->anchorMax().x, 1.f);

  // The track runs from x = 100 to 300, so 150 gives 50 / 200 = 0.25 and 250 gives 0.75. All three
  // events are handled in one frame, yet each new value is reported.
  Down(150, 110);  // a quarter along
  Move(250, 110);  // dragged to three quarters
  Up(250, 110);
  Frame();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(heard[1], 0.25f);
  EXPECT_FLOAT_EQ(heard[2], 0.75f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.75f);

  slider->SetRange(0.f, 10.f);
  // Rounds the current 0.75 to 1 and reports it, the fourth value heard. The 3.4 set afterwards
  // becomes 3 in silence.
  slider->SetWholeNumbers(true);
  slider->SetValueWithoutNotify(3.4f);
  EXPECT_EQ(slider->value(), 3.f);
  EXPECT_EQ(heard.size(), 4u);  // only the whole-number rounding of 0.75 reported (to 1)
}

}  // namespace
