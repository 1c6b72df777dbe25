#pragma once
// Picture and layout helpers of the kit's views: a local picture into an image, HTML colour
// texts, and positions carried between two layout rectangles.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"

namespace engine {
class Node;
class RawImage;
}  // namespace engine

namespace kit {

class UIUtils {
 public:
  static constexpr std::string_view FILE_URL_PREFIX = "file:///";
  // what a colour text that does not parse gives
  static constexpr engine::Color PARSE_FAILURE_COLOR{0.f, 0.f, 0.f, 0.f};

  // A routine the caller starts: reads the local picture, sets it on the image when it could
  // be read, and runs the callback in every case.
  static engine::Routine SetTexture(engine::Weak<engine::RawImage> image, std::string localPath,
                                    std::function<void()> callback);
  // "#RRGGBB", "#RRGGBBAA" or a colour name; a warning and PARSE_FAILURE_COLOR otherwise.
  static engine::Color ColorWithHtmlStr(std::string_view text);
  static bool TryParseHtmlColor(std::string_view text, engine::Color& out);
  // The anchored position that puts `to`'s pivot on the screen point of `from`'s pivot.
  static engine::Vec2 SwitchToRectTransform(const engine::Node& from, const engine::Node& to);
};

}  // namespace kit
