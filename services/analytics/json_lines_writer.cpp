#include "services/analytics/json_lines_writer.h"

#include <system_error>

#include "engine/log/log.h"

namespace services {

JsonLinesWriter::JsonLinesWriter(std::filesystem::path dataFolder)
    : folder_(std::move(dataFolder) / FOLDER), thread_([this] { Run(); }) {}

JsonLinesWriter::~JsonLinesWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();  // the thread writes what is queued before it ends
}

std::filesystem::path JsonLinesWriter::FileOf(const std::string& service) const {
  return folder_ / (service + EXTENSION);
}

void JsonLinesWriter::Write(const AnalyticsRecord& record) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(record);
  }
  wake_.notify_one();
}

void JsonLinesWriter::Flush() {
  std::unique_lock lock(mutex_);
  drained_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void JsonLinesWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty() && stop_) break;
    std::deque<AnalyticsRecord> batch;
    batch.swap(queue_);
    busy_ = true;
    lock.unlock();
    for (const AnalyticsRecord& record : batch) Append(record);
    for (auto& [name, file] : files_) std::fflush(file.get());
    lock.lock();
    busy_ = false;
    drained_.notify_all();
  }
  files_.clear();
}

void JsonLinesWriter::Append(const AnalyticsRecord& record) {
  auto it = files_.find(record.service);
  if (it == files_.end()) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::FILE* f = std::fopen(FileOf(record.service).c_str(), "ab");
    if (!f) {
      engine::Log::Warning("analytics: cannot open " + FileOf(record.service).string() + ", event dropped");
      return;
    }
    it = files_.emplace(record.service, std::unique_ptr<std::FILE, int (*)(std::FILE*)>(f, &std::fclose)).first;
  }
  const std::string line = ToJsonLine(record) + '\n';
  if (std::fwrite(line.data(), 1, line.size(), it->second.get()) != line.size()) {
    engine::Log::Warning("analytics: cannot write " + FileOf(record.service).string());
  }
}

}  // namespace services
