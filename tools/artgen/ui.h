// Interface pictures, split by kind; all of them live in one folder.
#pragma once

#include <string>

#include "jobs.h"

namespace artgen {

inline std::string UiPath(const std::string& name) { return std::string(UI_FOLDER) + "/" + name; }

void AddIconJobs(Output& out, Jobs& jobs);   // white glyphs
void AddFrameJobs(Output& out, Jobs& jobs);  // panels, buttons, bars, controls, calendar cells
void AddAwardJobs(Output& out, Jobs& jobs);  // stars, crown, medals, trophy, gift, logo, ad pictures

}  // namespace artgen
