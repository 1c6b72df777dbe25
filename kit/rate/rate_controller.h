#pragma once
// When the game may ask the player for a rating, whether the player has rated, and the store
// page after a top rating. The record lives in the kit's stored settings under "RateCtrlSaveDate".
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/singleton.h"

namespace kit {

struct RateCtrlSaveDate {
  int askedRateTime = 0;  // asks while not rated, since install
  bool isRated = false;   // rated, or the prompt has been shown
};
void to_json(nlohmann::json& j, const RateCtrlSaveDate& r);
// Each field as stored when it has its type, else its default.
void from_json(const nlohmann::json& j, RateCtrlSaveDate& r);

// Where the app runs, as far as store links go.
enum class StorePlatform { Android, IOS, Other };

class RateController : public engine::Singleton<RateController> {
 public:
  // The desktop: no store app takes a store link there, so a top rating opens nothing.
  static constexpr StorePlatform PLATFORM = StorePlatform::Other;
  static constexpr std::string_view SAVE_KEY = "RateCtrlSaveDate";
  static constexpr std::string_view RATE_POP_KEY = "rate_pop";
  static constexpr int TOP_RATING_ABOVE = 4;  // a rating above this opens the store page
  static constexpr std::string_view ANDROID_STORE_LINK = "market://details?id=";
  static constexpr std::string_view IOS_STORE_HOST = "itunes.apple.com";
  static constexpr std::string_view IOS_REVIEW_LINK = "itms-apps://{0}/cn/app/id{1}?mt=8&action=write-review";

  // Loads the stored record; none, or one that cannot be read, gives a fresh one.
  RateController();

  // Whether the prompt is due now; every ask while not rated is counted and stored.
  bool IsShowRate();
  void Rate(int stars, std::string_view appId);
  void SetRated(bool value);
  bool rated() const { return saveData.isRated; }
  void ShowRate(std::string_view appId);

  const RateCtrlSaveDate& SaveData() const { return saveData; }
  // The store page to open on platform: "" where there is none (other platforms, or iOS
  // without an app id). Android's names the app's own package; the app id is not used there.
  static std::string StoreLink(StorePlatform platform, std::string_view appId, std::string_view packageName);

 private:
  void Save() const;

  RateCtrlSaveDate saveData;
};

}  // namespace kit
