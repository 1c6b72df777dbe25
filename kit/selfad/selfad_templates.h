#pragma once
// Registers the self-promotion view templates: "Prefabs/PellAdsWindow", "Prefabs/PellAdQuit",
// "Prefabs/PellAdBreak" and the gift icon "Prefabs/UIGiftIcon". Each is built for the screen's
// orientation at the time it is made (portrait or landscape places, and the view's isPortrait).
namespace kit {

void RegisterSelfAdTemplates();

}  // namespace kit
