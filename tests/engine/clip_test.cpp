// Clip animation: sampling, end event once per play, rewind, stop, child paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// The smallest component with a colour, for the colour track to act on.
struct Face : Graphic {};

class ClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    card = scene.CreateNode("card");
    back = card->AddChild("Back");
    face = card->AddChild("Face")->AddComponent<Face>();
    anim = card->AddComponent<Animation>();
    AnimationClip flip("AM_Card_Show");
    // An empty path means the animated node itself, other paths name a child. The card narrows to
    // nothing at 0.1 s, just as the back is switched off, and widens again until 0.2 s.
    flip.Scale("", {{0.f, {1, 1, 1}}, {0.1f, {0, 1, 1}}, {0.2f, {1, 1, 1}}})
        .Active("Back", {{0.f, true}, {0.1f, false}})
        .Colour("Face", {{0.f, Color{1, 1, 1, 0}}, {0.2f, Color{1, 1, 1, 1}}});
    anim->AddClip(flip);
    AnimationClip shake("AM_Card_Shake");
    shake.Position("", {{0.f, {0, 0, 0}}, {0.1f, {8, 0, 0}}, {0.2f, {-8, 0, 0}}, {0.3f, {0, 0, 0}}});
    anim->AddClip(shake);
    anim->SetEndCallback([this](const std::string& clip) { ends.push_back(clip); });
  }
  // At the default step the 0.2 s show clip takes four frames and the 0.3 s shake takes six.
  void Run(int frames, double dt = 0.05) {
    for (int i = 0; i < frames; ++i) scene.Step(dt);
  }

  Scene scene;
  // The scene owns the nodes; these pointers are valid only while it lives.
  Node* card = nullptr;
  Node* back = nullptr;
  Face* face = nullptr;
  Animation* anim = nullptr;
  std::vector<std::string> ends;
};

TEST_F(ClipTest, SamplesKeysLinearlyAndSwitchesActivity) {
  ASSERT_TRUE(anim->Play("AM_Card_Show"));
  EXPECT_TRUE(back->activeSelf());
  Run(1);
  // At 0.05 s the scale is halfway from 1 to 0, and the alpha is a quarter of its way through 0.2
  // s.
  EXPECT_NEAR(card->localScale().x, 0.5f, 1e-4);
  EXPECT_NEAR(face->color.a, 0.25f, 1e-4);
  Run(1);
  EXPECT_NEAR(card->localScale().x, 0.f, 1e-4);
  EXPECT_FALSE(back->activeSelf());
  EXPECT_TRUE(anim->IsPlaying("AM_Card_Show"));
}

TEST_F(ClipTest, EndEventOncePerPlay) {
  anim->Play("AM_Card_Show");
  Run(10);
  EXPECT_EQ(ends, (std::vector<std::string>{"AM_Card_Show"}));
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_FLOAT_EQ(card->localScale().x, 1.f) << "ends on its last keys";

  anim->Rewind();  // not playing: nothing to rewind
  anim->Play("AM_Card_Show");
  Run(2);
  // Were this a restart or a second play, the count below could differ: one end comes from the
  // first run and one from this pair.
  anim->Play("AM_Card_Show");  // already playing: goes on, still one end
  Run(10);
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(ClipTest, RewindRestartsAndStopEndsSilently) {
  anim->Play("AM_Card_Shake");
  Run(2);
  EXPECT_NEAR(card->localPosition().x, 8.f, 1e-3);
  anim->Rewind();
  EXPECT_NEAR(card->localPosition().x, 0.f, 1e-3) << "rewind applies time zero at once";
  EXPECT_TRUE(anim->IsPlaying());
  Run(3);
  EXPECT_TRUE(ends.empty()) << "rewound: the end is further away";
  anim->Stop();
  // Half a second, more than the rest of the clip, so an end event would have shown up by now.
  Run(10);
  EXPECT_TRUE(ends.empty());
  EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(ClipTest, SwitchingClipsAndMissingNames) {
  anim->Play("AM_Card_Shake");
  Run(2);
  anim->Play("AM_Card_Show");  // replaces the shake: no end event for it
  Run(10);
  EXPECT_EQ(ends, (std::vector<std::string>{"AM_Card_Show"}));

  Log::Capture capture;
  EXPECT_FALSE(anim->Play("Nope"));
  EXPECT_TRUE(capture.Contains("Nope"));
}

TEST_F(ClipTest, PausedWhileInactiveAndLoopNeverEnds) {
  anim->Play("AM_Card_Shake");
  Run(1);
  card->SetActive(false);
  // A full second passes, but the clip stays at 0.05 s and plays its remaining 0.25 s once the
  // card is active again.
  Run(20);
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_TRUE(ends.empty());
  card->SetActive(true);
  Run(20);
  EXPECT_EQ(ends.size(), 1u);

  auto loop = std::make_shared<AnimationClip>("Pulse", WrapMode::Loop);
  loop->Scale("", {{0.f, {1, 1, 1}}, {0.5f, {2, 2, 1}}});
  anim->AddClip(loop);
  anim->Play("Pulse");
  // Two seconds are four rounds of the 0.5 s loop; the single end event is still the shake's.
  Run(40);
  EXPECT_TRUE(anim->IsPlaying("Pulse"));
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ClipTest, EndCallbackMayPlayAnotherClip) {
  // Replaces the callback from SetUp, so it has to record the names itself. The second clip is
  // started from inside the first one's end event, and that start must not be lost when the
  // callback returns.
  anim->SetEndCallback([this](const std::string& clip) {
    ends.push_back(clip);
    if (clip == "AM_Card_Show") anim->Play("AM_Card_Shake");
  });
  anim->Play("AM_Card_Show");
  Run(30);
  EXPECT_EQ(ends, (std::vector<std::string>{"AM_Card_Show", "AM_Card_Shake"}));
}

}  // namespace
}  // namespace engine
