#pragma once
// A list of listeners a widget calls (onClick, onValueChanged). Listeners may add or remove
// listeners while it is being invoked: removed ones are not called any more, added ones
// first hear the next invocation.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener fn) {
    auto entry = std::make_shared<Entry>(Entry{nextId_, std::move(fn), true});
    entries_.push_back(std::move(entry));
    return nextId_++;
  }

  void RemoveListener(int id) {
    for (auto& e : entries_) {
      if (e->id == id) e->alive = false;
    }
    std::erase_if(entries_, [](const auto& e) { return !e->alive; });
  }

  void RemoveAllListeners() {
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
  }

  void Invoke(Args... args) {
    const auto snapshot = entries_;
    for (const auto& e : snapshot) {
      if (e->alive && e->fn) e->fn(args...);
    }
  }


 private:
  struct Entry {
    int id;
    Listener fn;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int nextId_ = 1;
};

}  // namespace engine
