#pragma once
// The four pickers of the theme and options screens, each the one picker dialog with its own
// choices: table backdrop, card back, card face style and language.
namespace app {

// "Prefabs/UIBackdrop", "Prefabs/UICardBackStyle", "Prefabs/UICardFrontStyle", "Prefabs/UILanguages"
// and their item templates.
void RegisterPickerTemplates();

}  // namespace app
