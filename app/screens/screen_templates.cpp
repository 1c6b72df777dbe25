/*
 * One call runs the registration functions of the screens whose headers are included here, one
 * after another, and keeps no state of its own.
 */
#include "app/screens/screen_templates.h"

#include "app/screens/ui_daily.h"
#include "app/screens/ui_developer.h"
#include "app/screens/ui_game_complete.h"
#include "app/screens/ui_home.h"
#include "app/screens/ui_home_option.h"
#include "app/screens/ui_menu.h"
#include "app/screens/ui_option.h"
#include "app/screens/ui_pause.h"
#include "app/screens/ui_pickers.h"
#include "app/screens/ui_rate.h"
#include "app/screens/ui_start_game_box.h"
#include "app/screens/ui_statistics.h"
#include "app/screens/ui_theme.h"
#include "app/screens/ui_top.h"

namespace app {

// Including a header registers nothing by itself: a new screen needs its header above and its call
// in this list. Nothing is returned, so a caller gets no sign of how a registration went.
void RegisterScreenTemplates() {
  RegisterUIHomeTemplate();
  RegisterUIHomeOptionTemplate();
  RegisterUIMenuTemplate();
  RegisterUITopTemplate();
  RegisterUIStartGameBoxTemplate();
  RegisterUIPauseTemplate();
  RegisterUIGameCompleteTemplate();
  RegisterUIStatisticsTemplates();
  RegisterUIOptionTemplate();
  RegisterUIDeveloperTemplate();
  RegisterUIThemeTemplate();
  RegisterPickerTemplates();
  RegisterUIDailyTemplates();
  RegisterUIRateTemplate();
}

}  // namespace app
