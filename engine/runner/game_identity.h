#pragma once
// The names a game gives the program around it; the engine keeps none of its own.
#include <string>

namespace engine {

struct GameIdentity {
  std::string title;         // the window's and its error boxes' title
  std::string programName;   // in the usage text when the command line has no program name
  std::string folderName;    // of the default data folder (DefaultDataDir)
  std::string logFileName;   // in the data folder
  std::string lockFileName;  // in the data folder (FolderLock)
};

}  // namespace engine
