#pragma once
// Appends each record as one JSON line to <folder>/analytics/<service>.jsonl. Write only
// queues the record; one writer thread formats and appends, so a frame never waits on the
// disk. Flush waits until everything queued is on disk; the destructor flushes and stops.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "services/analytics/analytics_record.h"

namespace services {

class JsonLinesWriter : public AnalyticsSink {
 public:
  static constexpr const char* FOLDER = "analytics";
  static constexpr const char* EXTENSION = ".jsonl";

  explicit JsonLinesWriter(std::filesystem::path dataFolder);
  ~JsonLinesWriter() override;
  JsonLinesWriter(const JsonLinesWriter&) = delete;
  JsonLinesWriter& operator=(const JsonLinesWriter&) = delete;

  void Write(const AnalyticsRecord& record) override;
  void Flush();

  std::filesystem::path FileOf(const std::string& service) const;

 private:
  void Run();
  void Append(const AnalyticsRecord& record);

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  std::deque<AnalyticsRecord> queue_;
  bool busy_ = false;
  bool stop_ = false;
  std::map<std::string, std::unique_ptr<std::FILE, int (*)(std::FILE*)>> files_;  // writer thread only
  std::thread thread_;
};

}  // namespace services
