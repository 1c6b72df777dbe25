#pragma once
// Registers the templates of the game screens: home, home options, menu bar, top bar, start and
// pause boxes and the game-complete dialog. Call once at start-up, before anything is shown.
namespace app {

void RegisterScreenTemplates();

}  // namespace app
