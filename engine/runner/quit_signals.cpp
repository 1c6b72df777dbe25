/*
 * Records the last quit signal in a process-wide flag that the run loop polls, and restores the
 * earlier handlers on destruction.
 */
#include "engine/runner/quit_signals.h"

#include <signal.h>

#include <csignal>

namespace engine {
namespace {

constexpr int SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int COUNT = int(sizeof SIGNALS / sizeof SIGNALS[0]);

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_previous[COUNT];

void Note(int signal) { g_received = signal; }

}  // namespace

QuitSignals::QuitSignals() {
  // Cleared before the handlers go in, so a signal arriving during installation is kept.
  g_received = 0;
  struct sigaction a {};
  a.sa_handler = Note;
  sigemptyset(&a.sa_mask);
  // The reset is per signal: SIGHUP after SIGTERM is still caught and replaces the note.
  a.sa_flags = SA_RESETHAND;  // the second one is not caught
  for (int i = 0; i < COUNT; ++i) sigaction(SIGNALS[i], &a, &g_previous[i]);
}

QuitSignals::~QuitSignals() {
  for (int i = 0; i < COUNT; ++i) sigaction(SIGNALS[i], &g_previous[i], nullptr);
  g_received = 0;
}

int QuitSignals::Received() { return g_received; }

const char* QuitSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGINT: return "SIGINT";
    default: return "a signal";
  }
}

}  // namespace engine
