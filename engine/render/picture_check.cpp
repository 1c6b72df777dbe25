/*
 * Runs picture checks one at a time on a single worker thread fed by a queue. Request appends a
 * job and wakes the worker, which checks the file with the mutex released and posts the answer to
 * the main thread. The mutex guards the queue and both flags.
 */
#include "engine/render/picture_check.h"

#include <SDL_image.h>

#include "engine/res/resources.h"
#include "engine/thread/main_thread.h"

namespace engine {

PictureCheck::~PictureCheck() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    jobs_.clear();
  }
  // Notified and joined with the mutex free: the worker must lock it again to finish its job, so
  // joining while holding it would never return.
  wake_.notify_all();
  idle_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void PictureCheck::Request(std::string file, int maxSide, Done done) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(Job{std::move(file), maxSide, std::move(done)});
  if (!worker_.joinable()) {
    IMG_Init(IMG_INIT_PNG);  // loads the decoder here rather than lazily on two threads at once
    worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_all();
}

size_t PictureCheck::pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size() + (busy_ ? 1 : 0);
}

bool PictureCheck::WaitIdle(std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [&] { return jobs_.empty() && !busy_; });
}

PictureCheck::Result PictureCheck::Check(const std::string& file, int maxSide) {
  Result r;
  const auto size = ReadPngSize(file);
  if (!size) {
    r.error = "not a PNG picture";
    return r;
  }
  r.width = size->first;
  r.height = size->second;
  // The bound itself passes: with maxSide 4096, 4096x4096 goes on to the decode and 4097x10 is
  // refused.
  if (r.width > maxSide || r.height > maxSide) {
    r.error = std::to_string(r.width) + "x" + std::to_string(r.height) + " is larger than " +
              std::to_string(maxSide) + "x" + std::to_string(maxSide);
    return r;
  }
  SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* pixels = in ? IMG_LoadPNG_RW(in) : nullptr;
  // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not the decode worked.
  if (in) SDL_RWclose(in);
  if (!pixels) {
    r.error = std::string("does not decode: ") + IMG_GetError();  // SDL keeps its error per thread
  } else if (pixels->w != r.width || pixels->h != r.height) {
    r.error = "decodes to another size than its header gives";
  } else {
    r.ok = true;
  }
  SDL_FreeSurface(pixels);
  return r;
}

void PictureCheck::Run() {
  // What SDL keeps for this thread (its error text after a failed decode) goes with it.
  struct ThreadCleanup {
    ~ThreadCleanup() { SDL_TLSCleanup(); }
  } cleanup;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
    if (stop_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set under the same lock as the pop, so pending() and WaitIdle never see the job in neither
    // place.
    busy_ = true;
    lock.unlock();
    Result result = Check(job.file, job.maxSide);
    // Posted before busy_ is cleared, so once WaitIdle answers true the finished checks' answers
    // are already with the main thread.
    MainThread::Post([done = std::move(job.done), result = std::move(result)] {
      if (done) done(result);
    });
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

}  // namespace engine
