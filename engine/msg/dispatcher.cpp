/*
 * Keeps listeners by name in the order they were added and calls them in turn with one shared
 * payload. Removal only marks an entry; Compact erases marked ones when no Send is running, so a
 * handler may add, remove or send while it is being called.
 */
#include "engine/msg/dispatcher.h"

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

Dispatcher::ListenerId Dispatcher::AddListener(std::string name, Handler handler) {
  const ListenerId id = nextId_++;
  auto& list = lists_[std::move(name)];
  list.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), false}));
  return id;
}

Dispatcher::ListenerId Dispatcher::AddListener(std::string name, std::function<void()> handler) {
  return AddListener(std::move(name), Handler([h = std::move(handler)](const std::any&) {
                       // Tested here because the wrapping Handler is never empty, so the check in
                       // Send would not notice.
                       if (h) h();
                     }));
}

bool Dispatcher::RemoveListener(ListenerId id) {
  for (auto& [name, list] : lists_)
    for (auto& e : list)
      if (e->id == id && !e->removed) {
        e->removed = true;
        dirty_ = true;
        Compact();
        return true;
      }
  return false;
}

void Dispatcher::RemoveListeners(std::string_view name) {
  auto it = lists_.find(name);
  if (it == lists_.end()) return;
  for (auto& e : it->second) e->removed = true;
  dirty_ = true;
  Compact();
}

void Dispatcher::RemoveAll() {
  for (auto& [name, list] : lists_)
    for (auto& e : list) e->removed = true;
  dirty_ = true;
  Compact();
}

void Dispatcher::Send(std::string_view name) { Send(name, std::any{}); }

void Dispatcher::Send(std::string_view name, std::any payload) {
  auto it = lists_.find(name);
  if (it == lists_.end()) return;
  List& list = it->second;  // map nodes stay put while listeners are added
  // A count, not a flag: a handler may send too, and only the outermost Send brings it back to 0
  // and lets Compact work.
  ++sending_;
  const size_t n = list.size();  // listeners added meanwhile wait for the next send
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    // The copy keeps the entry alive and reachable even if the handler adds a listener and the
    // vector moves its storage.
    std::shared_ptr<Entry> e = list[i];
    // A listener removed by an earlier one in this same send is not called.
    if (e->removed || !e->handler) continue;
    Log::Guarded([name] { return "a listener of " + std::string(name); }, [&] { e->handler(payload); });
  }
  --sending_;
  Compact();
}

void Dispatcher::Compact() {
  if (sending_ > 0 || !dirty_) return;
  dirty_ = false;
  for (auto it = lists_.begin(); it != lists_.end();) {
    std::erase_if(it->second, [](const auto& e) { return e->removed; });
    // Erasing invalidates the iterator, so the walk continues from the one erase returns.
    it = it->second.empty() ? lists_.erase(it) : std::next(it);
  }
}

size_t Dispatcher::ListenerCount(std::string_view name) const {
  auto it = lists_.find(name);
  if (it == lists_.end()) return 0;
  // During a send, marked entries are still in the list, so its size would count too many.
  return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(), [](const auto& e) { return !e->removed; }));
}

}  // namespace engine
