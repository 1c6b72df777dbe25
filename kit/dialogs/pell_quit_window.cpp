/*
 * Both buttons close through PellFloatDialog; Exit does so before calling SentToBack.
 */
#include "kit/dialogs/pell_quit_window.h"

#include "kit/util/utils.h"

namespace kit {

void PellQuitWindow::Exit() {
  Close(true);
  Utils::SentToBack();
}

void PellQuitWindow::Cancel() { Close(true); }

}  // namespace kit
