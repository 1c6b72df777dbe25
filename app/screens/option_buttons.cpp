/*
 * Attaches click listeners to whichever of the four buttons are set; the targets are looked up at
 * the click, not when binding.
 */
#include "app/screens/option_buttons.h"

#include "app/glue/game_services_mgr.h"
#include "app/screens/view_names.h"
#include "app/ui/ui_dialog.h"
#include "app/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "kit/util/utils.h"

namespace app {

void BindOptionButtons(UIDialog& dialog, const OptionButtons& buttons) {
  if (buttons.language) {
    buttons.language->onClick.AddListener([] {
      if (UIManager* ui = UIManager::instance()) ui->Show(ViewNames::UILanguages);
    });
  }
  if (buttons.quitGame) {
    // The listener outlives this call and may outlive the dialog, so it holds a weak handle: with
    // the dialog gone, Hide is skipped and SentToBack still runs.
    buttons.quitGame->onClick.AddListener([d = engine::Weak<UIDialog>(&dialog)] {
      if (d) d->Hide();
      kit::Utils::SentToBack();
    });
  }
  if (buttons.leaderboard) buttons.leaderboard->onClick.AddListener([] { GameServicesMgr::Instance().ShowLeaderboards(); });
  if (buttons.achievement) buttons.achievement->onClick.AddListener([] { GameServicesMgr::Instance().ShowAchievements(); });
}

}  // namespace app
