/*
 * Holds the one installed set of table hooks, with defaults that answer false or do nothing, so
 * the table model can call them before a game is set up.
 */
#include "core/table/table_hooks.h"

#include <utility>

#include "engine/core/hook_set.h"

namespace core {
namespace {

TableHooks Defaults() {
  TableHooks h;
  h.cardTest = [](const Stack*, const Card*) { return false; };
  h.isMainStack = [](int) { return false; };
  h.isDiscardStack = [](int) { return false; };
  h.isWon = [] { return false; };
  h.flippedUp = [](Card*) {};
  h.flippedDown = [](Card*) {};
  return h;
}

engine::HookSet<TableHooks>& Installed() {
  static engine::HookSet<TableHooks> set(&Defaults);
  return set;
}

}  // namespace

void InstallTableHooks(TableHooks hooks) {
  // A new hook needs both a default in Defaults and its member pointer in this list.
  Installed().Install(std::move(hooks), &TableHooks::cardTest, &TableHooks::isMainStack, &TableHooks::isDiscardStack,
                      &TableHooks::isWon, &TableHooks::flippedUp, &TableHooks::flippedDown);
}

void ResetTableHooks() { Installed().Reset(); }

const TableHooks& GetTableHooks() { return Installed().Get(); }

}  // namespace core
