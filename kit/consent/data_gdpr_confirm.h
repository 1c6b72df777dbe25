#pragma once
// The stored privacy-confirmation record: whether the dialog is still to be shown for the
// first time and whether the player agreed. Kept as JSON under "GDPRConfirm"; created (and
// saved) on first use, so the key always exists after the first start.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/singleton.h"

namespace kit {

struct GDPRConfirm {
  bool firstShow = true;
  bool agree = true;
};
void to_json(nlohmann::json& j, const GDPRConfirm& c);
void from_json(const nlohmann::json& j, GDPRConfirm& c);

class DataGDPRConfirm : public engine::Singleton<DataGDPRConfirm> {
 public:
  static constexpr std::string_view GDPRConfirmKey = "GDPRConfirm";

  DataGDPRConfirm();

  bool GetGDPRFirstShow() const { return confirm.firstShow; }
  void SetGDPRFirstShow(bool on);
  bool GetGDPRAgreeState() const { return confirm.agree; }
  void SetGDPRAgreeState(bool on);

  GDPRConfirm confirm;

 private:
  void Save() const;
};

}  // namespace kit
