#pragma once
// Appends each record as one JSON line to <folder>/analytics/<service>.jsonl, kept below
// `keepBytes` as the log is: a line that would take a file past it first moves the file to
// "<service>.jsonl.1", so the two hold every event of the last `keepBytes`. Write only
// queues the record; one writer thread formats and appends, so a frame never waits on the
// disk. Flush waits until everything queued is on disk; the destructor flushes and stops.
// The folder and its files are never links, pipes or devices (such an event is dropped, logged).
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/prefs/stored_file.h"
#include "services/analytics/analytics_record.h"

namespace services {

class JsonLinesWriter : public AnalyticsSink {
 public:
  static constexpr const char* FOLDER = "analytics";
  static constexpr const char* EXTENSION = ".jsonl";
  static constexpr const char* PREVIOUS_SUFFIX = ".1";
  static constexpr uintmax_t KEEP_BYTES = uintmax_t(1) << 20;

  explicit JsonLinesWriter(std::filesystem::path dataFolder, uintmax_t keepBytes = KEEP_BYTES);
  ~JsonLinesWriter() override;
  JsonLinesWriter(const JsonLinesWriter&) = delete;
  JsonLinesWriter& operator=(const JsonLinesWriter&) = delete;

  void Write(const AnalyticsRecord& record) override;
  void Flush();

  std::filesystem::path FileOf(const std::string& service) const;

 private:
  void Run();
  void Append(const AnalyticsRecord& record);

  engine::AppendFile* Open(const std::string& service);

  std::filesystem::path folder_;
  uintmax_t keepBytes_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  std::deque<AnalyticsRecord> queue_;
  bool busy_ = false;
  bool stop_ = false;
  // writer thread only; a service whose file could not be opened keeps a closed one, so the
  // reason is logged once
  std::map<std::string, std::unique_ptr<engine::AppendFile>> files_;
  std::thread thread_;
};

}  // namespace services
