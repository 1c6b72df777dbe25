#include "app/glue/kit_hooks.h"

#include "app/audio/i18n_manager.h"
#include "kit/util/game_hooks.h"

namespace app {

void InstallKitHooks() {
  kit::GameHooks hooks;
  hooks.currentLanguage = [] { return I18NManager::Instance().GetLanguage(); };
  kit::InstallGameHooks(std::move(hooks));
}

}  // namespace app
