/*
 * Carries records from the calling threads to one background thread through a queue guarded by
 * mutex_. Write pushes and wakes; Run takes the whole queue and appends it with the lock released,
 * so a slow disk does not hold up Write. Flush sleeps on drained_ until nothing is queued or in
 * progress.
 */
#include "services/analytics/json_lines_writer.h"

#include <system_error>

#include "engine/log/log.h"

namespace services {

// thread_ is the last member declared, so the mutex, the conditions, the queue and the flags exist
// before Run starts to use them.
JsonLinesWriter::JsonLinesWriter(std::filesystem::path dataFolder, uintmax_t keepBytes)
    : folder_(std::move(dataFolder) / FOLDER), keepBytes_(keepBytes), thread_([this] { Run(); }) {}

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
    // stop_ alone does not end the loop: with records still queued, one more batch is written
    // first.
    if (queue_.empty() && stop_) break;
    std::deque<AnalyticsRecord> batch;
    batch.swap(queue_);
    // Marks a batch that has left queue_ but is not yet appended; without it Flush would see an
    // empty queue and return too early.
    busy_ = true;
    lock.unlock();
    for (const AnalyticsRecord& record : batch) Append(record);
    lock.lock();
    busy_ = false;
    drained_.notify_all();
  }
  files_.clear();
}

engine::AppendFile* JsonLinesWriter::Open(const std::string& service) {
  auto it = files_.find(service);
  // A closed appender in the map means an earlier attempt failed, and it is not tried again.
  if (it != files_.end()) return it->second->IsOpen() ? it->second.get() : nullptr;
  const std::filesystem::path file = FileOf(service);
  auto appender = std::make_unique<engine::AppendFile>(file, file.string() + PREVIOUS_SUFFIX, keepBytes_);
  std::string error;
  // A link in place of the folder would take the events outside the data folder.
  if (engine::IsOwnFolder(folder_, error)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (!appender->Open(error) && appender->IsOpen()) {
      engine::Log::Warning("analytics: " + error);
    }
  }
  if (!appender->IsOpen()) {
    engine::Log::Warning("analytics: cannot write " + file.string() + " (" + error + "); its events are dropped");
  }
  engine::AppendFile* open = appender->IsOpen() ? appender.get() : nullptr;
  files_.emplace(service, std::move(appender));
  return open;
}

void JsonLinesWriter::Append(const AnalyticsRecord& record) {
  engine::AppendFile* file = Open(record.service);
  if (!file) return;
  std::string error;
  if (!file->Append(ToJsonLine(record) + '\n', error)) {
    engine::Log::Warning("analytics: " + error);
  }
}

}  // namespace services
