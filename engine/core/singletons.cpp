/*
 * Keeps one list of reset functions, told apart by address, and runs it backwards.
 */
#include "engine/core/singletons.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Entry {
  Singletons::ResetFn reset;
  bool forRun;
};

// A function-local static, so initialisers in other .cpp files can join whatever order they run
// in.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

bool Has(const std::vector<Entry>& list, Singletons::ResetFn reset) {
  return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.reset == reset; });
}

}  // namespace

void Singletons::JoinInstance(ResetFn reset) {
  auto& list = Entries();
  // With A and B joined, A joining again gives B, A, so A is now reset first.
  std::erase_if(list, [&](const Entry& e) { return e.reset == reset && !e.forRun; });
  list.push_back({reset, false});
}

bool Singletons::JoinForRun(ResetFn reset) {
  if (!Has(Entries(), reset)) Entries().push_back({reset, true});
  return true;
}

void Singletons::ResetAll() {
  // A reset may make another singleton (a destructor asking for one): it joins the fresh list.
  std::vector<Entry> was = std::move(Entries());
  // A moved-from vector has no promised content; clearing makes it surely empty.
  Entries().clear();
  for (auto it = was.rbegin(); it != was.rend(); ++it) it->reset();
  std::vector<Entry> kept;
  for (const Entry& e : was) {
    if (e.forRun) kept.push_back(e);
  }
  // Newcomers go behind the kept entries, so the next ResetAll reaches them first.
  for (const Entry& e : Entries()) {
    if (!Has(kept, e.reset)) kept.push_back(e);
  }
  Entries() = std::move(kept);
}

size_t Singletons::Count() { return Entries().size(); }

}  // namespace engine
