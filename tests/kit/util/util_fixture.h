#pragma once
// A kit run over a fresh data folder: the stand-ins' fixture (every singleton reset around each
// test), with the shared random source seeded.
#include "engine/core/random.h"
#include "services/standin_fixture.h"

namespace kittest {

namespace fs = std::filesystem;

inline void SeedRandom() { engine::Random::Shared().Seed(1); }

class KitTest : public standin::StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    SeedRandom();
  }
};

}  // namespace kittest
