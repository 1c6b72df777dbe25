#pragma once
// The player's settings, kept in the kit's typed store. Getters read the store each time (a missing
// key gives the default); setters write and flush at once and tell nobody: the screens that change
// a setting post the change messages themselves.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"

namespace app {

class SettingManager : public engine::Singleton<SettingManager> {
 public:
  // defaults
  static constexpr bool DEFAULT_SOUND = true;
  static constexpr bool DEFAULT_MUSIC = false;
  static constexpr bool DEFAULT_AUTO_HINT = true;
  static constexpr int DEFAULT_DIFFICULTY = 0;  // index: 0, 1, 2 = one, two, four suits
  static constexpr int DIFFICULTY_COUNT = 3;
  static constexpr bool DEFAULT_LEFT_HAND = false;
  static constexpr bool DEFAULT_RESTRICTED_DEAL = false;
  static constexpr bool DEFAULT_NOTIFICATION = true;
  static constexpr int DEFAULT_CARD_FRONT_STYLE = 0;
  static constexpr int CARD_FRONT_STYLE_COUNT = 5;
  static constexpr int ORIENTATION_PORTRAIT = 0;
  static constexpr int ORIENTATION_LANDSCAPE = 1;
  static constexpr int ORIENTATION_AUTO = 2;
  static constexpr int DEFAULT_DEVELOPER_VALUE = 1;

  // where the picture lists come from (the card backs share the folder the card-back loader reads)
  static constexpr std::string_view BACKDROP_FOLDER = "Texture/Bg";
  static constexpr std::string_view CARD_BACK_FOLDER = "Texture/Card";
  static constexpr std::string_view CARD_BACK_PREFIX = "Card-Back-BG-";

  SettingManager();

  // switches
  bool GetSound() const;
  void SetSound(bool on);
  bool GetMuiscOn() const;
  void SetMuiscOn(bool on);
  bool GetAutoHint() const;
  void SetAutoHint(bool on);
  bool GetLeftHand() const;
  void SetLeftHand(bool on);
  bool GetRestrictedDeal() const;
  void SetRestrictedDeal(bool on);
  bool GetNotificationOn() const;
  void SetNotificationOn(bool on);
  // Ads play muted unless both sound and music are on.
  bool GetAdMuted() const;

  // choices; a stored value outside the known range or list reads as the default, with one warning
  int GetDifficulty() const;
  void SetDifficulty(int index);
  int GetCardFrontStyleId() const;
  void SetCardFrontStyleId(int style);
  std::string GetCardBackStyleId() const;
  void SetCardBackStyleId(std::string_view name);
  std::string GetBackdropId() const;
  void SetBackdropId(std::string_view name);
  std::string GetLanguage() const;
  void SetLanguage(std::string_view name);
  // 0 portrait, 1 landscape, 2 automatic; never chosen: landscape on a tablet, else portrait
  int GetScreenOrientation() const;
  void SetScreenOrientation(int orientation);

  // developer switches (stored and shown only)
  int GetDeveloperWin() const;
  void SetDeveloperWin(int value);
  int GetDeveloperMoveCard() const;
  void SetDeveloperMoveCard(int value);
  int GetDeveloperPlayCard() const;
  void SetDeveloperPlayCard(int value);

  // lists, built once at creation
  const std::vector<std::string>& GetBackdropList() const { return backdropList_; }
  const std::vector<std::string>& GetCardBackStyleList() const { return cardBackStyleList_; }
  const std::vector<int>& GetCardFrontStyleList() const { return cardFrontStyleList_; }
  const std::vector<std::string>& GetLanguageList() const { return languageList_; }

  // The device-type question behind the orientation default; a desktop is no tablet.
  void SetTabletCheck(std::function<bool()> isTablet) { isTablet_ = std::move(isTablet); }

 private:
  int GetRangedInt(std::string_view key, int defaultValue, int count) const;
  std::string GetListedName(std::string_view key, const std::vector<std::string>& known) const;
  void WarnOnce(std::string_view key, const std::string& value) const;

  std::vector<std::string> backdropList_;
  std::vector<std::string> cardBackStyleList_;
  std::vector<int> cardFrontStyleList_;
  std::vector<std::string> languageList_;  // stays empty: the language picker asks I18NManager
  std::function<bool()> isTablet_;
  mutable std::set<std::string> warned_;  // key + value already reported
};

}  // namespace app
