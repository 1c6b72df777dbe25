// The scene's value types and time sources: colours, the clock, wall clock, random, singletons.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/core/wall_clock.h"

namespace engine {
namespace {

// The leading # may be left out and six digits mean full alpha; any count other than six or eight
// is refused. 80 in hex is 128, hence an alpha of 128 / 255.
TEST(SceneCore, ColorFromHex) {
  struct Case {
    const char* text;
    std::optional<Color> want;
  };
  const Case cases[] = {
      {"#FF0000", Color{1, 0, 0, 1}},
      {"00ff0080", Color{0, 1, 0, 128 / 255.f}},
      {"#FFFFFF00", Color{1, 1, 1, 0}},
      {"#FFF", std::nullopt},
      {"#GG0000", std::nullopt},
      {"", std::nullopt},
      {"#FF00001", std::nullopt},
  };
  for (const Case& c : cases) {
    auto got = Color::FromHex(c.text);
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.text;
    if (got) {
      EXPECT_TRUE(Near(*got, *c.want)) << c.text;
    }
  }
  EXPECT_EQ(Color::FromHex("#12AB34CD")->ToHex(), "#12AB34CD");
}

// Five steps of 0.01 make 0.05 s, which holds two fixed steps of 0.02 and leaves 0.01 over. Adding
// 0.1 gives 0.11, so five more run in that one frame.
TEST(SceneCore, ClockFixedStepsScaleAndLimit) {
  Clock clock;
  for (int i = 0; i < 5; ++i) clock.Step(0.01);
  EXPECT_EQ(clock.fixedStepCount(), 2u) << "50 a second, rounding does not lose one";
  clock.Step(0.1);
  EXPECT_EQ(clock.fixedStepsThisFrame(), 5);
  EXPECT_EQ(clock.frameCount(), 6u);

  clock.SetTimeScale(0.5);
  clock.SetMaxDeltaTime(0.25);
  const double before = clock.time();
  clock.Step(2.0);  // a long stall
  // The cap comes before the scale: 2.0 is cut to 0.25, then halved to 0.125. The unscaled delta
  // keeps the full 2 s.
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 2.f);
  EXPECT_NEAR(clock.time() - before, 0.125, 1e-12);
  // A clock going backwards counts as no time.
  clock.Step(-1);
  EXPECT_EQ(clock.deltaTime(), 0.f);
}

TEST(SceneCore, WallClockFixedForTests) {
  // 2024-03-01 00:30:00 UTC; at UTC-1 it is still February 29th.
  WallClock::SetFixed(1709253000, -3600);
  LocalDateTime d = WallClock::Now();
  EXPECT_EQ(d.year, 2024);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 29);
  EXPECT_EQ(d.hour, 23);
  EXPECT_EQ(d.dayOfWeek, 4);  // Thursday
  EXPECT_EQ(WallClock::FromLocal(d), 1709253000);
  WallClock::Advance(3600);
  EXPECT_EQ(WallClock::Now().day, 1);
  EXPECT_EQ(WallClock::UnixMillis(), 1709256600000);
  // Back to the real clock, so later tests do not see the fixed time.
  WallClock::Reset();
  EXPECT_GT(WallClock::UnixSeconds(), 1709253000);
}

TEST(SceneCore, RandomIsSeededAndInRange) {
  Random a(42), b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int x = a.Range(3, 8);
    EXPECT_EQ(x, b.Range(3, 8));
    ASSERT_GE(x, 3);
    ASSERT_LT(x, 8);
    seen.insert(x);
    const float f = a.Range(-1.f, 1.f);
    // The result is unused, but b must make the same draws as a or the next integers would differ.
    b.Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LT(f, 1.f);
  }
  // The upper bound is excluded, so 3 to 7 are the five possible values.
  EXPECT_EQ(seen.size(), 5u);
  for (int i = 0; i < 200; ++i) {
    // Floats are 1/16 apart near a million: a plain a + span * t rounds onto b now and then.
    ASSERT_LT(a.Range(1e6f, 1e6f + 1.f), 1e6f + 1.f);
  }
  // An empty or reversed range gives its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(5, 2), 5);
}

struct Counted : Singleton<Counted> {
  int value = 0;
};

TEST(SceneCore, SingletonIsCreatedOnceAndResets) {
  Counted::Instance().value = 7;
  EXPECT_EQ(Counted::Instance().value, 7);
  EXPECT_TRUE(Counted::HasInstance());
  Counted::ResetInstance();
  EXPECT_FALSE(Counted::HasInstance());
  // Asking again after the reset builds a new object, so the 7 is gone.
  EXPECT_EQ(Counted::Instance().value, 0);
}

}  // namespace
}  // namespace engine
