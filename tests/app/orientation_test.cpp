// Orientation: the code conversions, the device watcher, the layout routines and the safe area.
#include <gtest/gtest.h>

#include "app/flow/orientation.h"
#include "app/flow/orientation_layout.h"
#include "app/flow/orientation_watcher.h"
#include "engine/ui/canvas.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using app::MyOrientation;
using app::ScreenOrientationTools;
using engine::DeviceOrientation;
using engine::ScreenOrientation;

// Checks how a device turn or a chosen setting becomes a screen orientation, a canvas reference
// size and a table layout. The plain test covers the conversions between codes; the fixture tests
// put a watcher and a layout on one node and replace the game's side with hooks that read and
// write fixture fields. A turn travels from the simulated device through the watcher's poll to the
// layout, which consults the setting and the busy flag before it acts. Tests of turns therefore
// call Start first and then let time pass.
TEST(OrientationTools, ConvertByTheCodes) {
  struct Case {
    int code;
    MyOrientation my;
    ScreenOrientation fromDevice;
  };
  const Case cases[] = {
      {0, MyOrientation::Portrait, ScreenOrientation::Unknown},
      {1, MyOrientation::Portrait, ScreenOrientation::Portrait},
      {2, MyOrientation::Portrait, ScreenOrientation::PortraitUpsideDown},
      {3, MyOrientation::Landscape, ScreenOrientation::LandscapeLeft},
      {4, MyOrientation::Landscape, ScreenOrientation::LandscapeRight},
      {5, MyOrientation::Portrait, ScreenOrientation::Unknown},  // auto rotation / face up
      {6, MyOrientation::Portrait, ScreenOrientation::Unknown},  // face down
  };
  for (const Case& c : cases) {
    // Screen codes end at 5, while device codes go on to 6. Code 5 means different things on the
    // two sides: as a screen code it is auto rotation and gives Portrait, as a device code it is
    // face up and gives Unknown.
    if (c.code <= 5) {
      EXPECT_EQ(ScreenOrientationTools::ScreenOrientationToMyOrientation(ScreenOrientation(c.code)), c.my) << c.code;
    }
    EXPECT_EQ(ScreenOrientationTools::DeviceOrientationToScreenOrientation(DeviceOrientation(c.code)), c.fromDevice)
        << c.code;
  }
  EXPECT_TRUE(ScreenOrientationTools::IsSameLayout(ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight));
  // Unknown counts as portrait here, so going between the two needs no new layout.
  EXPECT_TRUE(ScreenOrientationTools::IsSameLayout(ScreenOrientation::Portrait, ScreenOrientation::Unknown));
  EXPECT_FALSE(ScreenOrientationTools::IsSameLayout(ScreenOrientation::Portrait, ScreenOrientation::LandscapeRight));
  EXPECT_EQ(app::MyOrientationFromInt(2), MyOrientation::Auto);
  // A number outside the enum falls back to Portrait.
  EXPECT_EQ(app::MyOrientationFromInt(9), MyOrientation::Portrait);
}

// Wires the watcher and the layout as the game would, but with counters in place of the table and
// the ads. A test can change setting or busy at any moment, because the hooks read the fields on
// each call.
class OrientationTest : public UiTest {
 protected:
  OrientationTest() {
    engine::Node* director = scene.CreateNode("GameManager");
    watcher = director->AddComponent<app::DeviceOrientationChange>();
    layout = director->AddComponent<app::OrientationLayout>();
    layout->canvasList = roots.canvasScalers;
    layout->panelTrans = roots.mainPanel;
    app::OrientationHooks& h = layout->hooks;
    h.orientationSetting = [this] { return setting; };
    h.isBoardBusy = [this] { return busy; };
    h.changeLandscapeLayout = [this] { ++landscapeLayouts; };
    h.changePortraitLayout = [this] { ++portraitLayouts; };
    h.setAdOrientation = [this](bool landscape) { adLandscape = landscape; };
    h.setGameTableSize = [this](MyOrientation o, const engine::RectOffset&) {
      ++tableSizes;
      tableOrientation = o;
    };
    layout->Watch(*watcher);
    // These listeners count what the watcher reports, whether or not the layout acts on it. That
    // lets a test tell an ignored turn from an unnoticed one.
    watcher->OnOrientationChange.AddListener([this] { ++orientationEvents; });
    watcher->OnResolutionChange.AddListener([this] { ++resolutionEvents; });
  }
  // The choice must be set before InitOrientation, which takes no argument and gets it through the
  // orientationSetting hook.
  void Start(MyOrientation chosen) {
    setting = chosen;
    layout->InitOrientation();
    Frame();  // the watcher starts
  }
  void Turn(DeviceOrientation o) {
    engine::Screen::Instance().SetDeviceOrientation(o);
    // The watcher looks at the device only once per CheckDelay. One full delay plus two spare
    // frames makes sure that a poll falls inside the run.
    Run(app::DeviceOrientationChange::CheckDelay + 2 * FRAME);
  }
  ScreenOrientation ScreenCode() const { return engine::Screen::Instance().orientation(); }
  engine::Vec2 Reference() const { return roots.canvasScalers.front()->referenceResolution; }
  int Relayouts() const { return landscapeLayouts + portraitLayouts; }

  app::DeviceOrientationChange* watcher = nullptr;
  app::OrientationLayout* layout = nullptr;
  MyOrientation setting = MyOrientation::Portrait;
  bool busy = false;
  int landscapeLayouts = 0, portraitLayouts = 0, tableSizes = 0, orientationEvents = 0, resolutionEvents = 0;
  bool adLandscape = false;
  // Starts as Auto, so a later Landscape can only have come from the table size hook.
  MyOrientation tableOrientation = MyOrientation::Auto;
};

TEST_F(OrientationTest, StartUpInLandscapeTurnsTheScreenAndSwapsTheReference) {
  Start(MyOrientation::Landscape);
  EXPECT_EQ(ScreenCode(), ScreenOrientation::LandscapeLeft);
  EXPECT_GT(engine::Screen::Instance().width(), engine::Screen::Instance().height());
  EXPECT_EQ(Reference(), engine::Vec2(1280.f, 720.f));
  for (auto& s : roots.canvasScalers) EXPECT_EQ(s->referenceResolution, Reference());
  EXPECT_EQ(tableSizes, 1);
  EXPECT_EQ(tableOrientation, MyOrientation::Landscape);
  EXPECT_EQ(Relayouts(), 0);  // start-up lays out the table itself
}

TEST_F(OrientationTest, AutoAtStartUpFollowsTheScreen) {
  Start(MyOrientation::Auto);
  // Auto is resolved to a concrete layout; currentOrientation does not stay Auto.
  EXPECT_EQ(layout->currentOrientation, MyOrientation::Portrait);
  EXPECT_EQ(ScreenCode(), ScreenOrientation::Portrait);
}

TEST_F(OrientationTest, ChosenPortraitIgnoresLandscapeButTurnsUpsideDown) {
  Start(MyOrientation::Portrait);
  Turn(DeviceOrientation::LandscapeLeft);
  // The watcher did report the turn; it is the layout that refuses it, because the player chose
  // portrait.
  EXPECT_EQ(orientationEvents, 1);
  EXPECT_EQ(ScreenCode(), ScreenOrientation::Portrait);
  Turn(DeviceOrientation::PortraitUpsideDown);
  // Upside down shares the portrait layout, so the screen turns but the table is not laid out
  // again.
  EXPECT_EQ(ScreenCode(), ScreenOrientation::PortraitUpsideDown);
  EXPECT_EQ(Relayouts(), 0);
}

TEST_F(OrientationTest, AutoTurnsBetweenLandscapesWithoutRelayoutAndToPortraitWithOne) {
  Start(MyOrientation::Landscape);
  // Start has already put the screen in LandscapeLeft, so the switch to Auto begins from a
  // landscape layout. The first turn below then matches the screen, and the second only flips it.
  setting = MyOrientation::Auto;
  Turn(DeviceOrientation::LandscapeLeft);
  Turn(DeviceOrientation::LandscapeRight);
  EXPECT_EQ(ScreenCode(), ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Relayouts(), 0);

  Turn(DeviceOrientation::Portrait);
  EXPECT_EQ(ScreenCode(), ScreenOrientation::Portrait);
  EXPECT_EQ(portraitLayouts, 1);
  EXPECT_EQ(layout->currentOrientation, MyOrientation::Portrait);
  EXPECT_FALSE(ui->isLandscape);
  EXPECT_FALSE(adLandscape);
  EXPECT_EQ(Reference(), engine::Vec2(720.f, 1280.f));
  EXPECT_EQ(tableSizes, 1);  // the table is sized at start-up only
}

TEST_F(OrientationTest, LyingFlatKeepsTheLayoutAndTheLastOrientation) {
  Start(MyOrientation::Auto);
  for (DeviceOrientation flat : {DeviceOrientation::FaceUp, DeviceOrientation::FaceDown, DeviceOrientation::Unknown}) {
    Turn(flat);
  }
  EXPECT_EQ(orientationEvents, 0);
  // The orientation is a static member that keeps the last upright position; the three flat
  // readings neither overwrite it nor raise an event.
  EXPECT_EQ(app::DeviceOrientationChange::orientation, DeviceOrientation::Portrait);
  EXPECT_EQ(ScreenCode(), ScreenOrientation::Portrait);
}

TEST_F(OrientationTest, ChoosingAutoChangesNothingUntilTheDeviceTurns) {
  Start(MyOrientation::Portrait);
  setting = MyOrientation::Auto;
  // Choosing Auto gives no direction by itself, so the screen waits for the next real turn before
  // anything moves.
  layout->ApplyOrientationSetting(MyOrientation::Auto);
  Run(0.5);
  EXPECT_EQ(ScreenCode(), ScreenOrientation::Portrait);
  EXPECT_EQ(Relayouts(), 0);
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(landscapeLayouts, 1);
  EXPECT_TRUE(ui->isLandscape);
  EXPECT_TRUE(adLandscape);
}

TEST_F(OrientationTest, ChoosingLandscapeRelaysOutAtTheNextFixedStep) {
  Start(MyOrientation::Portrait);
  layout->ApplyOrientationSetting(MyOrientation::Landscape);
  // The screen code, currentOrientation and the ad direction change within the call, while the
  // table's layout comes later.
  EXPECT_EQ(ScreenCode(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(layout->currentOrientation, MyOrientation::Landscape);
  EXPECT_TRUE(adLandscape);
  EXPECT_EQ(landscapeLayouts, 0);  // waits for the fixed step
  // A full fixed step plus one frame guarantees that at least one fixed step runs.
  Run(engine::Clock::FIXED_STEP_SECONDS + FRAME);
  EXPECT_EQ(landscapeLayouts, 1);
  EXPECT_EQ(Reference(), engine::Vec2(1280.f, 720.f));
}

TEST_F(OrientationTest, ATurnWhileTheBoardIsBusyIsAppliedOnceItRests) {
  Start(MyOrientation::Auto);
  busy = true;
  Turn(DeviceOrientation::LandscapeLeft);
  Run(0.5);
  EXPECT_EQ(ScreenCode(), ScreenOrientation::Portrait) << "not while the board is busy";
  EXPECT_EQ(Relayouts(), 0);
  busy = false;
  // The device does not move again here, so the layout has to remember the turn it held back and
  // apply it by itself.
  Run(0.5);
  EXPECT_EQ(ScreenCode(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Relayouts(), 1);
  // and the turn back, also made while busy, is not lost either
  busy = true;
  Turn(DeviceOrientation::Portrait);
  Run(0.5);
  busy = false;
  Run(0.5);
  EXPECT_EQ(ScreenCode(), ScreenOrientation::Portrait);
  // One relayout for each of the two delayed turns: neither was dropped or applied twice.
  EXPECT_EQ(Relayouts(), 2);
}

TEST_F(OrientationTest, TheWatcherReportsResolutionChangesAndStaysQuietWhileLocked) {
  Start(MyOrientation::Portrait);
  engine::Screen::Instance().SetSize(800, 1400);
  Run(app::DeviceOrientationChange::CheckDelay + 2 * FRAME);
  // The new size lasts over the whole run but is reported once.
  EXPECT_EQ(resolutionEvents, 1);
  EXPECT_EQ(watcher->resolution, engine::Vec2(800.f, 1400.f));

  watcher->lockOrientation = true;
  engine::Screen::Instance().SetSize(900, 1500);
  Turn(DeviceOrientation::LandscapeLeft);
  // While locked, neither the second size nor the turn is reported, so the counts stay at 1 and 0.
  EXPECT_EQ(resolutionEvents, 1);
  EXPECT_EQ(orientationEvents, 0);
}

TEST_F(OrientationTest, TheWatcherPollsEveryCheckDelay) {
  Start(MyOrientation::Portrait);
  Run(0.2);
  engine::Screen::Instance().SetDeviceOrientation(DeviceOrientation::PortraitUpsideDown);
  Frame();
  // Captured one frame after the turn, so the later check can tell a poll from an immediate
  // reaction.
  const int before = orientationEvents;
  Run(app::DeviceOrientationChange::CheckDelay + 2 * FRAME);
  EXPECT_EQ(before, 0);  // noticed at a poll, not in the next frame
  EXPECT_EQ(orientationEvents, 1);
}

TEST_F(OrientationTest, SafeAreaOffsetsAreFiftyOnTheShortSidesOfAShiftedPhone) {
  struct Case {
    app::DevicePlatform platform;
    bool shifted;
    MyOrientation orientation;
    engine::RectOffset expected;  // left, right, top, bottom
  };
  const Case cases[] = {
      {app::DevicePlatform::IPhone, true, MyOrientation::Portrait, {0, 0, 50, 50}},
      {app::DevicePlatform::IPhone, true, MyOrientation::Landscape, {50, 50, 0, 0}},
      {app::DevicePlatform::IPhone, false, MyOrientation::Portrait, {0, 0, 0, 0}},
      {app::DevicePlatform::Android, true, MyOrientation::Landscape, {0, 0, 0, 0}},
      {app::DevicePlatform::Desktop, true, MyOrientation::Portrait, {0, 0, 50, 50}},
  };
  for (const Case& c : cases) {
    engine::Screen& screen = engine::Screen::Instance();
    if (c.shifted) {
      // Cuts 60 from each end of the height: with a height of 1280 the area runs from 60 to 1220.
      // The expected offset is still 50, so it is a fixed amount and not the measured inset.
      screen.SetSafeArea({0.f, 60.f, float(screen.width()), float(screen.height()) - 120.f});
    } else {
      screen.ClearSafeArea();
    }
    layout->platform = c.platform;
    // The platform and the orientation are set directly and Start is not called, so each case
    // tests the offset calculation alone.
    layout->currentOrientation = c.orientation;
    const engine::RectOffset o = layout->GetSafeAreaOffsets();
    EXPECT_EQ(o.left, c.expected.left);
    EXPECT_EQ(o.right, c.expected.right);
    EXPECT_EQ(o.top, c.expected.top);
    EXPECT_EQ(o.bottom, c.expected.bottom);
    layout->ApplySafeArea(false);
    EXPECT_EQ(roots.mainPanel->offsetMin(), engine::Vec2(o.left, o.bottom));
    // The upper corner moves inwards with negative values: offsets of {0, 0, 50, 50} give a
    // minimum of (0, 50) and a maximum of (0, -50).
    EXPECT_EQ(roots.mainPanel->offsetMax(), engine::Vec2(-o.right, -o.top));
  }
  // With false as its argument, ApplySafeArea moves only the panel and leaves the table size hook
  // uncalled in all five cases.
  EXPECT_EQ(tableSizes, 0);
}

}  // namespace
}  // namespace uitest
