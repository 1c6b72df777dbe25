#include "app/glue/kit_hooks.h"

#include "app/audio/i18n_manager.h"
#include "app/settings/setting_manager.h"
#include "kit/util/game_hooks.h"
#include "services/common/service_texts.h"

namespace app {

void InstallKitHooks() {
  kit::GameHooks hooks;
  hooks.isMuted = [] { return SettingManager::Instance().GetAdMuted(); };
  hooks.isNotificationOn = [] { return SettingManager::Instance().GetNotificationOn(); };
  hooks.currentLanguage = [] { return I18NManager::Instance().GetLanguage(); };
  // isBannerAllowed keeps the kit's default until the game has a reason to hold banners back.
  kit::InstallGameHooks(std::move(hooks));
  // The outside services' own screens follow the player's language too.
  services::ServiceTexts::Instance().SetLanguageSource([] { return I18NManager::Instance().GetLanguage(); });
}

}  // namespace app
