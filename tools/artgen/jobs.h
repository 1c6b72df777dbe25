// Every generator module adds its pictures as independent jobs, which main runs in parallel.
#pragma once

#include <functional>
#include <vector>

#include "output.h"

namespace artgen {

using Job = std::function<void()>;
using Jobs = std::vector<Job>;

void AddFaceJobs(Output& out, Jobs& jobs);      // Card/cardstyle01..05
void AddBackJobs(Output& out, Jobs& jobs);      // Texture/Card/Card-Back-BG-*
void AddTableJobs(Output& out, Jobs& jobs);     // slot, shadow, overlay, hint frame
void AddBackdropJobs(Output& out, Jobs& jobs);  // Texture/Bg and Texture/bg_thumbnail
void AddUiJobs(Output& out, Jobs& jobs);        // Texture/UI
void AddCampaignJobs(Output& out, Jobs& jobs);  // SelfAd/remote_config

// Folder and atlas names the game reads.
inline constexpr const char* FACE_ATLAS_PREFIX = "Card/cardstyle";
inline constexpr const char* CARD_FOLDER = "Texture/Card";
inline constexpr const char* BACKDROP_FOLDER = "Texture/Bg";
inline constexpr const char* THUMBNAIL_FOLDER = "Texture/bg_thumbnail";
inline constexpr const char* UI_FOLDER = "Texture/UI";
inline constexpr const char* CARD_BACK_PREFIX = "Card-Back-BG-";

// Sprite layout of a face atlas: 13 ranks across, 4 suits down, a gap against bleeding.
inline constexpr int ATLAS_GAP = 2;

// Contact sheets for a person to look at, drawn from the written files.
void WriteContactSheets(const Output& out, const std::string& cards_sheet,
                        const std::string& ui_sheet);

}  // namespace artgen
