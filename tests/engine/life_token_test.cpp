/*
 * Pins down how a LifeToken and its watches behave: a watch and its copies read alive until their
 * token is destroyed or ended, and copying a token shares no life between the two.
 */
#include "engine/core/life_token.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::LifeToken;
using engine::LifeWatch;

TEST(LifeToken, WatchReadsAliveUntilOwnerGoesOrEnds) {
  LifeWatch early;
  EXPECT_FALSE(early.Alive());  // watches nothing yet

  // Optional, so that reset() can destroy the owner in mid-test.
  std::optional<LifeToken> owner(std::in_place);
  LifeWatch watch = owner->Watch();
  LifeWatch copy = watch;
  EXPECT_TRUE(watch.Alive());
  EXPECT_TRUE(static_cast<bool>(copy));

  owner.reset();
  EXPECT_FALSE(watch.Alive());
  EXPECT_FALSE(copy.Alive());

  LifeToken ended;
  LifeWatch onEnded = ended.Watch();
  ended.End();
  EXPECT_FALSE(onEnded.Alive());
  // A watch taken after End is dead from the start.
  EXPECT_FALSE(ended.Watch().Alive());
}

TEST(LifeToken, CopyHasItsOwnLife) {
  LifeToken first;
  std::optional<LifeToken> second(first);
  LifeWatch onFirst = first.Watch();
  LifeWatch onSecond = second->Watch();
  second.reset();
  EXPECT_TRUE(onFirst.Alive());
  EXPECT_FALSE(onSecond.Alive());

  LifeToken third;
  LifeWatch onThird = third.Watch();
  // Assignment leaves the target's life and its watches alone, so ending `first` later does not
  // reach `third`.
  third = first;  // keeps its own life
  EXPECT_TRUE(onThird.Alive());
  first.End();
  EXPECT_TRUE(onThird.Alive());
}

TEST(LifeToken, ResetWatchForgetsTheOwner) {
  LifeToken owner;
  LifeWatch watch = owner.Watch();
  watch.Reset();
  EXPECT_FALSE(watch.Alive());
}

}  // namespace
