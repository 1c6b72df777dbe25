#pragma once
// Clipping flags the renderer reads: the children of a node with an enabled clipper are drawn
// only inside the node's world rectangle (nested clips intersect), and take no pointer hits
// outside it.
#include "engine/scene/behaviour.h"

namespace engine {

class Clipper : public Behaviour {};

// Clips to the rectangle; draws nothing itself.
class RectMask2D : public Clipper {};

// Clips to the rectangle of the node's own graphic, which is drawn when showMaskGraphic.
class Mask : public Clipper {
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine
