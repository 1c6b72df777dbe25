#pragma once
// Tells a callback that may outlive its owner (a download, a service's answer, a queued post)
// whether the owner still lives. The owner keeps a LifeToken; the callback keeps a LifeWatch.
#include <memory>

namespace engine {

class LifeWatch {
 public:
  LifeWatch() = default;
  bool Alive() const { return !life_.expired(); }
  explicit operator bool() const { return Alive(); }
  void Reset() { life_.reset(); }

 private:
  friend class LifeToken;
  explicit LifeWatch(std::weak_ptr<const void> life) : life_(std::move(life)) {}
  std::weak_ptr<const void> life_;
};

class LifeToken {
 public:
  LifeToken() : life_(std::make_shared<char>(0)) {}
  // A copy is another owner: it gets a life of its own.
  LifeToken(const LifeToken&) : LifeToken() {}
  LifeToken& operator=(const LifeToken&) { return *this; }

  LifeWatch Watch() const { return LifeWatch(life_); }
  // Ends the life early (before the owner's destructor): every watch reads dead from here on.
  void End() { life_.reset(); }

 private:
  std::shared_ptr<char> life_;
};

}  // namespace engine
