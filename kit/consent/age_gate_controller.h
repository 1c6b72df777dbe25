#pragma once
// The user's age, asked once: 0 means not asked yet. Ads are for a child when a known age is
// below the configured threshold.
#include <string_view>

#include "engine/core/singleton.h"

namespace kit {

class AgeGateController : public engine::Singleton<AgeGateController> {
 public:
  static constexpr std::string_view AgeKey = "Prefs_AgeGate_Age";
  static constexpr int NOT_ASKED = 0;

  int GetUserAge() const;
  void SetUserAge(int age);
  bool AgeGateOn() const { return GetUserAge() == NOT_ASKED; }
  bool IsADForChild() const;
};

}  // namespace kit
