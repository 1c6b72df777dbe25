#include "app/glue/kit_hooks.h"

#include "app/audio/i18n_manager.h"
#include "kit/util/game_hooks.h"
#include "services/common/service_texts.h"

namespace app {

void InstallKitHooks() {
  kit::GameHooks hooks;
  hooks.currentLanguage = [] { return I18NManager::Instance().GetLanguage(); };
  kit::InstallGameHooks(std::move(hooks));
  // The outside services' own screens follow the player's language too.
  services::ServiceTexts::Instance().SetLanguageSource([] { return I18NManager::Instance().GetLanguage(); });
}

}  // namespace app
