// Tweens: eases, completion order, kill, target removal, delays, loops and sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// A Graphic with nothing added, just enough to own a colour that tweens can target.
struct Box : Graphic {};

// Steps a real scene by hand, 0.1 s a frame by default, so durations in these tests convert
// directly to frame counts. The scene must stay declared before the node, whose initializer uses
// it.
class TweenTest : public ::testing::Test {
 protected:
  Scene scene;
  Node* node = scene.CreateNode("n");
  std::vector<std::string> log;
  void Run(int frames, double dt = 0.1) {
    for (int i = 0; i < frames; ++i) scene.Step(dt);
  }
};

// The midpoint values follow from the curves: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, OutQuad is 1 -
// 0.5^2 = 0.75, and InOutQuad at 0.25 is 2 x 0.25^2 = 0.125.
TEST(TweenEase, EndpointsAndShapes) {
  const Ease all[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
                      Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::OutBack};
  for (Ease e : all) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6);
  }
  EXPECT_NEAR(Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
  EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
  EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "overshoots before settling";
  EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
}

// A duration of 0.4 is four frames. After two the eased progress is 0.875, so x is 87.5; the third
// must not complete and the fourth must, exactly once, after which the handle is inactive.
TEST_F(TweenTest, MovesWithItsEaseAndCompletesOnce) {
  int done = 0;
  Tween t = Tween::LocalMove(node, {100, 0, 5}, 0.4).SetEase(Ease::OutCubic).OnComplete([&] { ++done; });
  Run(2);
  EXPECT_NEAR(node->localPosition().x, 100 * Evaluate(Ease::OutCubic, 0.5f), 1e-3);
  Run(1);
  EXPECT_EQ(done, 0);
  Run(1);
  EXPECT_TRUE(Near(node->localPosition(), Vec3{100, 0, 5}));
  EXPECT_EQ(done, 1);
  Run(3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t.IsActive());
}

// Both tweens write x in the same frames. The one created later writes last, so x ends at -10 and
// not at 10.
TEST_F(TweenTest, LaterTweenWinsAndEachCompletesInCreationOrder) {
  node->SetLocalPosition({0, 0, 0});
  Tween::LocalMove(node, {10, 0, 0}, 0.2).OnComplete([&] { log.push_back("first"); });
  Tween::LocalMoveX(node, -10, 0.2).OnComplete([&] { log.push_back("second"); });
  Run(4);
  EXPECT_FLOAT_EQ(node->localPosition().x, -10);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, KillByTargetAndTargetRemovalFireNothing) {
  Node* other = scene.CreateNode("other");
  auto* box = node->AddComponent<Box>();
  int fired = 0;
  Tween::LocalMove(node, {1, 0, 0}, 0.3).OnComplete([&] { ++fired; });
  Tween::ColorTo(box, Color{1, 0, 0, 1}, 0.3).OnComplete([&] { ++fired; });
  Tween::Scale(other, 2.f, 0.3).OnComplete([&] { ++fired; });
  Run(1);
  // Killing by node also reaches tweens on its components, here the box's colour. The tween on the
  // other node is not counted and ends only when that node is destroyed.
  EXPECT_EQ(Tween::Kill(node), 2) << "the node's own and its graphic's tweens";
  other->Destroy();
  Run(5);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(scene.tweens().Count(), 0u);

  // Kill with complete jumps to the end and reports.
  Tween t = Tween::AnchorPos(node, {5, 6}, 1.0).OnComplete([&] { ++fired; });
  // Takes effect at once, with no frame in between: the end value is set and the callback has run
  // by the time the call returns.
  t.Kill(true);
  EXPECT_EQ(node->anchoredPosition(), (Vec2{5, 6}));
  EXPECT_EQ(fired, 1);
}

// The second frame uses up the delay and captures 50 as the start, so the half-way value is 50 +
// (100 - 50) / 2 = 75. A start value read at creation would ignore the move made during the wait.
TEST_F(TweenTest, DelayReadsTheStartValueWhenItStarts) {
  Tween::LocalMoveX(node, 100, 0.2).SetDelay(0.2).SetEase(Ease::Linear);
  scene.Step(0.1);
  node->SetLocalX(50);  // moved while the tween waits
  Run(1);
  EXPECT_FLOAT_EQ(node->localPosition().x, 50) << "the delay is over: starts here, from here";
  Run(1);
  EXPECT_FLOAT_EQ(node->localPosition().x, 75);
  Run(1);
  EXPECT_FLOAT_EQ(node->localPosition().x, 100);
}

// At 0.2 s the first loop ends. Restart already shows the start of the second loop there, which is
// 0, while Yoyo shows the turning point, 10, and finishes back at 0. The fifth frame checks that
// the final value holds. Completion is reported once for the whole tween, not per loop.
TEST_F(TweenTest, LoopsRestartYoyoAndForever) {
  struct Case {
    LoopType type;
    std::vector<float> xs;  // after each frame of 0.1 s, duration 0.2, 2 loops
  };
  const Case cases[] = {
      {LoopType::Restart, {5, 0, 5, 10, 10}},
      {LoopType::Yoyo, {5, 10, 5, 0, 0}},
  };
  for (const Case& c : cases) {
    node->SetLocalPosition({0, 0, 0});
    int done = 0;
    Tween::LocalMoveX(node, 10, 0.2).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++done; });
    for (float want : c.xs) {
      scene.Step(0.1);
      EXPECT_NEAR(node->localPosition().x, want, 1e-3);
    }
    EXPECT_EQ(done, 1);
  }

  auto* box = node->AddComponent<Box>();
  int done = 0;
  // A loop count of -1 never completes: 100 frames are 10 s, more than seven passes, and the scene
  // still reports work due.
  Tween blink = Tween::ColorTo(box, Color{1, 1, 1, 0}, 1.3).SetLoops(-1).OnComplete([&] { ++done; });
  Run(100);
  EXPECT_TRUE(blink.IsPlaying());
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(scene.IsAnythingDue());
}

// The joined move starts together with the first one and lasts longer, so the interval begins at
// 0.4 and the callback falls at 0.6. Callbacks of the inner tweens still fire at their own times,
// and the sequence's own completion comes after its last callback in the same frame.
TEST_F(TweenTest, SequenceAppendJoinIntervalCallback) {
  Node* b = scene.CreateNode("b");
  Sequence seq = Sequence::New(scene);
  seq.Append(Tween::LocalMoveX(node, 10, 0.2).SetEase(Ease::Linear).OnComplete([&] { log.push_back("move a"); }))
      .Join(Tween::LocalMoveX(b, 20, 0.4).SetEase(Ease::Linear).OnComplete([&] { log.push_back("move b"); }))
      .AppendInterval(0.2)
      .AppendCallback([&] { log.push_back("callback"); });
  seq.OnComplete([&] { log.push_back("done"); });
  EXPECT_NEAR(seq.Duration(), 0.6, 1e-9);

  Run(2);
  EXPECT_FLOAT_EQ(node->localPosition().x, 10);
  EXPECT_FLOAT_EQ(b->localPosition().x, 10) << "joined: runs alongside";
  EXPECT_EQ(log, (std::vector<std::string>{"move a"}));
  Run(2);
  EXPECT_EQ(log, (std::vector<std::string>{"move a", "move b"}));
  Run(2);
  EXPECT_EQ(log, (std::vector<std::string>{"move a", "move b", "callback", "done"}));
  EXPECT_EQ(scene.tweens().Count(), 0u);
}

// The callback destroys the node that an earlier step of the same sequence moved. Eight frames run
// past the 0.6 s end, so a second firing would show up in the log. Only the fixture's node is left
// as a root.
TEST_F(TweenTest, SequenceCallbacksAfterTheirTargetIsDestroyed) {
  // A hint overlay: move, wait, then hide and remove itself from a callback.
  Node* overlay = scene.CreateNode("overlay");
  Sequence seq = Sequence::New(scene);
  seq.Append(Tween::LocalMove(overlay, {50, 0, 0}, 0.4))
      .AppendInterval(0.2)
      .AppendCallback([&] {
        overlay->SetActive(false);
        log.push_back("hidden");
        overlay->Destroy();
      });
  Run(8);
  EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
  EXPECT_EQ(scene.roots().size(), 1u);

  // A linked sequence ends silently with its link.
  Node* view = scene.CreateNode("view");
  Sequence linked = Sequence::New(scene);
  linked.AppendInterval(0.5).AppendCallback([&] { log.push_back("late"); });
  // The link, not a target, ties the sequence to the view, since an interval and a callback have
  // no target of their own.
  linked.SetLink(view);
  view->Destroy();
  Run(8);
  EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
}

TEST_F(TweenTest, RewindPauseAndPlay) {
  Tween pulse = Tween::Scale(node, 1.5f, 0.4).SetLoops(-1, LoopType::Yoyo).SetAutoKill(false);
  Run(3);
  EXPECT_GT(node->localScale().x, 1.f);
  // Restores the start value immediately and also pauses, so the scale stays at 1 until Play is
  // called.
  pulse.Rewind();
  EXPECT_FLOAT_EQ(node->localScale().x, 1.f);
  EXPECT_FALSE(pulse.IsPlaying());
  Run(3);
  EXPECT_FLOAT_EQ(node->localScale().x, 1.f) << "stays rewound while paused";
  pulse.Play();
  Run(2);
  EXPECT_GT(node->localScale().x, 1.f);

  // Once done and removed, a tween has nothing to rewind: the target stays where it ended.
  Node* card = scene.CreateNode("card");
  Tween move = Tween::LocalMoveX(card, 50, 0.2);
  Run(3);
  // The move finished and was removed after two frames, so this call has no effect: the card
  // neither jumps back nor moves again.
  move.Restart();
  Run(3);
  EXPECT_FLOAT_EQ(card->localPosition().x, 50);
  EXPECT_FALSE(move.IsPlaying());

  // The component gets a function that builds the tween for its node; with false as the last
  // argument it does not play until told to.
  auto* anim = scene.CreateNode("start")->AddComponent<TweenAnimation>(
      [](Node& n) { return Tween::Scale(&n, 1.2f, 0.5).SetLoops(-1, LoopType::Yoyo); }, false);
  EXPECT_FALSE(anim->IsPlaying());
  anim->Play();
  EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(TweenTest, SizeAndFade) {
  auto* box = node->AddComponent<Box>();
  box->color = Color{0.2f, 0.4f, 0.6f, 1.f};
  Tween::Size(node, {400, 16}, 0.2);
  Tween::Fade(box, 0.f, 0.2);
  Run(3);
  EXPECT_EQ(node->sizeDelta(), (Vec2{400, 16}));
  // Fade changes alpha only, so red, green and blue must come through untouched.
  EXPECT_TRUE(Near(box->color, Color{0.2f, 0.4f, 0.6f, 0.f}));

  Tween none = Tween::LocalMove(nullptr, {1, 1, 1}, 1);  // an empty handle takes every call
  none.SetEase(Ease::Linear).OnComplete([] {}).Kill();
  EXPECT_FALSE(none.IsActive());
}

}  // namespace
}  // namespace engine
