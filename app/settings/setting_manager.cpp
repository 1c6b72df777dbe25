/*
 * Reads and writes the settings through PellPlayerPrefs and lists the selectable pictures once, in
 * the constructor. Switches, language and developer values are returned as stored. Difficulty,
 * styles, backdrop and orientation are checked on reading: a bad value is answered with the
 * default and reported through WarnOnce, but stays in the store. Setters check nothing, so a wrong
 * value passed to one only shows at the next read.
 */
#include "app/settings/setting_manager.h"

#include <algorithm>

#include "app/settings/prefs_key.h"
#include "engine/log/log.h"
#include "engine/prefs/stored_file.h"
#include "engine/res/resources.h"
#include "kit/util/pell_player_prefs.h"

namespace app {

using kit::PellPlayerPrefs;

// The check starts as a callable that answers false, because calling an empty std::function throws
// and GetScreenOrientation may run before SetTabletCheck.
SettingManager::SettingManager() : isTablet_([] { return false; }) {
  auto& res = engine::Resources::Instance();
  // The order of the names matters: GetListedName uses the first one as the default.
  backdropList_ = res.LoadAllNames(BACKDROP_FOLDER);
  for (auto& name : res.LoadAllNames(CARD_BACK_FOLDER)) {
    // The folder is shared with other card pictures, so only names with the prefix become choices.
    if (name.starts_with(CARD_BACK_PREFIX)) cardBackStyleList_.push_back(std::move(name));
  }
  // Ids 0 to 4, the same range that GetCardFrontStyleId accepts.
  for (int style = 0; style < CARD_FRONT_STYLE_COUNT; ++style) cardFrontStyleList_.push_back(style);
}

// --- switches ---

bool SettingManager::GetSound() const { return PellPlayerPrefs::GetBool(PrefsKey::Setting_Sound, DEFAULT_SOUND); }
void SettingManager::SetSound(bool on) { PellPlayerPrefs::SaveBool(PrefsKey::Setting_Sound, on); }

bool SettingManager::GetMuiscOn() const { return PellPlayerPrefs::GetBool(PrefsKey::Setting_Music, DEFAULT_MUSIC); }
void SettingManager::SetMuiscOn(bool on) { PellPlayerPrefs::SaveBool(PrefsKey::Setting_Music, on); }

bool SettingManager::GetAutoHint() const {
  return PellPlayerPrefs::GetBool(PrefsKey::Setting_AutoHint, DEFAULT_AUTO_HINT);
}
void SettingManager::SetAutoHint(bool on) { PellPlayerPrefs::SaveBool(PrefsKey::Setting_AutoHint, on); }

bool SettingManager::GetLeftHand() const {
  return PellPlayerPrefs::GetBool(PrefsKey::Setting_LeftHand, DEFAULT_LEFT_HAND);
}
void SettingManager::SetLeftHand(bool on) { PellPlayerPrefs::SaveBool(PrefsKey::Setting_LeftHand, on); }

bool SettingManager::GetRestrictedDeal() const {
  return PellPlayerPrefs::GetBool(PrefsKey::Setting_RestrictedDeal, DEFAULT_RESTRICTED_DEAL);
}
void SettingManager::SetRestrictedDeal(bool on) {
  PellPlayerPrefs::SaveBool(PrefsKey::Setting_RestrictedDeal, on);
}

bool SettingManager::GetNotificationOn() const {
  return PellPlayerPrefs::GetBool(PrefsKey::Setting_Notification, DEFAULT_NOTIFICATION);
}
void SettingManager::SetNotificationOn(bool on) {
  PellPlayerPrefs::SaveBool(PrefsKey::Setting_Notification, on);
}

// With the defaults, sound on and music off, this is true.
bool SettingManager::GetAdMuted() const { return !GetSound() || !GetMuiscOn(); }

// --- choices ---

int SettingManager::GetDifficulty() const {
  return GetRangedInt(PrefsKey::Setting_Difficulty, DEFAULT_DIFFICULTY, DIFFICULTY_COUNT);
}
// Saved unchecked: an index of 3 is stored as it is, but GetDifficulty then answers 0 and warns.
void SettingManager::SetDifficulty(int index) { PellPlayerPrefs::SaveInt(PrefsKey::Setting_Difficulty, index); }

int SettingManager::GetCardFrontStyleId() const {
  return GetRangedInt(PrefsKey::Setting_CardFrontStyle, DEFAULT_CARD_FRONT_STYLE, CARD_FRONT_STYLE_COUNT);
}
void SettingManager::SetCardFrontStyleId(int style) {
  PellPlayerPrefs::SaveInt(PrefsKey::Setting_CardFrontStyle, style);
}

std::string SettingManager::GetCardBackStyleId() const {
  return GetListedName(PrefsKey::Setting_CardBackStyle, cardBackStyleList_);
}
void SettingManager::SetCardBackStyleId(std::string_view name) {
  PellPlayerPrefs::SaveString(PrefsKey::Setting_CardBackStyle, name);
}

std::string SettingManager::GetBackdropId() const {
  return GetListedName(PrefsKey::Setting_Backdrop, backdropList_);
}
void SettingManager::SetBackdropId(std::string_view name) {
  PellPlayerPrefs::SaveString(PrefsKey::Setting_Backdrop, name);
}

// Not checked against a list, unlike the picture names, so the caller has to cope with a name it
// does not know.
std::string SettingManager::GetLanguage() const { return PellPlayerPrefs::GetString(PrefsKey::Setting_Language, ""); }
void SettingManager::SetLanguage(std::string_view name) {
  PellPlayerPrefs::SaveString(PrefsKey::Setting_Language, name);
}

int SettingManager::GetScreenOrientation() const {
  // Asked at each call, so a check set later through SetTabletCheck still takes effect as long as
  // nothing valid is stored.
  const int fallback = isTablet_() ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT;
  if (!PellPlayerPrefs::HasKey(PrefsKey::Setting_Orientation)) return fallback;
  const int value = PellPlayerPrefs::GetInt(PrefsKey::Setting_Orientation, fallback);
  // A stored 0 is a real choice of portrait and wins over the landscape fallback on a tablet. A
  // value such as 3 gives the fallback and a warning.
  if (value >= ORIENTATION_PORTRAIT && value <= ORIENTATION_AUTO) return value;
  WarnOnce(PrefsKey::Setting_Orientation, std::to_string(value));
  return fallback;
}
void SettingManager::SetScreenOrientation(int orientation) {
  PellPlayerPrefs::SaveInt(PrefsKey::Setting_Orientation, orientation);
}

// --- developer switches ---

int SettingManager::GetDeveloperWin() const {
  return PellPlayerPrefs::GetInt(PrefsKey::Setting_DeveloperWin, DEFAULT_DEVELOPER_VALUE);
}
void SettingManager::SetDeveloperWin(int value) { PellPlayerPrefs::SaveInt(PrefsKey::Setting_DeveloperWin, value); }

int SettingManager::GetDeveloperMoveCard() const {
  return PellPlayerPrefs::GetInt(PrefsKey::Setting_DeveloperMoveCard, DEFAULT_DEVELOPER_VALUE);
}
void SettingManager::SetDeveloperMoveCard(int value) {
  PellPlayerPrefs::SaveInt(PrefsKey::Setting_DeveloperMoveCard, value);
}

int SettingManager::GetDeveloperPlayCard() const {
  return PellPlayerPrefs::GetInt(PrefsKey::Setting_DeveloperPlayCard, DEFAULT_DEVELOPER_VALUE);
}
void SettingManager::SetDeveloperPlayCard(int value) {
  PellPlayerPrefs::SaveInt(PrefsKey::Setting_DeveloperPlayCard, value);
}

// --- checks of stored values ---

int SettingManager::GetRangedInt(std::string_view key, int defaultValue, int count) const {
  const int value = PellPlayerPrefs::GetInt(key, defaultValue);
  if (value >= 0 && value < count) return value;
  WarnOnce(key, std::to_string(value));
  return defaultValue;
}

// The stored name reaches a resource path, so only a name of the list is used; anything else
// (a picture that is gone, a hand-edited file) falls back to the first entry.
std::string SettingManager::GetListedName(std::string_view key, const std::vector<std::string>& known) const {
  // If no pictures were found the result is an empty string, which callers must expect.
  const std::string fallback = known.empty() ? std::string() : known.front();
  // Never having chosen is normal, so a missing key falls back without a warning.
  if (!PellPlayerPrefs::HasKey(key)) return fallback;
  std::string name = PellPlayerPrefs::GetString(key, fallback);
  if (engine::Resources::IsKnownName(name, known)) return name;
  WarnOnce(key, name);
  return fallback;
}

void SettingManager::WarnOnce(std::string_view key, const std::string& value) const {
  // The line break keeps key and value apart; joined directly, "ab" with "c" and "a" with "bc"
  // would give the same id.
  std::string id = std::string(key) + '\n' + value;
  // The getters may run often, so each pair of key and value is reported once in the manager's
  // life. A different bad value under the same key is reported again.
  if (!warned_.insert(std::move(id)).second) return;
  // The value comes from the stored file, so the log gets an excerpt of it instead of the raw
  // text.
  engine::Log::Warning("SettingManager: stored " + std::string(key) + " \"" + engine::LogExcerpt(value) +
                       "\" is not a known choice; using the default");
}

}  // namespace app
