#include "engine/core/math.h"

#include <cstdio>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int Channel(unsigned v) { return static_cast<int>(v > 255 ? 255 : v); }

unsigned ToByte(float v) { return static_cast<unsigned>(Clamp01(v) * 255.f + 0.5f); }

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float ch[4] = {1.f, 1.f, 1.f, 1.f};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]);
    int lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    ch[i / 2] = static_cast<float>(Channel(static_cast<unsigned>(hi * 16 + lo))) / 255.f;
  }
  return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::string Color::ToHex() const {
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
  return buf;
}

}  // namespace engine
