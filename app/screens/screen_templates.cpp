#include "app/screens/screen_templates.h"

#include "app/screens/ui_game_complete.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_home_option.h"
#include "app/screens/ui_menu.h"
#include "app/screens/ui_pause.h"
#include "app/screens/ui_rate.h"
#include "app/screens/ui_start_game_box.h"
#include "app/screens/ui_top.h"

namespace app {

void RegisterScreenTemplates() {
  RegisterUIHomeTemplate();
  RegisterUIHomeOptionTemplate();
  RegisterUIMenuTemplate();
  RegisterUITopTemplate();
  RegisterUIStartGameBoxTemplate();
  RegisterUIPauseTemplate();
  RegisterUIGameCompleteTemplate();
  RegisterUIRateTemplate();
}

}  // namespace app
