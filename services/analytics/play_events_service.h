#pragma once
// The play-events service: design events (with or without a number), progression events
// (start, complete, fail; up to two level names; an optional score), business events and three
// custom dimensions. Writes to "play_events.jsonl".
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace services {

class PlayEventsService : public engine::Singleton<PlayEventsService> {
 public:
  static constexpr const char* SERVICE = "play_events";
  enum class ProgressionStatus { Start, Complete, Fail };

  // Also makes sure the file writer runs for the data folder.
  void Initialize();
  bool initialized() const { return initialized_; }

  void NewDesignEvent(std::string_view name);
  void NewDesignEvent(std::string_view name, double value);
  void NewProgressionEvent(ProgressionStatus status, const std::optional<std::string>& level01,
                           const std::optional<std::string>& level02, std::optional<int> score = std::nullopt);
  void NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                        std::string_view cartType, std::string_view receipt,
                        const std::optional<std::string>& signature = std::nullopt);
  // which: 1, 2 or 3
  void SetCustomDimension(int which, std::string_view value);

 private:
  bool initialized_ = false;
};

}  // namespace services
