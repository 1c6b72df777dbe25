#pragma once
// Small helpers shared by the core and the screens: play-time text, Unix time, text files,
// the smallest number of a list, the drag threshold, finding a component by tag.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace core {

class TRTools {
 public:
  static constexpr int SECONDS_PER_HOUR = 3600;
  static constexpr int SECONDS_PER_MINUTE = 60;
  // A touch must move a tenth of the screen's dpi before it counts as a drag.
  static constexpr float DPI_PER_DRAG_PIXEL = 10.f;

  // "00:00", "mm:ss" under an hour, else "hh:mm:ss" (hours uncapped)
  static std::string TimeString(int64_t seconds);
  // whole seconds since 1970-01-01 UTC
  static int64_t UnixTimestamp();

  // files: nothing / no write for an empty path; writes go aside and are renamed into place
  static std::optional<std::string> LoadTextFile(const std::filesystem::path& path);
  static bool WriteTextFile(const std::filesystem::path& path, std::string_view text);
  static bool CopyFile(const std::filesystem::path& source, const std::filesystem::path& destination);

  // the smallest element; the list must not be empty
  static int MinAtIntList(const std::vector<int>& list);

  // the program's frame rate, and the drag threshold from the screen's dpi
  static void SetDragThresholdAndFrameRate(int frameRate);
  // the program goes to the background without closing
  static void OnAndroidMoveToBack();

  // the component T of the first active object with the tag, or null
  template <class T>
  static T* GetComponentWithTag(std::string_view tag) {
    engine::Scene* scene = engine::Scene::Current();
    engine::Node* n = scene ? scene->FindWithTag(tag) : nullptr;
    return n ? n->GetComponent<T>() : nullptr;
  }
};

}  // namespace core
