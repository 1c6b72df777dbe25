// The register of process-wide state: one call ends every singleton, the latest made first, and
// puts the run-long state back after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/singletons.h"

namespace {

std::vector<std::string>& Ended() {
  static std::vector<std::string> ended;
  return ended;
}

template <char Name>
class Probe : public engine::Singleton<Probe<Name>> {
 public:
  ~Probe() { Ended().push_back(std::string(1, Name)); }
};
using A = Probe<'a'>;
using B = Probe<'b'>;
using C = Probe<'c'>;

int g_runState = 0;
void ResetRunState() {
  g_runState = 0;
  Ended().push_back("run");
}

class SingletonsTest : public ::testing::Test {
 protected:
  SingletonsTest() {
    engine::Singletons::ResetAll();
    Ended().clear();
  }
};

TEST_F(SingletonsTest, ResetAllEndsEveryInstanceLatestMadeFirstThenTheRunState) {
  engine::Singletons::JoinForRun(&ResetRunState);
  engine::Singletons::JoinForRun(&ResetRunState);  // joins once
  g_runState = 7;
  A::Instance();
  B::Instance();
  C::Instance();
  B::ResetInstance();  // by hand, then made again: now the latest
  B::Instance();
  Ended().clear();

  engine::Singletons::ResetAll();
  EXPECT_EQ(Ended(), (std::vector<std::string>{"b", "c", "a", "run"}));
  EXPECT_FALSE(A::HasInstance() || B::HasInstance() || C::HasInstance());
  EXPECT_EQ(g_runState, 0);

  // Made again, they join again; the run state stayed joined.
  Ended().clear();
  C::Instance();
  A::Instance();
  engine::Singletons::ResetAll();
  EXPECT_EQ(Ended(), (std::vector<std::string>{"a", "c", "run"}));
}

// A singleton whose end asks for another: the other is made during the reset and stays for the
// next run, joined.
class Asker : public engine::Singleton<Asker> {
 public:
  ~Asker() { C::Instance(); }
};

TEST_F(SingletonsTest, ASingletonMadeDuringTheResetJoinsTheNextOne) {
  Asker::Instance();
  engine::Singletons::ResetAll();
  EXPECT_TRUE(C::HasInstance());
  engine::Singletons::ResetAll();
  EXPECT_FALSE(C::HasInstance());
}

}  // namespace
