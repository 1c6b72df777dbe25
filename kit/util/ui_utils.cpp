/*
 * Loads local pictures into images, turns colour texts into colours, and maps one node's pivot
 * into another node's anchored coordinates. Picture loading is a coroutine that reads the file at
 * once when its body runs, but touches the image only a frame later. The colour functions are
 * layered: the parser reports failure through its result, and the wrapper turns that into a
 * warning and a fixed colour.
 */
#include "kit/util/ui_utils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "engine/res/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "kit/util/pell_log.h"

namespace kit {
namespace {

constexpr size_t RGB_DIGITS = 6;
constexpr size_t RGBA_DIGITS = 8;
constexpr float CHANNEL_MAX = 255.f;
constexpr std::string_view FILE_SCHEME = "file://";

// Names must be stored in lower case, because the lookup folds only the caller's text before an
// exact comparison.
struct NamedColor {
  std::string_view name;
  engine::Color color;
};

// The colour names an HTML colour text may use.
constexpr std::array<NamedColor, 23> NAMED_COLORS = {{
    {"red", {1.f, 0.f, 0.f, 1.f}},        {"cyan", {0.f, 1.f, 1.f, 1.f}},
    {"blue", {0.f, 0.f, 1.f, 1.f}},       {"darkblue", {0.f, 0.f, 0.627451f, 1.f}},
    {"lightblue", {0.678431f, 0.847059f, 0.901961f, 1.f}},
    {"purple", {0.501961f, 0.f, 0.501961f, 1.f}},
    {"yellow", {1.f, 1.f, 0.f, 1.f}},     {"lime", {0.f, 1.f, 0.f, 1.f}},
    {"fuchsia", {1.f, 0.f, 1.f, 1.f}},    {"magenta", {1.f, 0.f, 1.f, 1.f}},
    {"white", {1.f, 1.f, 1.f, 1.f}},      {"silver", {0.752941f, 0.752941f, 0.752941f, 1.f}},
    {"grey", {0.501961f, 0.501961f, 0.501961f, 1.f}},
    {"gray", {0.501961f, 0.501961f, 0.501961f, 1.f}},
    {"black", {0.f, 0.f, 0.f, 1.f}},      {"orange", {1.f, 0.647059f, 0.f, 1.f}},
    {"brown", {0.647059f, 0.164706f, 0.164706f, 1.f}},
    {"maroon", {0.501961f, 0.f, 0.f, 1.f}},
    {"green", {0.f, 0.501961f, 0.f, 1.f}},
    {"olive", {0.501961f, 0.501961f, 0.f, 1.f}},
    {"navy", {0.f, 0.f, 0.501961f, 1.f}}, {"teal", {0.f, 0.501961f, 0.501961f, 1.f}},
    {"aqua", {0.f, 1.f, 1.f, 1.f}},
}};

// Converts two hex digits to a channel from 0 to 1: "80" is 128, so about 0.502. Checking the end
// pointer rejects a pair such as "1g", where parsing stops after the first digit. On failure the
// output is left alone.
bool HexByte(std::string_view two, float& out) {
  unsigned value = 0;
  const auto [ptr, ec] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
  if (ec != std::errc() || ptr != two.data() + two.size()) return false;
  out = static_cast<float>(value) / CHANNEL_MAX;
  return true;
}

// The texture of a local file address, and the error text when it cannot be read.
engine::TexturePtr ReadLocalPicture(const std::string& url, std::string& error) {
  std::string path = url;
  if (path.rfind(FILE_SCHEME, 0) == 0) path.erase(0, FILE_SCHEME.size());
  engine::TexturePtr texture = engine::Resources::Instance().LoadTextureFile(path);
  if (!texture) error = "cannot read " + path;
  return texture;
}

}  // namespace

// The parameters are taken by value because the coroutine uses them after its suspension, when the
// caller's own arguments may be gone.
engine::Routine UIUtils::SetTexture(engine::Weak<engine::RawImage> image, std::string localPath,
                                    std::function<void()> callback) {
  std::string url = localPath;
  if (url.find(FILE_URL_PREFIX) == std::string::npos) url = std::string(FILE_URL_PREFIX) + url;
  std::string error;
  engine::TexturePtr texture = ReadLocalPicture(url, error);
  co_await engine::NextFrame();  // the picture arrives like a finished request, a frame later
  PellLog::Debug("OnSetTexture www.error: " + error + ", localUrl: " + url);
  // The image is a weak reference and may have been destroyed during the frame's wait, so it is
  // tested here and not earlier.
  if (error.empty() && texture && image) image->SetTexture(texture);
  if (callback) callback();
}

bool UIUtils::TryParseHtmlColor(std::string_view text, engine::Color& out) {
  if (!text.empty() && text.front() == '#') {
    const std::string_view hex = text.substr(1);
    if (hex.size() != RGB_DIGITS && hex.size() != RGBA_DIGITS) return false;
    // Alpha starts at 1 because six digits fill only three channels. Parsing goes into a local
    // colour, so a bad pair late in the text leaves the caller's value unchanged.
    engine::Color c{0.f, 0.f, 0.f, 1.f};
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    for (size_t i = 0; i * 2 < hex.size(); ++i)
      if (!HexByte(hex.substr(i * 2, 2), *channels[i])) return false;
    out = c;
    return true;
  }
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  for (const NamedColor& named : NAMED_COLORS) {
    if (named.name == lower) {
      out = named.color;
      return true;
    }
  }
  return false;
}

engine::Color UIUtils::ColorWithHtmlStr(std::string_view text) {
  engine::Color c = PARSE_FAILURE_COLOR;
  if (!TryParseHtmlColor(text, c)) {
    PellLog::Warning("Parse html color str : " + std::string(text) + " error!");
    return PARSE_FAILURE_COLOR;
  }
  return c;
}

namespace {
// The pivot's offset inside the node's rectangle (zero for a rectangle laid round its pivot).
engine::Vec2 PivotOffset(const engine::Node& n) {
  // With width 100, pivot 0.5 and xMin -50 the offset is 50 - 50 = 0; with xMin 0 it would be 50.
  const engine::Rect r = n.rect();
  return {r.w * n.pivot().x + r.xMin(), r.h * n.pivot().y + r.yMin()};
}
}  // namespace

engine::Vec2 UIUtils::SwitchToRectTransform(const engine::Node& from, const engine::Node& to) {
  const engine::Vec3 world = from.worldPosition();
  const engine::Vec2 fromOffset = PivotOffset(from);
  const engine::Vec3 screenPoint{world.x + fromOffset.x, world.y + fromOffset.y, 0.f};
  // The source pivot is expressed in the target's local space, then added to the target's current
  // anchored position. The target's own pivot offset is subtracted so that its pivot, not its
  // rectangle's corner, meets the point. The target is only read; the caller applies the result.
  const engine::Vec3 local = to.InverseTransformPoint(screenPoint);
  const engine::Vec2 toOffset = PivotOffset(to);
  const engine::Vec2 anchored = to.anchoredPosition();
  return {anchored.x + local.x - toOffset.x, anchored.y + local.y - toOffset.y};
}

}  // namespace kit
