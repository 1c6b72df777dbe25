/*
 * Works out the screen's reference size and the game table's size, and translates settings for the
 * layout and the rules. Sizes are held as for an upright screen: the raw screen sides are swapped
 * in landscape, scaled to the design size and cached until a reset, and SetGameTableSize then
 * takes the insets off. The table getters swap the sides back for landscape callers.
 */
#include "core/table/table_data.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "core/app_hooks.h"
#include "core/table/stack.h"
#include "engine/core/singletons.h"
#include "engine/log/log.h"
#include "engine/screen/screen.h"

namespace core {

// The variable exists for its initialiser, which hands the reset to the engine before main runs.
[[maybe_unused]] const bool joinedScreenSize = engine::Singletons::JoinForRun(&TableData::ResetReferenceScreenSize);

namespace {
// Difficulty setting index to suit count.
constexpr int SUITS_BY_INDEX[] = {TableData::DIFFICULTY_1, TableData::DIFFICULTY_2, TableData::DIFFICULTY_4};
}  // namespace

// ---- screen and table size -----------------------------------------------------------------

int TableData::ScreenWidth() {
  const engine::Screen& s = engine::Screen::Instance();
  return GetAppHooks().isScreenLandscape() ? s.height() : s.width();
}

int TableData::ScreenHeight() {
  const engine::Screen& s = engine::Screen::Instance();
  return GetAppHooks().isScreenLandscape() ? s.width() : s.height();
}

// Zero marks a size not yet computed. A 1536 x 2048 screen gives 1536 * 1280 / 2048 = 960, while
// 1080 x 2400 gives 576 and is raised to 720. The product is taken in 64 bits so that it cannot
// overflow an int.
int TableData::GetReferenceScreenWidth() {
  if (referenceScreenWidth == 0) {
    const int h = ScreenHeight();
    const int scaled = h == 0 ? 0 : int(int64_t(ScreenWidth()) * designHeight / h);
    referenceScreenWidth = std::max(scaled, designWidth);
  }
  return referenceScreenWidth;
}

int TableData::GetReferenceScreenHeight() {
  if (referenceScreenHeight == 0) {
    const int w = ScreenWidth();
    const int scaled = w == 0 ? 0 : int(int64_t(ScreenHeight()) * designWidth / w);
    referenceScreenHeight = std::max(scaled, designHeight);
  }
  return referenceScreenHeight;
}

int TableData::GetMaxReferenceScreenSzie() { return std::max(GetReferenceScreenWidth(), GetReferenceScreenHeight()); }

void TableData::ResetReferenceScreenSize() {
  referenceScreenWidth = 0;
  referenceScreenHeight = 0;
}

void TableData::SetGameTableSize(int orientation, const Insets& insets) {
  const int rw = GetReferenceScreenWidth();
  const int rh = GetReferenceScreenHeight();
  engine::Log::Info(fmt::format("SetGameTableSize width: {0} , height: {1}", rw, rh));
  if (orientation == ORIENTATION_PORTRAIT) {
    gameTableWidth = rw - insets.left - insets.right;
    gameTableHeight = rh - insets.top - insets.bottom;
  } else if (orientation == ORIENTATION_LANDSCAPE) {
    // The stored sides are upright, so the insets of the turned screen come off the opposite
    // sides. With a reference height of 1600 and a left inset of 60, the height becomes 1540,
    // which GetGameTableWidth(true) returns.
    gameTableWidth = rw - insets.top - insets.bottom;
    gameTableHeight = rh - insets.left - insets.right;
  }
  engine::Log::Info(fmt::format("SetGameTableSize w: {0} , h: {1}", gameTableWidth, gameTableHeight));
}

int TableData::GetGameTableWidth(bool isLandscape) { return isLandscape ? gameTableHeight : gameTableWidth; }

int TableData::GetGameTableHeight(bool isLandscape) { return isLandscape ? gameTableWidth : gameTableHeight; }

// ---- queries and settings ------------------------------------------------------------------

std::vector<Card::Data> TableData::GetCardDataList() {
  std::vector<Card::Data> list;
  list.reserve(cards.size());
  // Empty slots are left out, so a position in the result need not equal the card id.
  for (const Card* c : cards)
    if (c) list.push_back(c->GetData());
  return list;
}

int TableData::GetSettingDifficulty() {
  const int index = GetAppHooks().getDifficulty();
  // The setting is an index, not a suit count: 2 means four suits, and a value out of range falls
  // back to one suit.
  if (index < 0 || index >= int(std::size(SUITS_BY_INDEX))) return DIFFICULTY_1;
  return SUITS_BY_INDEX[index];
}

bool TableData::IsLeftHand() { return GetAppHooks().getLeftHand(); }
bool TableData::IsAutoHint() { return GetAppHooks().getAutoHint(); }
bool TableData::IsRestrictedDeal() { return GetAppHooks().getRestrictedDeal(); }

void TableData::UpdateStackSpacing(bool withImmovable) {
  for (Stack* s : stacks)
    if (s) s->UpdateSpacing(withImmovable);
}

}  // namespace core
