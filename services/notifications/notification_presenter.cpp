/*
 * Shows a due notification through libnotify, or logs it when there is no session bus or the
 * library cannot be used; the choice is made once, when the presenter is created. The desktop way
 * keeps a service thread with its own GLib context and loop. Present packs the text and the click
 * handler into a heap job and queues it there, the job then hangs on the notification's action,
 * and a click travels back through MainThread::Post. Each raw job pointer is handed to GLib
 * together with FreeJob, so it has one owner at a time.
 */
#include "services/notifications/notification_presenter.h"

#include <cstdlib>
#include <thread>

#include <libnotify/notify.h>

#include "engine/core/shared_library.h"
#include "engine/log/log.h"
#include "engine/thread/main_thread.h"

namespace services {
namespace {

constexpr const char* LOG_TAG = "[Notifications] ";
// Opened only where a session bus can show what it sends, never at program start.
constexpr const char* NOTIFY_LIBRARY = "libnotify.so.4";

// decltype takes just the signatures from the libnotify header; the addresses are looked up at run
// time, so these uses do not link the program to the library.
struct Notify {
  decltype(&notify_init) init = nullptr;
  decltype(&notify_uninit) uninit = nullptr;
  decltype(&notify_notification_new) notificationNew = nullptr;
  decltype(&notify_notification_add_action) addAction = nullptr;
  decltype(&notify_notification_show) show = nullptr;
  std::string error;  // why it cannot be used; empty when it can
};

// Loads on the first call and keeps the result. The library object is static as well, so it
// outlives the lambda and the pointers taken from it stay usable.
const Notify& TheNotify() {
  static const Notify notify = [] {
    static const engine::SharedLibrary library(NOTIFY_LIBRARY);
    Notify n;
    n.init = library.Find<decltype(n.init)>("notify_init");
    n.uninit = library.Find<decltype(n.uninit)>("notify_uninit");
    n.notificationNew = library.Find<decltype(n.notificationNew)>("notify_notification_new");
    n.addAction = library.Find<decltype(n.addAction)>("notify_notification_add_action");
    n.show = library.Find<decltype(n.show)>("notify_notification_show");
    if (!(n.init && n.uninit && n.notificationNew && n.addAction && n.show)) n.error = library.error();
    return n;
  }();
  return notify;
}
constexpr const char* SESSION_BUS_VARIABLE = "DBUS_SESSION_BUS_ADDRESS";
constexpr const char* CLICK_ACTION = "default";
constexpr const char* CLICK_LABEL = "Open";

void LogNotification(const LocalNotification& n) {
  engine::Log::Info(std::string(LOG_TAG) + "shown: " + n.title + ": " + n.body);
}

// One notification on its way to the service; owned by the GLib callbacks that carry it.
struct Job {
  LocalNotification notification;
  std::function<void()> onClick;
};

void FreeJob(gpointer data) { std::unique_ptr<Job> owned(static_cast<Job*>(data)); }

// Called on the service thread, hence the post instead of a direct call. The job is not freed
// here: it stays with the notification's action until FreeJob runs.
void OnAction(NotifyNotification*, char*, gpointer data) {
  if (auto& click = static_cast<Job*>(data)->onClick) engine::MainThread::Post(click);
}

void OnClosed(NotifyNotification* n, gpointer) { g_object_unref(n); }

// Runs on the service thread: libnotify and its bus proxy live there with their own loop.
gboolean ShowOnServiceThread(gpointer data) {
  // The queue frees the first job as soon as this function returns, but the click handler must
  // last as long as the notification, so the content moves into a second job.
  auto job = std::make_unique<Job>(std::move(*static_cast<Job*>(data)));
  const LocalNotification& n = job->notification;
  const Notify& notify = TheNotify();
  NotifyNotification* shown = notify.notificationNew(n.title.c_str(), n.body.c_str(),
                                                     n.smallIcon.empty() ? nullptr : n.smallIcon.c_str());
  // The action takes the job over on the next line, and the unref on the failure path can free it
  // with the notification. The log line after that needs its own copy, as n would dangle.
  const LocalNotification copy = n;
  notify.addAction(shown, CLICK_ACTION, CLICK_LABEL, OnAction, job.release(), FreeJob);
  g_signal_connect(shown, "closed", G_CALLBACK(OnClosed), nullptr);
  GError* error = nullptr;
  if (!notify.show(shown, &error)) {
    engine::Log::Warning(std::string(LOG_TAG) + "the desktop did not take the notification: " +
                         (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
    g_object_unref(shown);
    LogNotification(copy);
  }
  return G_SOURCE_REMOVE;
}

class DesktopPresenter final : public NotificationPresenter {
 public:
  explicit DesktopPresenter(const std::string& appName)
      : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)) {
    thread_ = std::thread([this, appName] {
      // Must come before init: the bus proxy libnotify creates on this thread delivers its signals
      // to the context that is the thread's default at that time.
      g_main_context_push_thread_default(context_);
      TheNotify().init(appName.c_str());
      g_main_loop_run(loop_);
      TheNotify().uninit();
      g_main_context_pop_thread_default(context_);
    });
  }

  ~DesktopPresenter() override {
    g_main_loop_quit(loop_);
    // The thread uses the loop and the context up to its last statement, so both references are
    // dropped only after the join.
    if (thread_.joinable()) thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }

  void Present(const LocalNotification& notification, std::function<void()> onClick) override {
    auto job = std::make_unique<Job>(Job{notification, std::move(onClick)});
    g_main_context_invoke_full(context_, G_PRIORITY_DEFAULT, ShowOnServiceThread, job.release(), FreeJob);
  }

 private:
  // Declared before loop_, which is built from it; members are initialised in declaration order.
  GMainContext* context_;
  GMainLoop* loop_;
  std::thread thread_;
};

}  // namespace

void LogPresenter::Present(const LocalNotification& notification, std::function<void()>) {
  LogNotification(notification);
}

std::unique_ptr<NotificationPresenter> MakeDesktopPresenter(const std::string& appName) {
  const char* bus = std::getenv(SESSION_BUS_VARIABLE);
  // Tested before TheNotify is touched, so a run without a bus does not open the library. A
  // variable that is set but empty counts as no bus.
  if (!bus || !*bus) {
    engine::Log::Info(std::string(LOG_TAG) + "no session bus: due notifications are logged");
    return std::make_unique<LogPresenter>();
  }
  if (const std::string& error = TheNotify().error; !error.empty()) {
    engine::Log::Warning(std::string(LOG_TAG) + error + ": due notifications are logged");
    return std::make_unique<LogPresenter>();
  }
  return std::make_unique<DesktopPresenter>(appName);
}

}  // namespace services
