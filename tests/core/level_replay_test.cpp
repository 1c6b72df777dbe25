// Stored levels played through the real table. Each case takes a deal from a level source,
// has NewGame deal it out of the shipped level database, then plays the deal's winning line
// the way the board and the after-move handler play it: runs picked up and dropped through
// the dragged-cards holder, stock presses through the rules' stock entry, completed suits
// carried off by the after-move handling. A move that is not legal when its turn comes, or
// a line that does not end with eight full foundations, means the level tool and the rules
// disagree about the game.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/levels/level_manager.h"
#include "core_fixture.h"

namespace coretest {
namespace {

using core::LevelManager;

constexpr const char* LEVEL_DATABASE = SPIDER_ASSETS_DIR "/LevelBase/level.bytes";
constexpr int LAST = -1;  // position of the hardest level in a source file

struct SourceLevel {
  int id = 0;
  int steps = 0;
  std::vector<int> cards;
  std::vector<std::string> moves;
};

// The object lines of a level source: a JSON array with one object a line.
const std::vector<std::string>& ObjectLines(int suits) {
  static std::map<int, std::vector<std::string>> cache;
  auto [it, fresh] = cache.try_emplace(suits);
  if (fresh) {
    std::ifstream in(fmt::format("{}/assets/levels/spider_{}.txt", SPIDER_SOURCE_DIR, suits));
    for (std::string line; std::getline(in, line);) {
      while (!line.empty() && (line.back() == ',' || std::isspace(static_cast<unsigned char>(line.back()))))
        line.pop_back();
      if (!line.empty() && line.front() == '{') it->second.push_back(std::move(line));
    }
  }
  return it->second;
}

std::optional<SourceLevel> ReadSourceLevel(int suits, int position) {
  const std::vector<std::string>& lines = ObjectLines(suits);
  if (lines.empty()) return std::nullopt;
  const size_t at = position == LAST ? lines.size() - 1 : size_t(position);
  if (at >= lines.size()) return std::nullopt;
  const nlohmann::json j = nlohmann::json::parse(lines[at]);
  SourceLevel level;
  level.id = j.at("id").get<int>();
  level.steps = j.at("steps").get<int>();
  level.cards = j.at("cards").get<std::vector<int>>();
  level.moves = j.at("moves").get<std::vector<std::string>>();
  return level;
}

std::string Show(const Stack* s) {
  static constexpr char SUITS[] = "?CHSD";
  std::string out = fmt::format("stack {} [", s->Id());
  for (const Card* c : s->cards) {
    const int suit = c->Color();
    const bool known = suit >= core::CardGame::SUIT_MIN && suit <= core::CardGame::SUIT_MAX;
    out += fmt::format(" {}{}{}", c->Rank(), SUITS[known ? suit : 0], c->IsUp() ? "" : "v");
  }
  return out + " ]";
}

struct ReplayCase {
  int suits;
  int position;  // in the source file, easiest first
};
void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.suits << " suits, position " << c.position; }

class LevelReplayTest : public CoreFixture, public ::testing::WithParamInterface<ReplayCase> {
 protected:
  void SetUp() override {
    // Every line claims to be playable with the deal restriction on: no stock deal while a
    // column is empty.
    restrictedDeal = true;
    // The flow director's after-move handling: completed suits off, then the win test.
    core::EventManager::Instance().AddListener(core::MsgType::Game_Card_Move,
                                               [this](const core::EventManager::Message&) {
                                                 if (!logic().IsWin()) game().TestAfterMove();
                                                 logic().TestIfWon();
                                               });
    LevelManager::ResetForTests();
  }
  void TearDown() override { LevelManager::ResetForTests(); }

  // A new game whose level store hands out exactly this level.
  void DealStored(const SourceLevel& level, int suits) {
    LevelManager& store = LevelManager::Instance();
    store.Open(LEVEL_DATABASE);
    const std::vector<int>& codes = store.LevelCodes(suits);
    const auto at = std::find(codes.begin(), codes.end(), level.id);
    ASSERT_NE(at, codes.end()) << "level " << level.id << " is not in the " << suits << "-suit table of "
                               << LEVEL_DATABASE;
    const int index = int(at - codes.begin());
    // past a new player's easy picks, so any position may be drawn
    store.SetPlayTimeHook([] { return LevelManager::EASY_PLAY_TIME_MAX + 1; });
    store.SetRandomFactory([index] { return [index](int) { return index; }; });
    Deal(suits);
    Settle();
  }

  ::testing::AssertionResult Play(const std::string& move) {
    int a = 0, b = 0, c = 0;
    char tail = 0;
    if (std::sscanf(move.c_str(), "T:%d-%d-%d%c", &a, &b, &c, &tail) == 3) return PlayRun(a, b, c);
    if (std::sscanf(move.c_str(), "M:%d%c", &a, &tail) == 1) return PlayStock(a);
    return ::testing::AssertionFailure() << "unreadable move";
  }

  // The cards from index b of column a dropped onto column c, as the board drops a dragged run.
  ::testing::AssertionResult PlayRun(int a, int b, int c) {
    auto fail = [] { return ::testing::AssertionFailure(); };
    const auto column = [](int id) { return id >= Spider::FIRST_TABLEAU && id <= Spider::LAST_TABLEAU; };
    if (!column(a) || !column(c) || a == c) return fail() << "not two different columns";
    Stack* from = St(a);
    Stack* to = St(c);
    if (b < 0 || b >= from->GetSize()) return fail() << "no card at index " << b << " of " << Show(from);
    Card* card = from->cards[size_t(b)];
    if (!card->IsUp()) return fail() << "the card is face down: " << Show(from);
    if (!game().AddCardToMovementGameTest(card)) return fail() << "the run may not be picked up: " << Show(from);
    if (!card->Test(to)) return fail() << "the target refuses the run: " << Show(from) << " onto " << Show(to);

    moving().Reset();
    moving().Add(card);
    moving().MoveToDestination(to, true);
    Settle();
    if (!Idle()) return fail() << "the board did not come to rest";
    if (from->GetSize() != b) return fail() << "the run did not leave: " << Show(from);
    if (b > 0 && !from->GetTopCard()->IsUp()) return fail() << "the uncovered card stayed down: " << Show(from);
    const int landed = card->GetStackId();
    if (landed != c && !(landed >= Spider::FIRST_FOUNDATION && landed <= Spider::LAST_FOUNDATION))
      return fail() << "the run landed on stack " << landed;
    return ::testing::AssertionSuccess();
  }

  // A stock press: the game picks the pile itself, which must be the one the line names.
  ::testing::AssertionResult PlayStock(int n) {
    auto fail = [] { return ::testing::AssertionFailure(); };
    if (n < Spider::FIRST_MAIN || n > Spider::LAST_MAIN) return fail() << "not a stock pile";
    if (St(n)->IsEmpty()) return fail() << "pile " << n << " is empty";
    for (int p = n + 1; p <= Spider::LAST_MAIN; ++p)
      if (!St(p)->IsEmpty()) return fail() << "the game deals from pile " << p << " first";
    const int answer = game().MainStackTouch();
    if (answer != 1) return fail() << "the stock press answered " << answer;
    Settle();
    if (!Idle()) return fail() << "the board did not come to rest";
    if (!St(n)->IsEmpty()) return fail() << "pile " << n << " still holds " << St(n)->GetSize();
    return ::testing::AssertionSuccess();
  }
};

TEST_P(LevelReplayTest, WinningLinePlaysToAWin) {
  const ReplayCase rc = GetParam();
  const std::optional<SourceLevel> source = ReadSourceLevel(rc.suits, rc.position);
  ASSERT_TRUE(source) << "no level at position " << rc.position << " of the " << rc.suits << "-suit source";
  const SourceLevel& level = *source;
  ASSERT_EQ(int(level.moves.size()), level.steps);

  DealStored(level, rc.suits);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(logic().GetLevelCode(), level.id) << "a stored level, not a shuffle";
  ASSERT_EQ(logic().GetRandomCardIds(), level.cards);
  ASSERT_EQ(logic().GetGameState(), core::GameState::Playing);
  // Element 0 lay at the bottom of the deal stack: the last card dealt out is the top one,
  // so the deal stack keeps the first ten and column 0 starts with the last element.
  std::vector<int> kept;
  for (const Card* c : St(Spider::FIRST_MAIN)->cards) kept.push_back(c->Id());
  EXPECT_EQ(kept, std::vector<int>(level.cards.begin(), level.cards.begin() + Spider::STOCK_ROW));
  EXPECT_EQ(St(0)->cards.front()->Id(), level.cards.back());

  for (size_t i = 0; i < level.moves.size(); ++i)
    ASSERT_TRUE(Play(level.moves[i])) << rc.suits << " suits, level " << level.id << ", move " << i + 1 << " of "
                                      << level.moves.size() << ": " << level.moves[i];

  EXPECT_TRUE(game().WinTest());
  EXPECT_TRUE(logic().IsWin());
  EXPECT_EQ(logic().GetGameState(), core::GameState::Complete);
  for (int f = Spider::FIRST_FOUNDATION; f <= Spider::LAST_FOUNDATION; ++f) {
    const Stack* s = St(f);
    ASSERT_EQ(s->GetSize(), Spider::RANKS) << Show(s);
    // a whole suit, Ace at the bottom: it flew first
    bool suit = true;
    for (int i = 0; i < Spider::RANKS; ++i)
      suit = suit && s->cards[size_t(i)]->Rank() == i + 1 && s->cards[size_t(i)]->Color() == s->cards.front()->Color();
    EXPECT_TRUE(suit) << Show(s);
  }
  for (int id = 0; id < Spider::FIRST_FOUNDATION; ++id) EXPECT_TRUE(St(id)->IsEmpty()) << Show(St(id));
  for (int id = Spider::FIRST_MAIN; id <= Spider::LAST_MAIN; ++id) EXPECT_TRUE(St(id)->IsEmpty()) << Show(St(id));
}

// The three easiest levels and the hardest of each suit count.
INSTANTIATE_TEST_SUITE_P(Sources, LevelReplayTest,
                         ::testing::Values(ReplayCase{1, 0}, ReplayCase{1, 1}, ReplayCase{1, 2},
                                           ReplayCase{1, LAST}, ReplayCase{2, 0}, ReplayCase{2, 1},
                                           ReplayCase{2, 2}, ReplayCase{2, LAST}, ReplayCase{4, 0},
                                           ReplayCase{4, 1}, ReplayCase{4, 2}, ReplayCase{4, LAST}),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) {
                           const ReplayCase& c = info.param;
                           return c.position == LAST ? fmt::format("Suits{}_Hardest", c.suits)
                                                      : fmt::format("Suits{}_Easiest{}", c.suits, c.position + 1);
                         });

}  // namespace
}  // namespace coretest
