#include "services/analytics/cloud_analytics_service.h"

#include <memory>
#include <mutex>

#include "engine/core/singletons.h"
#include "services/analytics/analytics_outputs.h"
#include "services/analytics/json_lines_writer.h"
#include "services/common/json_file.h"

namespace services {
namespace {

struct Files {
  std::shared_ptr<JsonLinesWriter> writer;
  std::filesystem::path folder;
};

Files& Shared() {
  static Files files;
  return files;
}

// Writes what is queued when the program ends (made after the state it reads, so it runs
// before that state is gone).
struct FlushAtExit {
  ~FlushAtExit() { FlushAnalyticsFiles(); }
};

[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&StopAnalyticsFiles);

}  // namespace

void EnsureAnalyticsFiles() {
  Files& f = Shared();
  static FlushAtExit atExit;
  const std::filesystem::path folder = DataFolder();
  if (f.writer && f.folder == folder) {
    AnalyticsOutputs::Instance().Add(f.writer);  // a fresh outputs list gets it again
    return;
  }
  StopAnalyticsFiles();
  if (folder.empty()) return;  // a memory-only run keeps no files
  f.writer = std::make_shared<JsonLinesWriter>(folder);
  f.folder = folder;
  AnalyticsOutputs::Instance().Add(f.writer);
}

void StopAnalyticsFiles() {
  Files& f = Shared();
  if (!f.writer) return;
  if (AnalyticsOutputs::HasInstance()) AnalyticsOutputs::Instance().Remove(f.writer);
  f.writer.reset();  // joins the writer after it wrote everything queued
  f.folder.clear();
}

void CloudAnalyticsService::LogEvent(std::string_view name) { LogEvent(name, {}); }

void CloudAnalyticsService::Initialize() {
  initialized_ = true;
  EnsureAnalyticsFiles();
}

void FlushAnalyticsFiles() {
  if (Shared().writer) Shared().writer->Flush();
}

void CloudAnalyticsService::LogEvent(std::string_view name, Params params) {
  AnalyticsOutputs::Instance().Write(AnalyticsRecord{SERVICE, "event", std::string(name), std::move(params)});
}

void CloudAnalyticsService::LogPurchase(Params params) {
  AnalyticsOutputs::Instance().Write(AnalyticsRecord{SERVICE, "purchase", PURCHASE_EVENT, std::move(params)});
}

}  // namespace services

