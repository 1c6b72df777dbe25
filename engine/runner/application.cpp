/*
 * Holds the run's frame rate, quit request and background handler in one static state that Reset
 * returns to its defaults; Quit just sets a flag for quitRequested to report.
 */
#include "engine/runner/application.h"

#include "engine/core/singletons.h"
#include "engine/log/log.h"

namespace engine {

[[maybe_unused]] const bool joined = Singletons::JoinForRun(&Application::Reset);

namespace {

struct AppState {
  int frameRate = Application::DEFAULT_FRAME_RATE;
  bool quit = false;
  std::function<void()> toBack;
};

// Built on first use, so it does not depend on the order in which other statics are initialised.
AppState& State() {
  static AppState state;
  return state;
}

}  // namespace

void Application::SetTargetFrameRate(int fps) { State().frameRate = fps > 0 ? fps : DEFAULT_FRAME_RATE; }
int Application::targetFrameRate() { return State().frameRate; }

void Application::Quit() { State().quit = true; }
bool Application::quitRequested() { return State().quit; }

void Application::MoveToBack() {
  if (State().toBack) {
    State().toBack();
  } else {
    Log::Info("Application: nothing to move to the background");
  }
}

void Application::SetMoveToBackHandler(std::function<void()> handler) { State().toBack = std::move(handler); }

// This also drops the background handler, which must then be set again.
void Application::Reset() { State() = AppState{}; }

}  // namespace engine
