/*
 * Answers the quit request by asking the application to quit.
 */
#include "app/glue/ad_logic_seam.h"

#include "engine/runner/application.h"

namespace app {

void AdLogicSeam::ShowQuit() { engine::Application::Quit(); }

}  // namespace app
