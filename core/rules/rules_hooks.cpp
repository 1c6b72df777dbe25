#include "core/rules/rules_hooks.h"

#include <utility>

namespace core {
namespace {

RulesHooks Defaults() {
  RulesHooks h;
  h.addRecord = [](const std::vector<Card*>&, Stack*) {};
  h.addToLastRecord = [](const std::vector<Card*>&, const std::vector<Stack*>&) {};
  h.scoreMove = [](const std::vector<Card*>&, const std::vector<Stack*>&) {};
  h.dealDone = [] {};
  h.recordCount = [] { return 0; };
  h.recordMoved = [](int, const Card*, const Stack*) { return false; };
  return h;
}

RulesHooks& Installed() {
  static RulesHooks hooks = Defaults();
  return hooks;
}

template <class F>
void Take(F& slot, F& given) {
  if (given) slot = std::move(given);
}

}  // namespace

void InstallRulesHooks(RulesHooks hooks) {
  RulesHooks& h = Installed();
  h = Defaults();
  Take(h.addRecord, hooks.addRecord);
  Take(h.addToLastRecord, hooks.addToLastRecord);
  Take(h.scoreMove, hooks.scoreMove);
  Take(h.dealDone, hooks.dealDone);
  Take(h.recordCount, hooks.recordCount);
  Take(h.recordMoved, hooks.recordMoved);
}

void ResetRulesHooks() { Installed() = Defaults(); }

const RulesHooks& GetRulesHooks() { return Installed(); }

}  // namespace core
