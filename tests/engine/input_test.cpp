/*
 * Feeds scripted pointer and back key input to the event system and checks which node hears what,
 * and in what order. Recorder writes its callbacks into one log shared with the fixture, and the
 * gesture tests compare that log with an expected list once a Frame has run. The recorder sits on
 * the table while presses land on the card, so the log also shows events bubbling from the node
 * that was hit to the parent that handles them. The other tests cover raycast order, clipping, a
 * list that takes a drag away from a button, and claims on the back key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using engine::Node;
using engine::PointerEventData;

namespace {

// Writes every event it gets into a shared log as "<what> <node>" (drags with their delta).
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(PointerEventData& e) override { Say("down", e); }
  void OnPointerUp(PointerEventData&) override { log_.push_back("up " + node().name()); }
  void OnPointerClick(PointerEventData&) override { log_.push_back("click " + node().name()); }
  void OnBeginDrag(PointerEventData&) override { log_.push_back("begin " + node().name()); }
  void OnDrag(PointerEventData& e) override {
    // The casts drop any fraction, so expected lists should use whole pixel distances.
    log_.push_back("drag " + node().name() + " " + std::to_string(int(e.delta.x)) + "," +
                   std::to_string(int(e.delta.y)));
  }
  void OnEndDrag(PointerEventData&) override { log_.push_back("end " + node().name()); }

 private:
  void Say(const char* what, PointerEventData& e) {
    // This is the node the press hit, which can differ from the one handling it. Without a hit the
    // " on ..." part is left out.
    Node* hit = e.pointerPressRaycast.Get();
    log_.push_back(std::string(what) + " " + node().name() + (hit ? " on " + hit->name() : ""));
  }
  // Held by reference: the log must outlive every callback the recorder can still get.
  std::vector<std::string>& log_;
};

class InputTest : public uitest::UiFixture {
 protected:
  InputTest() {
    table = Box("Table", 0, 0, 400, 400);
    table->AddComponent<Recorder>(log);
    card = Box("Card", 40, 40, 100, 150, table);  // no handler of its own: events bubble
  }
  std::vector<std::string> log;
  Node* table;
  Node* card;
};

// With the threshold at 16, a move from 50 to 65 is 15 px and stays a tap, while 66 is exactly 16
// and begins the drag. The deltas count from the last position, not from the press: after a move
// to 60, the move to 66 drags by 6. A release far from the press is handled like a move to that
// point, so it begins and drags before the up. Click is missing from every gesture that dragged.
TEST_F(InputTest, GesturesFollowThresholdAndOrderRules) {
  // Screen dpi 160: the drag threshold is 16 px.
  struct Event {
    char kind;  // d(own), m(ove), u(p)
    float x, y;
  };
  const struct {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> expected;
  } cases[] = {
      {"tap", {{'d', 50, 50}, {'u', 52, 50}}, {"down Table on Card", "up Table", "click Table"}},
      {"wobble under the threshold is still a tap",
       {{'d', 50, 50}, {'m', 65, 50}, {'m', 50, 50}, {'u', 50, 50}},
       {"down Table on Card", "up Table", "click Table"}},
      {"drag: begins at the threshold, release before drag end",
       {{'d', 50, 50}, {'m', 60, 50}, {'m', 66, 50}, {'m', 70, 55}, {'u', 70, 55}},
       {"down Table on Card", "begin Table", "drag Table 6,0", "drag Table 4,5", "up Table", "end Table"}},
      {"release away from the last move drags there first",
       {{'d', 50, 50}, {'u', 150, 50}},
       {"down Table on Card", "begin Table", "drag Table 100,0", "up Table", "end Table"}},
      {"press on nothing reaches nobody", {{'d', 350, 700}, {'u', 350, 700}}, {}},
      {"a lost release ends the old gesture first",
       {{'d', 50, 50}, {'d', 50, 50}, {'u', 50, 50}},
       {"down Table on Card", "up Table", "click Table", "down Table on Card", "up Table", "click Table"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the events of the case before must go first.
    log.clear();
    for (const Event& e : c.events) {
      if (e.kind == 'd') Down(e.x, e.y);
      if (e.kind == 'm') Move(e.x, e.y);
      if (e.kind == 'u') Up(e.x, e.y);
    }
    // One Frame after the whole gesture is enough, and moves are not merged: the drag case expects
    // two separate drags.
    Frame();
    EXPECT_EQ(log, c.expected);
  }
}

// 401 / 10 is 40.1 and rounds up to 41, while 440 / 10 is exactly 44 and stays. A threshold that
// was set replaces the one derived from the dpi.
TEST_F(InputTest, DragThresholdIsCeilOfDpiOverTenUnlessSet) {
  engine::Screen::Instance().SetDpi(401.f);
  EXPECT_EQ(events.dragThreshold(), 41);
  engine::Screen::Instance().SetDpi(440.f);
  EXPECT_EQ(events.dragThreshold(), 44);
  events.SetDragThreshold(5);
  EXPECT_EQ(events.dragThreshold(), 5);
  Down(50, 50);
  // 4 px, one short of the threshold of 5. The next move reaches it, and its drag reports only the
  // last pixel.
  Move(54, 50);
  Move(55, 50);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"down Table on Card", "begin Table", "drag Table 1,0"}));
}

// Each step takes the current winner out of the running and expects the next one below it. The
// ways out differ: the raycastTarget flag, an inactive node and a disabled image each end the hits
// on a node.
TEST_F(InputTest, HitsGoToTheTopmostHittableObject) {
  Node* over = Box("Over", 100, 100, 100, 100, table);  // a later sibling, drawn above the card
  Node* child = Box("Child", 130, 130, 20, 20, card);   // a child, drawn above its parent
  Node* low = scene.CreateNode("LowCanvas");            // made last but sorted below
  low->AddComponent<engine::Canvas>()->sortingOrder = -1;
  Node* high = scene.CreateNode("HighCanvas");
  high->AddComponent<engine::Canvas>()->sortingOrder = 5;
  Box("Popup", 300, 300, 50, 50, high);
  Box("Under", 0, 0, 400, 800, low);
  Frame();

  // The point lies inside Over, Child, Card, Table and Under at once. The card spans x from 40 to
  // 140, so it is hit right on its edge.
  const engine::Vec2 p{140, 140};
  EXPECT_EQ(events.Raycast(p), over);
  over->GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_EQ(events.Raycast(p), child);
  child->SetActive(false);
  EXPECT_EQ(events.Raycast(p), card);
  card->GetComponent<engine::Image>()->SetEnabled(false);
  EXPECT_EQ(events.Raycast(p), table);
  EXPECT_EQ(events.Raycast({320, 320})->name(), "Popup");
  EXPECT_EQ(events.Raycast({390, 790})->name(), "Under");
  // With the table off, nothing on the main canvas covers the point and the ray falls through to
  // the canvas sorted at -1.
  table->SetActive(false);
  EXPECT_EQ(events.Raycast(p)->name(), "Under");
}

// The viewport covers y 500 to 600 and the item 450 to 550. At 520 both contain the point; at 470
// only the item does, in the part that is clipped away, so nothing is hit.
TEST_F(InputTest, ClippedChildrenTakeNoHitsOutsideTheirClip) {
  Node* viewport = Box("Viewport", 0, 500, 200, 100);
  viewport->AddComponent<engine::RectMask2D>();
  Node* item = Box("Item", 0, 450, 200, 100, viewport);  // its lower half hangs below the view
  EXPECT_EQ(events.Raycast({10, 520}), item);
  EXPECT_EQ(events.Raycast({10, 470}), nullptr);
}

TEST_F(InputTest, ADragTakenByAListReleasesTheButtonWithoutAClick) {
  Node* view = Box("List", 0, 400, 400, 400);
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  Node* content = Box("Content", 0, 0, 400, 1000, view, false);
  scroll->content = content;
  Node* item = Box("Item", 0, 700, 400, 100, content);
  int clicks = 0;
  auto* button = item->AddComponent<engine::Button>();
  button->onClick.AddListener([&] { ++clicks; });

  // A plain tap first proves that the button does click, so the unchanged count at the end means
  // something.
  Tap(10, 750);
  EXPECT_EQ(clicks, 1);
  Down(10, 750);
  Frame();
  EXPECT_TRUE(button->isPressed());
  // 50 px is well past the drag threshold, so the gesture becomes the list's.
  Move(10, 700);
  Frame();
  EXPECT_FALSE(button->isPressed());  // the list took the drag and released the button
  Up(10, 700);
  Frame();
  EXPECT_EQ(clicks, 1);
}

// One press reaches the topmost claimant only: levels first, then the latest push.
TEST_F(InputTest, ThePressGoesToTheTopClaimantByLevelThenByPushOrder) {
  using Level = engine::EventSystem::BackKeyLevel;
  struct Push {
    Level level;
    const char* name;
  };
  struct Case {
    const char* what;
    std::vector<Push> pushes;
    std::vector<std::string> heard;  // one press per claim, each releasing the one that heard it
  };
  const std::vector<Case> cases = {
      {"within a level the latest is on top",
       {{Level::Dialog, "a"}, {Level::Dialog, "b"}, {Level::Dialog, "c"}},
       {"c", "b", "a"}},
      {"a higher level stays above a later lower one",
       {{Level::Screen, "ad"}, {Level::Dialog, "quit"}, {Level::View, "home"}, {Level::Fallback, "save"}},
       {"ad", "quit", "home", "save"}},
      {"a later higher level goes above",
       {{Level::Fallback, "save"}, {Level::View, "home"}, {Level::Dialog, "quit"}},
       {"quit", "home", "save"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> heard;
    std::vector<int> ids;
    for (const Push& p : c.pushes) {
      const std::string name = p.name;
      const size_t at = ids.size();
      // The slot is made before the claim because the handler needs the id, which is known only
      // once ClaimBackKey returns. The handler keeps the index by value and reads the slot when it
      // is pressed; a reference to the element would dangle when the vector grows.
      ids.push_back(0);
      ids[at] = events.ClaimBackKey(p.level, [&, name, at] {
        heard.push_back(name);
        events.ReleaseBackKey(ids[at]);  // the claimant closes: the key goes back
      });
    }
    // One press more than there are claims: the last one finds nobody left and must add nothing to
    // `heard`.
    for (size_t i = 0; i <= c.pushes.size(); ++i) {
      events.QueueBackKey();
      Frame();
    }
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(events.BackKeyClaimCount(), 0u);
  }
}

// A press goes to the claimant on top when it arrives, so a claim made by its handler has to wait
// for the next press. The dialog then hears that one instead of the base, because its level is
// higher.
TEST_F(InputTest, AClaimantPushedByAPressHearsTheNextOneAndAReleasedOneNothing) {
  using Level = engine::EventSystem::BackKeyLevel;
  std::vector<std::string> heard;
  engine::BackKeyClaim dialog;
  engine::BackKeyClaim base;
  base.Claim(Level::Fallback, [&] {
    heard.push_back("base");
    // Checking held() keeps a second press on the base from claiming the dialog's place again
    // while it is still open.
    if (!dialog.held()) dialog.Claim(Level::Dialog, [&] { heard.push_back("dialog"); dialog.Release(); });
  });
  events.QueueBackKey();
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"base"})) << "the dialog it opened does not close on the same press";
  events.QueueBackKey();
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"base", "dialog"}));

  // Claiming again puts it on top of its level; a released claim hears nothing.
  engine::BackKeyClaim first, second;
  first.Claim(Level::View, [&] { heard.push_back("first"); });
  second.Claim(Level::View, [&] { heard.push_back("second"); });
  // The second Claim on the same object replaces its handler and moves it above `second`, which
  // was pushed later than the first one.
  first.Claim(Level::View, [&] { heard.push_back("first again"); });
  events.QueueBackKey();
  Frame();
  EXPECT_EQ(heard.back(), "first again");
  // The dialog released itself in its handler. With these three gone no claim is left, so the
  // press below reaches nobody.
  first.Release();
  second.Release();
  base.Release();
  heard.clear();
  events.QueueBackKey();
  Frame();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(events.BackKeyClaimCount(), 0u);
}

// The press is logged before the table goes. The later move is long enough to begin a drag, yet
// neither it nor the release may reach the destroyed recorder.
TEST_F(InputTest, AnObjectDestroyedMidGestureGetsNothingMore) {
  Down(50, 50);
  Frame();
  table->Destroy();
  Frame();
  Move(100, 50);
  Up(100, 50);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"down Table on Card"}));
  // The release still ends the gesture itself, even though its target is gone.
  EXPECT_FALSE(events.IsPointerDown());
}

}  // namespace
