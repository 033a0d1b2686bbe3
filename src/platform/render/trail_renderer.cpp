/*
 * Keeps recent positions of a moving object in a ring of fixed size and draws them as a ribbon.
 * Simulate ages the points, drops the expired ones and lays a new one when the object has moved
 * far enough; Submit turns what is left into a strip whose width and colour follow each point's
 * age. Both walk the ring through Slot, newest first, so ages rise with the index.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/log/assert.h"
#include "platform/render/renderer.h"
#include "platform/render/world_pose.h"

namespace plumora {

TrailRenderer::TrailRenderer(const TrailRendererDef& def)
    : RendererComponent(def.renderer),
      time(def.time),
      startWidth(def.startWidth),
      endWidth(def.endWidth),
      startColor(def.startColor),
      endColor(def.endColor),
      minVertexDistance(def.minVertexDistance),
      sprite(def.sprite) {
  PLUMORA_ASSERT(def.maxPoints >= 2, "A trail needs room for at least two points.");
  points_.resize(static_cast<std::size_t>(def.maxPoints));
  // One more than the ring holds, for the object's own position that Submit puts in front.
  strip_.reserve(points_.size() + 1);
}

void TrailRenderer::OnEnable() {
  // Clearing comes before registering, so no ribbon stretches from where the object was last
  // enabled.
  Clear();
  RendererComponent::OnEnable();
  if (Renderer* renderer = Renderer::Active()) renderer->Register(static_cast<Simulated&>(*this));
}

void TrailRenderer::OnDisable() {
  RendererComponent::OnDisable();
  if (Renderer* renderer = Renderer::Active()) renderer->Unregister(static_cast<Simulated&>(*this));
}

void TrailRenderer::Clear() {
  newest_ = -1;
  count_ = 0;
  laid_ = false;
}

std::size_t TrailRenderer::Slot(int i) const {
  const int n = static_cast<int>(points_.size());
  // The second `+ n` is for C++'s negative remainders: with 4 slots and newest_ 1, i = 3 gives -2
  // % 4 = -2, then slot 2.
  return static_cast<std::size_t>(((newest_ - i) % n + n) % n);
}

void TrailRenderer::Simulate(float seconds) {
  for (int i = 0; i < count_; ++i) points_[Slot(i)].age += seconds;
  // The oldest points are at the end; drop those that have lived out their time.
  while (count_ > 0 && points_[Slot(count_ - 1)].age >= time) --count_;
  if (!emitting || time <= 0) return;
  const Vec2 here = DrawPose(transform()).position.XY();
  // laid_ outlives the points, so an object at rest lays nothing new once its trail has faded.
  if (laid_ && (here - lastLaid_).Length() < minVertexDistance) return;
  newest_ = (newest_ + 1) % static_cast<int>(points_.size());
  points_[static_cast<std::size_t>(newest_)] = {here, 0};
  // In a full ring the new point has just overwritten the oldest, so the count stays.
  count_ = std::min(count_ + 1, static_cast<int>(points_.size()));
  lastLaid_ = here;
  laid_ = true;
}

void TrailRenderer::Submit(DrawList& list, const CameraView& view) {
  // Also keeps the division by `time` below from meeting zero.
  if (count_ == 0 || time <= 0) return;
  const Color tint = MaterialColor();
  auto point = [&](Vec2 world, float age) {
    const float t = Clamp(age / time, 0, 1);
    return StripPoint{view.ToScreen(world), Lerp(startWidth, endWidth, t) * view.pixelsPerUnit,
                      startColor.Lerp(endColor, t) * tint, t};
  };
  strip_.clear();
  // The ribbon starts at the object itself, so it never lags a point behind.
  strip_.push_back(point(DrawPose(transform()).position.XY(), 0));
  for (int i = 0; i < count_; ++i) strip_.push_back(point(points_[Slot(i)].position, points_[Slot(i)].age));
  DrawList::Mesh mesh = list.BeginWorldMesh(sprite, Blend(), Order(), Blend() == BlendMode::Additive);
  AddStrip(mesh, strip_);
}

}  // namespace plumora
