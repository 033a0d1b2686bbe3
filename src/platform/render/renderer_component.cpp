/*
 * Connects world renderers to the active Renderer: enabling one adds it to the drawn set and
 * disabling takes it out, while Order and OffScreen help its Submit place or skip items.
 */
#include "platform/render/renderer_component.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

namespace plumora {

RendererComponent::RendererComponent(const RendererDef& def)
    : material(def.material), sortingLayer(def.sortingLayer), orderInLayer(def.orderInLayer) {}

WorldOrder RendererComponent::Order() const {
  return WorldOrder{sortingLayer, orderInLayer, transform().Position().z};
}

void RendererComponent::OnEnable() {
  // With no active Renderer this does nothing, and a Renderer created later does not pick the
  // component up until it is enabled again.
  if (Renderer* renderer = Renderer::Active()) renderer->Register(*this);
}

void RendererComponent::OnDisable() {
  if (Renderer* renderer = Renderer::Active()) renderer->Unregister(*this);
}

bool OffScreen(const QuadCorners& corners, const CameraView& view) {
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  // Tests the corners' bounding box, so a tilted quad near a screen corner may be kept though it
  // misses. Touching an edge counts as visible: maxX of 0 stays, -1 is dropped.
  return maxX < 0 || maxY < 0 || minX > static_cast<float>(view.width) || minY > static_cast<float>(view.height);
}

}  // namespace plumora
