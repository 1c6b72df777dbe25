#pragma once
// What the game may ask of the program around it: a frame rate, going to the background,
// quitting. The runner carries the requests out between frames.
#include <functional>
#include <string>

namespace engine {

class Application {
 public:
  static constexpr int DEFAULT_FRAME_RATE = 60;

  // Frames a second the window runs at while something moves; 0 or less: the default.
  static void SetTargetFrameRate(int framesPerSecond);
  static int targetFrameRate();

  // Ends the run after the current frame (pausing first, as a phone app going away would).
  static void Quit();
  static bool quitRequested();

  // Leaves the game as a phone app goes to the background: it pauses (and so saves), and on
  // the desktop the program then ends.
  static void MoveToBack();

  // The window's title (the game's name in the player's language).
  static void SetWindowTitle(std::string title);
  static const std::string& windowTitle();

  // ---- runner side -----------------------------------------------------------------------
  static void SetMoveToBackHandler(std::function<void()> handler);
  static void SetWindowTitleHandler(std::function<void(const std::string&)> handler);
  // Back to a fresh start: default frame rate, no quit asked, no title, no handlers.
  static void Reset();
};

}  // namespace engine
