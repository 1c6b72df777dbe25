/*
 * Colour, tint and content changes end in SetDirty, which raises the version and marks the scene
 * changed; setting an equal colour or tint does neither.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void Graphic::SetColor(const Color& c) {
  if (c == color) return;
  color = c;
  OnColorChanged();
  SetDirty();
}

void Graphic::SetTint(const Color& c) {
  if (c == tint) return;
  tint = c;
  SetDirty();
}

bool Graphic::Raycast(Vec2 worldPoint) const { return node().worldRect().Contains(worldPoint); }

void Graphic::SetDirty() {
  ++version_;
  scene().MarkChanged();
}

}  // namespace engine
