#include "kit/consent/data_gdpr_confirm.h"

#include "kit/util/pell_player_prefs.h"

namespace kit {

void to_json(nlohmann::json& j, const GDPRConfirm& c) { j = nlohmann::json{{"firstShow", c.firstShow}, {"agree", c.agree}}; }

void from_json(const nlohmann::json& j, GDPRConfirm& c) {
  // A field that is missing keeps its new-record value.
  c.firstShow = j.value("firstShow", true);
  c.agree = j.value("agree", true);
}

DataGDPRConfirm::DataGDPRConfirm() {
  // A damaged record is logged by the store and starts again as a new one.
  confirm = PellPlayerPrefs::LoadFromJson<GDPRConfirm>(GDPRConfirmKey).value_or(GDPRConfirm{});
  Save();
}

void DataGDPRConfirm::SetGDPRFirstShow(bool on) {
  confirm.firstShow = on;
  Save();
}

void DataGDPRConfirm::SetGDPRAgreeState(bool on) {
  confirm.agree = on;
  Save();
}

void DataGDPRConfirm::Save() const { PellPlayerPrefs::SaveJsonData(GDPRConfirmKey, confirm); }

}  // namespace kit
