#pragma once
// SIGTERM, SIGHUP and SIGINT end a run as a normal exit that saves, as closing the window does:
// the handler only notes the signal (nothing else is safe in it), and the runner's loop, which
// looks at the note every frame, quits. A second signal of the same kind ends the program at
// once, for a save that hangs.
namespace engine {

class QuitSignals {
 public:
  // Installs the handlers; the destructor puts the earlier ones back.
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The signal that asked to quit, 0 while none did.
  static int Received();
  // "SIGTERM", "SIGHUP", "SIGINT"
  static const char* Name(int signal);
};

}  // namespace engine
