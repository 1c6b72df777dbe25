#include "kit/util/pell_player_prefs.h"

#include "engine/prefs/prefs.h"

namespace kit {
namespace {
engine::Prefs& Store() { return engine::Prefs::Instance(); }
}  // namespace

void PellPlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

void PellPlayerPrefs::SetBool(std::string_view key, bool value) {
  Store().SetInt(key, value ? BOOL_TRUE : BOOL_FALSE);
}

void PellPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}

int PellPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}

bool PellPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  return GetInt(key, defaultValue ? BOOL_TRUE : BOOL_FALSE) == BOOL_TRUE;
}

std::string PellPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void PellPlayerPrefs::SaveInt(std::string_view key, int value) {
  SetInt(key, value);
  Save();
}

void PellPlayerPrefs::SaveBool(std::string_view key, bool value) {
  SetBool(key, value);
  Save();
}

void PellPlayerPrefs::SaveString(std::string_view key, std::string_view value) {
  SetString(key, value);
  Save();
}

void PellPlayerPrefs::Save() { Store().Save(); }

bool PellPlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void PellPlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void PellPlayerPrefs::SaveJsonText(std::string_view key, const std::string& text) {
  const std::string name(key);
  PellLog::Debug("Save name: " + name + " , value : " + text);
  if (text.empty()) {
    PellLog::Warning("Save name: " + name + " , ToJson error!");
    return;
  }
  SetString(key, text);
  Save();
}

void PellPlayerPrefs::WarnUnreadable(std::string_view key, const char* what) {
  PellLog::Warning("LoadFromJson name: " + std::string(key) + " , unreadable (" + what +
                   "); using the default record");
}

}  // namespace kit
