#include "core/table/table_hooks.h"

#include <utility>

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

TableHooks& Installed() {
  static TableHooks hooks = Defaults();
  return hooks;
}

template <class F>
void Take(F& slot, F& given) {
  if (given) slot = std::move(given);
}

}  // namespace

void InstallTableHooks(TableHooks hooks) {
  TableHooks& h = Installed();
  h = Defaults();
  Take(h.cardTest, hooks.cardTest);
  Take(h.isMainStack, hooks.isMainStack);
  Take(h.isDiscardStack, hooks.isDiscardStack);
  Take(h.isWon, hooks.isWon);
  Take(h.flippedUp, hooks.flippedUp);
  Take(h.flippedDown, hooks.flippedDown);
}

void ResetTableHooks() { Installed() = Defaults(); }

const TableHooks& GetTableHooks() { return Installed(); }

}  // namespace core
