/*
 * Gathers the per-view registration functions into one call, so start-up code needs no list of
 * them.
 */
#include "app/ui/ui_templates.h"

#include "app/ui/ui_loading.h"
#include "app/ui/ui_message_box.h"
#include "app/ui/ui_toast.h"

namespace app {

void RegisterUITemplates() {
  RegisterToastTemplate();
  RegisterMessageBoxTemplates();
  RegisterLoadingViewTemplate();
}

}  // namespace app
