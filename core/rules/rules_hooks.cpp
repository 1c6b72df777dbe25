/*
 * Holds one process-wide set of callbacks through which the rules report their moves and read the
 * history. Defaults apply until InstallRulesHooks and again after ResetRulesHooks, so what
 * GetRulesHooks returns can be called without testing its members.
 */
#include "core/rules/rules_hooks.h"

#include <utility>

#include "engine/core/hook_set.h"

namespace core {
namespace {

RulesHooks Defaults() {
  RulesHooks h;
  h.addRecord = [](const std::vector<Card*>&, Stack*) {};
  h.addToLastRecord = [](const std::vector<Card*>&, const std::vector<Stack*>&) {};
  h.scoreMove = [](const std::vector<Card*>&, const std::vector<Stack*>&) {};
  h.dealDone = [] {};
  // With no records, MovementDoneRecently finds nothing and no hint is held back.
  h.recordCount = [] { return 0; };
  h.recordMoved = [](int, const Card*, const Stack*) { return false; };
  return h;
}

engine::HookSet<RulesHooks>& Installed() {
  static engine::HookSet<RulesHooks> set(&Defaults);
  return set;
}

}  // namespace

void InstallRulesHooks(RulesHooks hooks) {
  Installed().Install(std::move(hooks), &RulesHooks::addRecord, &RulesHooks::addToLastRecord, &RulesHooks::scoreMove,
                      &RulesHooks::dealDone, &RulesHooks::recordCount, &RulesHooks::recordMoved);
}

void ResetRulesHooks() { Installed().Reset(); }

const RulesHooks& GetRulesHooks() { return Installed().Get(); }

}  // namespace core
