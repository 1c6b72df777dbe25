// Motion under a full-screen cover keeps no window awake: the renderer tells which nodes the
// last frame hid, endless tweens and looping clips on them wait, and finite ones only ask for a
// frame at their end, so their completions still come on time.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/clip.h"
#include "engine/tween/tween.h"
#include "render_fixture.h"

using engine::Color;
using engine::Node;

namespace {

// The set `hidden` plays the renderer's part: the scene asks the predicate about a node, and the
// predicate looks the node up in the set at that moment. A test can therefore cover or uncover a
// node between two calls just by changing the set.
class HiddenMotionTest : public ::testing::Test {
 protected:
  HiddenMotionTest() {
    scene.SetHiddenTest([this](const Node& n) { return hidden.contains(&n); });
  }
  float ScaleOf(const Node* n) const { return n->localScale().x; }

  engine::Scene scene;
  Node* icon = scene.CreateNode("Icon");
  Node* bar = scene.CreateNode("Bar");
  // Built from `icon`, so it must stay declared after it: members are initialized in the order
  // they are declared.
  std::set<const Node*> hidden{icon};
};

TEST_F(HiddenMotionTest, AnEndlessPulseUnderACoverWaitsAndAsksForNoFrame) {
  engine::Tween::Scale(icon, 1.2f, 0.5).SetLoops(-1, engine::LoopType::Yoyo);
  scene.Step(0.1);
  // An endless tween has no end at which a frame would be due, so while it is hidden the answer is
  // infinity, not a long wait.
  EXPECT_EQ(scene.NextDueIn(), INFINITY);
  // Half of one 0.5 s leg, enough to move a visible node well away from 1.
  scene.Step(0.25);
  EXPECT_FLOAT_EQ(ScaleOf(icon), 1.f) << "moved while hidden";

  hidden.clear();  // uncovered: it pulses from where it waited
  EXPECT_EQ(scene.NextDueIn(), 0);
  scene.Step(0.25);
  EXPECT_GT(ScaleOf(icon), 1.f);
}

// The numbers add up to exact ends: the first step uses up the 0.1 s delay, which leaves the 0.4 s
// of the tween as the time until the next frame. One step of 0.4 then lands on the end, where both
// the final scale and the completion are due.
TEST_F(HiddenMotionTest, AFiniteTweenUnderACoverIsDueAtItsEndAndCompletesOnTime) {
  int done = 0;
  engine::Tween::Scale(icon, 2.f, 0.4).SetDelay(0.1).OnComplete([&] { ++done; });
  scene.Step(0.1);  // its delay
  EXPECT_NEAR(scene.NextDueIn(), 0.4, 1e-6);
  scene.Step(0.4);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(ScaleOf(icon), 2.f);
}

// Each case loops forever, so it would answer infinity if it were taken for hidden. 0 asks for the
// very next frame. One shown node is enough to keep a sequence going, and so is a callback, even
// when the only node moved is hidden. A plain value has no node that could be hidden.
TEST_F(HiddenMotionTest, WhatMayShowKeepsFramesComing) {
  struct Case {
    const char* what;
    std::function<void()> start;
  };
  engine::Scene* s = &scene;
  const Case cases[] = {
      {"a tween on a node that shows", [&] { engine::Tween::Scale(bar, 2.f, 1.0).SetLoops(-1); }},
      {"a sequence moving a hidden and a shown node",
       [&] {
         engine::Sequence::New(*s).Append(engine::Tween::Scale(icon, 2.f, 1.0)).Join(engine::Tween::Scale(bar, 2.f, 1.0)).SetLoops(-1);
       }},
      {"a hidden sequence with a callback",
       [&] { engine::Sequence::New(*s).Append(engine::Tween::Scale(icon, 2.f, 1.0)).AppendCallback([] {}).SetLoops(-1); }},
      {"a plain value", [&] { engine::Tween::Value(*s, 0.f, 1.f, 1.0, [](float) {}).SetLoops(-1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An endless tween left from the case before would keep the answer at 0 and let this case pass
    // for the wrong reason.
    scene.tweens().KillAll();
    c.start();
    scene.Step(0.1);
    EXPECT_EQ(scene.NextDueIn(), 0);
  }
}

TEST_F(HiddenMotionTest, ALoopingClipUnderACoverWaitsAndAClipThatEndsIsDueAtItsEnd) {
  auto* anim = icon->AddComponent<engine::Animation>();
  engine::AnimationClip loop("Loop", engine::WrapMode::Loop);
  loop.Scale("", {{0.f, {1, 1, 1}}, {1.f, {2, 2, 1}}});
  anim->AddClip(loop);
  engine::AnimationClip once("Once");
  once.Scale("", {{0.f, {1, 1, 1}}, {1.f, {3, 3, 1}}});
  anim->AddClip(once);
  std::vector<std::string> ends;
  anim->SetEndCallback([&](const std::string& name) { ends.push_back(name); });

  anim->Play("Loop");
  scene.Step(0.1);
  // The looping clip stays at time 0 through both steps, although 0.6 s went by.
  scene.Step(0.5);
  EXPECT_EQ(scene.NextDueIn(), INFINITY);
  EXPECT_FLOAT_EQ(anim->time(), 0.f);

  anim->Play("Once");
  scene.Step(0.25);
  // The clip lasts 1 s and 0.25 s of it has passed, which leaves 0.75.
  EXPECT_NEAR(scene.NextDueIn(), 0.75, 1e-6);
  scene.Step(0.75);
  // Only the finite clip reports an end; replacing the looping one by another Play does not count
  // as one.
  EXPECT_EQ(ends, std::vector<std::string>{"Once"});
}

// What the renderer reports hidden, on a table under a full-screen page.
class RendererHiddenTest : public rendertest::RenderFixture {};

TEST_F(RendererHiddenTest, UnderTheCoverIsHiddenButNotWhatHoldsItShowsOverItOrIsOff) {
  Node* table = Box("Table", 0, 0, W, H);
  Node* icon = Box("Icon", 10, 10, 20, 20, table);
  ImageBox("IconPicture", 0, 0, 20, 20, Color(1, 0, 0), icon);
  Node* front = scene.CreateNode("Front");
  front->AddComponent<engine::Canvas>()->sortingOrder = 5;
  Node* page = Box("Page", 0, 0, W, H, front);
  ImageBox("Backdrop", 0, 0, W, H, Color(0, 0, 1), page);
  Node* button = Box("Button", 50, 50, 40, 20, page);
  ImageBox("ButtonPicture", 0, 0, 40, 20, Color(0, 1, 0), button);
  Node* top = scene.CreateNode("Top");
  top->AddComponent<engine::Canvas>()->sortingOrder = 9;
  Node* toast = Box("Toast", 0, 0, 40, 20, top);
  Node* off = Box("Off", 0, 0, 10, 10, front);
  off->SetActive(false);

  Draw();
  struct Case {
    const Node* node;
    bool hidden;
  };
  // The canvas node is hidden because all it holds lies under the backdrop, while Front counts as
  // shown because its page shows. Toast is on a canvas sorted above the page (9 over 5). Off
  // belongs to the shown canvas but is inactive, and that alone makes it hidden.
  for (const Case& c : {Case{icon, true}, Case{table, true}, Case{canvasNode, true}, Case{page, false},
                        Case{front, false}, Case{button, false}, Case{toast, false}, Case{off, true}}) {
    EXPECT_EQ(renderer->Hidden(*c.node), c.hidden) << c.node->name();
  }

  page->SetActive(false);  // the page goes: the table shows
  Draw();
  EXPECT_FALSE(renderer->Hidden(*icon));
}

}  // namespace
