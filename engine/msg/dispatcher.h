#pragma once
// A named-message dispatcher with synchronous delivery: every listener runs inside Send,
// in the order added. A listener may send again (the nested delivery finishes first) and
// may add or remove listeners: a removed one is not called any more, an added one is first
// called by the next Send.
//
//   engine::Dispatcher d;
//   auto id = d.AddListener("MESSAGE_ADCONFIG_READY", [](const std::any& p) {
//     if (auto* n = engine::Dispatcher::PayloadAs<int>(p)) { ... }
//   });
//   d.Send("MESSAGE_ADCONFIG_READY", 3);
//   d.RemoveListener(id);
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Dispatcher {
 public:
  using Handler = std::function<void(const std::any& payload)>;
  using ListenerId = uint64_t;  // never 0

  ListenerId AddListener(std::string name, Handler handler);
  ListenerId AddListener(std::string name, std::function<void()> handler);
  bool RemoveListener(ListenerId id);
  void RemoveListeners(std::string_view name);
  void RemoveAll();

  void Send(std::string_view name);
  void Send(std::string_view name, std::any payload);

  size_t ListenerCount(std::string_view name) const;

  template <class T>
  static const T* PayloadAs(const std::any& payload) {
    return std::any_cast<T>(&payload);
  }

 private:
  struct Entry {
    ListenerId id;
    Handler handler;
    bool removed = false;
  };
  using List = std::vector<std::shared_ptr<Entry>>;
  void Compact();

  std::map<std::string, List, std::less<>> lists_;
  ListenerId nextId_ = 1;
  int sending_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
