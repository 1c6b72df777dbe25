// The named-message dispatcher: payloads, nesting, changes during a send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/msg/dispatcher.h"

namespace engine {
namespace {

// The typed listener gets every "MSG", whatever it carries. PayloadAs gives null for a payload of
// another type and for none at all, so both log "no int". A listener without a parameter is called
// in each case too.
TEST(Dispatcher, DeliversTypedPayloadsInOrder) {
  Dispatcher d;
  std::vector<std::string> log;
  d.AddListener("MSG", [&](const std::any& p) {
    const int* n = Dispatcher::PayloadAs<int>(p);
    log.push_back(n ? "int " + std::to_string(*n) : "no int");
  });
  d.AddListener("MSG", [&] { log.push_back("plain"); });
  d.Send("MSG", 7);
  d.Send("MSG", std::string("text"));
  d.Send("MSG");
  d.Send("OTHER");
  EXPECT_EQ(log, (std::vector<std::string>{"int 7", "plain", "no int", "plain", "no int", "plain"}));
}

// A nested send runs at once rather than being queued: B is logged between the two lines of A1,
// and A2 waits until A1 has returned.
TEST(Dispatcher, NestedSendsFinishInsideTheOuterOne) {
  Dispatcher d;
  std::vector<std::string> log;
  d.AddListener("A", [&] {
    log.push_back("A1");
    d.Send("B");
    log.push_back("A1 after B");
  });
  d.AddListener("A", [&] { log.push_back("A2"); });
  d.AddListener("B", [&] { log.push_back("B"); });
  d.Send("A");
  EXPECT_EQ(log, (std::vector<std::string>{"A1", "B", "A1 after B", "A2"}));
}

TEST(Dispatcher, ChangesDuringASend) {
  Dispatcher d;
  std::vector<std::string> log;
  // Captured by reference, because the listener that removes it is added before this id exists. It
  // is filled in by the time of the send.
  Dispatcher::ListenerId second = 0;
  d.AddListener("M", [&] {
    log.push_back("first");
    d.RemoveListener(second);                          // removed: not called now
    d.AddListener("M", [&] { log.push_back("new"); });  // added: first called next send
  });
  second = d.AddListener("M", [&] { log.push_back("second"); });
  d.AddListener("M", [&] { d.RemoveAll(); });  // removing everything mid-send is safe too
  // The first listener drops `second` and adds "new", then the third removes everything. Only
  // "first" is logged, and "new" is gone before any later send could reach it.
  d.Send("M");
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_EQ(d.ListenerCount("M"), 0u);

  const auto id = d.AddListener("M", [&] { log.push_back("again"); });
  d.Send("M");
  EXPECT_TRUE(d.RemoveListener(id));
  EXPECT_FALSE(d.RemoveListener(id));
  d.Send("M");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "again"}));
}

TEST(Dispatcher, AThrowingListenerDoesNotStopTheOthers) {
  Dispatcher d;
  int after = 0;
  d.AddListener("M", [] { throw std::runtime_error("handler failed"); });
  d.AddListener("M", [&] { ++after; });
  // Must be in place before the send, or the logged exception would be missed.
  Log::Capture capture;
  d.Send("M");
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(capture.Contains("handler failed"));
}

}  // namespace
}  // namespace engine
