#pragma once
// Registers the view framework's own templates: the toast, the three message boxes and the
// loading view. Call once at start-up, before anything is shown.

namespace app {

void RegisterUITemplates();

}  // namespace app
