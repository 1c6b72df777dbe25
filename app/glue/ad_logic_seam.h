#pragma once
// The back key's calls into the kit's start-up object: its floating dialogs and its quit window.
// Without the kit there are no kit dialogs, and the quit window is the quit itself: the flow
// director has saved before it asks.
namespace app {

class AdLogicSeam {
 public:
  // Closes every open kit dialog; true when one was open.
  static bool CloseSelfAdDialog() { return false; }
  // Opens the quit window; for now the program ends (after a pause, as on a phone).
  static void ShowQuit();
};

}  // namespace app
