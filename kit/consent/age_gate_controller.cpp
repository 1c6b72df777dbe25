/*
 * Keeps the age in the stored preferences and compares it strictly: with a threshold of 13, 12 is
 * a child's age, 13 is not.
 */
#include "kit/consent/age_gate_controller.h"

#include "kit/config/ad_config.h"
#include "kit/util/pell_player_prefs.h"

namespace kit {

int AgeGateController::GetUserAge() const { return PellPlayerPrefs::GetInt(AgeKey, NOT_ASKED); }

void AgeGateController::SetUserAge(int age) { PellPlayerPrefs::SaveInt(AgeKey, age); }

bool AgeGateController::IsADForChild() const {
  const int age = GetUserAge();
  return age != NOT_ASKED && age < AdConfig::Instance().forChildAge();
}

}  // namespace kit
