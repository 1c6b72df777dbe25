// The shared game state: screen and table sizes, MoveToStack and its completion, the bus.
#include "core_fixture.h"

namespace coretest {
namespace {

class ShareDataTest : public CoreFixture {};

TEST_F(ShareDataTest, ReferenceSizeKeepsTheDesignFrameInPortrait) {
  struct Case {
    int w, h, refW, refH;
  };
  for (const Case& c : std::vector<Case>{{1080, 2400, 720, 1600}, {1536, 2048, 960, 1280}, {720, 1280, 720, 1280},
                                         {0, 0, 720, 1280}}) {
    engine::Screen::Instance().SetSize(c.w, c.h);
    ShareData::ResetReferenceScreenSize();
    EXPECT_EQ(ShareData::GetReferenceScreenWidth(), c.refW) << c.w << "x" << c.h;
    EXPECT_EQ(ShareData::GetReferenceScreenHeight(), c.refH) << c.w << "x" << c.h;
  }
  // A landscape screen is measured in the portrait frame.
  engine::Screen::Instance().SetSize(2400, 1080);
  engine::Screen::Instance().SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  ShareData::ResetReferenceScreenSize();
  EXPECT_EQ(ShareData::GetReferenceScreenHeight(), 1600);
  ShareData::SetGameTableSize(ShareData::ORIENTATION_LANDSCAPE, {10, 20, 30, 40});
  EXPECT_EQ(ShareData::GetGameTableWidth(true), 1600 - 10 - 20) << "the long side minus left and right";
  EXPECT_EQ(ShareData::GetGameTableHeight(true), 720 - 30 - 40);
  ShareData::SetGameTableSize(7, {});  // an unknown orientation keeps the size
  EXPECT_EQ(ShareData::GetGameTableWidth(true), 1570);
}

TEST_F(ShareDataTest, OptionsDecideRecordScoreAndAnnouncement) {
  Arrange({{0, {{9, S}}}, {1, {{8, H}}}, {2, {{10, D}}}, {3, {}}, {Spider::FIRST_FOUNDATION, Run13(C)}});
  // an ordinary move without animation completes before returning
  ShareData::MoveToStack(Top(1), St(0), false);
  EXPECT_EQ(Count("Game_Card_Move"), 1);
  EXPECT_EQ(records().Count(), 1u);
  // an undo: scored back, not recorded, re-laid out, not announced
  score().Init(Spider::SCORE_SUIT + 7, 0, 0);
  const std::vector<Card*> suit = St(Spider::FIRST_FOUNDATION)->cards;
  posts.clear();
  ShareData::MoveToStack(suit, St(3), ShareData::OPTION_UNDO, false);
  EXPECT_EQ(score().GetScore(), 7);
  EXPECT_EQ(records().Count(), 1u);
  EXPECT_EQ(Count("Game_Card_Move"), 0);
  EXPECT_FLOAT_EQ(Top(3)->node().localPosition().y, -12 * St(3)->spacing) << "laid out";
  // while the rules are busy a move is recorded and scored but not announced
  game().SetAutoPlay(true);
  ShareData::MoveToStack(Top(0), St(2), false);
  EXPECT_EQ(records().Count(), 2u);
  EXPECT_EQ(Count("Game_Card_Move"), 0);
  game().SetAutoPlay(false);
  // neither recorded nor announced
  ShareData::MoveToStack(std::vector<Card*>{Top(2)}, St(1), ShareData::OPTION_NO_RECORD, false);
  EXPECT_EQ(records().Count(), 2u);
  EXPECT_EQ(Count("Game_Card_Move"), 0);
}

TEST_F(ShareDataTest, ReversedRecordKeepsTheMoveOrder) {
  Arrange({{0, {{9, S}, {8, S}}}, {1, {}}});
  const std::vector<Card*> run = {St(0)->GetCard(0), St(0)->GetCard(1)};
  ShareData::MoveToStack(run, St(1), ShareData::OPTION_REVERSED_RECORD, false);
  EXPECT_EQ(St(1)->cards, run);
  EXPECT_EQ(records().Records().back().GetCards(), (std::vector<Card*>{run[1], run[0]}));
}

TEST_F(ShareDataTest, AnimatedMoveHoldsTheBoardForItsFlight) {
  Arrange({{0, {{9, S}}}, {1, {{8, H}}}});
  ShareData::MoveToStack(Top(1), St(0), true);
  EXPECT_TRUE(game().IsMovingCard());
  EXPECT_EQ(Count("Game_Card_Move"), 0);
  Run(ShareData::MOVE_DURATION - 2 * FRAME);
  EXPECT_TRUE(game().IsMovingCard());
  Run(3 * FRAME);
  EXPECT_FALSE(game().IsMovingCard());
  EXPECT_EQ(Count("Game_Card_Move"), 1);
}

TEST_F(ShareDataTest, AMoveWhoseLastCardIsAlreadyInPlaceStillCompletes) {
  Arrange({{0, {{9, S}}}, {1, {{8, H}}}, {2, {{7, C}}}});
  // nothing flies: completes at once
  ShareData::MoveToStack(Top(0), St(0), true);
  EXPECT_FALSE(game().IsMovingCard());
  EXPECT_EQ(Count("Game_Card_Move"), 1);
  // the first card flies, the last is already there: completes when the flight lands
  posts.clear();
  ShareData::MoveToStack(std::vector<Card*>{Top(1), Top(2)}, std::vector<Stack*>{St(0), St(2)}, true);
  EXPECT_TRUE(game().IsMovingCard());
  Run(ShareData::MOVE_DURATION + FRAME);
  EXPECT_FALSE(game().IsMovingCard());
  EXPECT_EQ(Count("Game_Card_Move"), 1);
}

// ---- the bus -------------------------------------------------------------------------------

TEST_F(ShareDataTest, BusDeliversInsideThePostAndStateChangesComeFirst) {
  auto& bus = core::EventManager::Instance();
  bus.PostMessage("nobody listens");  // nothing happens
  bool ran = false;
  bus.AddListener(core::MsgType::Game_Card_Move, [&](const core::EventManager::Message&) { ran = true; });
  bus.PostMessage(core::MsgType::Game_Card_Move);
  EXPECT_TRUE(ran);

  std::vector<std::pair<core::GameState, core::GameState>> seen;  // (message data, logic's state)
  bus.AddListener(core::MsgType::Game_StateChange, [&](const core::EventManager::Message& m) {
    seen.push_back({*engine::Dispatcher::PayloadAs<core::GameState>(m.data), logic().GetGameState()});
  });
  logic().SetGameState(core::GameState::Started);
  logic().SetGameState(core::GameState::Started);  // same state: no post
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, core::GameState::Started);
  EXPECT_EQ(seen[0].second, core::GameState::UnStart);
  EXPECT_EQ(logic().GetGameState(), core::GameState::Started);
}

}  // namespace
}  // namespace coretest
