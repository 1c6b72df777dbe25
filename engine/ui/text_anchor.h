#pragma once
// Nine ways to place content in a rectangle (text alignment, layout child alignment).

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0, 0.5 or 1 from the left edge, and from the top edge.
inline float HorizontalFraction(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
inline float VerticalFractionFromTop(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

}  // namespace engine
