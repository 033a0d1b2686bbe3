/*
 * Builds a frame's triangles in two shared buffers, with items that each describe one run of them.
 * An Add call opens an item at the current ends of the buffers, pushes its vertices and indices,
 * then measures the run, so nothing else may push in between. A world mesh is the exception: it
 * stays open across calls until the next Open or Sort closes it. Reset comes first in a frame,
 * because the height it stores is used to flip every vertex. Sort moves only the items; the
 * buffers stay as they were filled, and items find their runs by offset.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/log/assert.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"

namespace plumora {

namespace {

// Clamping first keeps the cast in range: 1.2 becomes 255 rather than wrapping, and 0.5 gives
// 127.5, which rounds up to 128.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(Clamp(v, 0, 1) * 255.0f)); }

// a at 0, b at 1, exactly: corners stay where they were placed, so an upright quad's
// edges stay exactly upright.
Vec2 Mix(Vec2 a, Vec2 b, float t) { return a * (1 - t) + b * t; }

// The point at (s, t) of a quad, s along its bottom edge and t up its left edge.
Vec2 QuadPoint(const QuadCorners& c, float s, float t) { return Mix(Mix(c[0], c[1], s), Mix(c[3], c[2], s), t); }

Vec2 UvPoint(const UvRect& uv, float s, float t) {
  return {uv.min.x + (uv.max.x - uv.min.x) * s, uv.min.y + (uv.max.y - uv.min.y) * t};
}

// Where the ray from the centre of the unit square at `degrees` meets its edge.
Vec2 SquareEdgePoint(float degrees) {
  const float r = degrees * kDegToRad;
  const Vec2 d{std::cos(r), std::sin(r)};
  // Stretches the direction until its longer component reaches 0.5, the distance from the centre
  // to a side. At 45 degrees both are about 0.707, so k is about 0.707 and the point is the corner
  // (1, 1). Sine and cosine are never both zero, so the division holds.
  const float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return Vec2{0.5f, 0.5f} + d * k;
}

bool BeforeInOrder(const DrawItem& a, const DrawItem& b) { return a.sequence < b.sequence; }

}  // namespace

QuadCorners PlaceQuad(Vec2 position, Vec2 size, Vec2 pivot, float degrees) {
  // The corners are laid out around the pivot as origin, so turning them turns about the pivot. A
  // 100 x 40 size with a centred pivot runs from (-50, -20) to (50, 20).
  const Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
  const Vec2 hi = lo + size;
  const Vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  QuadCorners out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Zero degrees skips the rotation, so no rounding can tilt an upright quad.
    out[i] = position + (degrees == 0 ? local[i] : RotateDegrees(local[i], degrees));
  }
  return out;
}

DrawList::DrawList() {
  // Room for 512 items in each list.
  world_.reserve(kVertexReserve / 16);
  overlay_.reserve(kVertexReserve / 16);
  vertices_.reserve(kVertexReserve);
  // A quad takes six indices for four vertices, hence three for every two.
  indices_.reserve(kVertexReserve * 3 / 2);
}

void DrawList::Reset(int width, int height) {
  PLUMORA_ASSERT(width > 0 && height > 0, "DrawList::Reset takes a screen of at least one pixel.");
  width_ = width;
  height_ = height;
  sequence_ = 0;
  // The open mesh is dropped, not finished, as its item is about to be cleared. Clearing keeps
  // each vector's capacity for the next frame.
  openMesh_ = -1;
  world_.clear();
  overlay_.clear();
  vertices_.clear();
  indices_.clear();
}

DrawItem& DrawList::Open(std::vector<DrawItem>& items, DrawItemKind kind, const Sprite* sprite, BlendMode blend) {
  // Must come before anything is pushed for the new item: a mesh is measured up to the current
  // ends of the buffers and would otherwise take in the new item's triangles.
  CloseMesh();
  DrawItem& item = items.emplace_back();
  item.kind = kind;
  item.sprite = sprite;
  item.blend = blend;
  // One counter serves both lists and restarts in Reset. The returned reference holds only until
  // the same list grows again.
  item.sequence = sequence_++;
  item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  item.firstIndex = static_cast<std::uint32_t>(indices_.size());
  return item;
}

int DrawList::PushVertex(DrawItem& item, Vec2 position, Color color, Vec2 uv) {
  // Both y axes turn over here, and callers stay y up: on a screen 720 high, y = 100 is stored as
  // 620, and a v of 0.25 as 0.75.
  vertices_.push_back(DrawVertex{{position.x, static_cast<float>(height_) - position.y},
                                 Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a),
                                 {uv.x, 1.0f - uv.y}});
  // The index counts from the item's own first vertex: with firstVertex 100, the first push makes
  // the size 101 and returns 0.
  return static_cast<int>(vertices_.size() - item.firstVertex) - 1;
}

// Takes everything from the item's start to the buffers' ends, so it is right only while this item
// is the last one that pushed.
void DrawList::Finish(DrawItem& item) {
  item.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - item.firstVertex;
  item.indexCount = static_cast<std::uint32_t>(indices_.size()) - item.firstIndex;
}

void DrawList::AddFilledQuad(DrawItem& item, const QuadCorners& corners, const UvRect& uv, Color color,
                             const QuadFill& fill) {
  const float amount = Clamp(fill.amount, 0, 1);
  auto vertex = [&](float s, float t) { return PushVertex(item, QuadPoint(corners, s, t), color, UvPoint(uv, s, t)); };
  // From the top-left corner round clockwise, the order in which SDL's software
  // renderer recognises an upright quad and copies it as a rectangle instead of filling
  // two triangles (many times faster).
  auto rect = [&](float s0, float t0, float s1, float t1) {
    // Declarators in one declaration are evaluated left to right, so the vertices are stored in
    // the order a, b, c, d. DrawItem::exactRaster depends on the first three being top-left,
    // top-right and bottom-right.
    const int a = vertex(s0, t1), b = vertex(s1, t1), c = vertex(s1, t0), d = vertex(s0, t0);
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
  };
  switch (fill.method) {
    case FillMethod::Full:
      rect(0, 0, 1, 1);
      break;
    case FillMethod::Horizontal:
      // The picture is cut, not squeezed, since corners and uv are sampled at the same s and t.
      // Amount 0.25 from the right covers s from 0.75 to 1. At amount 0 the item stays in the list
      // with no triangles, and an origin other than 0 counts as the far side.
      if (amount > 0) fill.origin == 0 ? rect(0, 0, amount, 1) : rect(1 - amount, 0, 1, 1);
      break;
    case FillMethod::Vertical:
      if (amount > 0) fill.origin == 0 ? rect(0, 0, 1, amount) : rect(0, 1 - amount, 1, 1);
      break;
    case FillMethod::Radial360: {
      if (amount <= 0) break;
      // A fan about the centre through the square's corners that the sweep passes.
      const float start = -90.0f + 90.0f * static_cast<float>(((fill.origin % 4) + 4) % 4);
      const float sweep = amount * 360.0f;
      const float dir = fill.clockwise ? -1.0f : 1.0f;
      // Vertex 0 of the fan, shared by all its triangles.
      const int centre = vertex(0.5f, 0.5f);
      Vec2 p = SquareEdgePoint(start);
      int previous = vertex(p.x, p.y);
      // Corners sit at 45 + 90k degrees; walk them in the sweep's direction.
      float offset = std::fmod(dir * (45.0f - start), 90.0f);
      // fmod keeps the sign of its first argument, so a negative result is moved up into (0, 90].
      // Clockwise from the bottom, start is -90 and the remainder of -135 is -45, which becomes
      // 45: the first corner is 45 degrees along the sweep.
      if (offset <= 0) offset += 90.0f;
      // Amount 0.5 sweeps 180 degrees and passes the corners at 45 and 135, giving three triangles
      // with the closing one. The strict comparison leaves a corner exactly at the end to the
      // closing triangle, which avoids an empty one.
      for (float along = offset; along < sweep; along += 90.0f) {
        p = SquareEdgePoint(start + dir * along);
        const int next = vertex(p.x, p.y);
        indices_.insert(indices_.end(), {centre, previous, next});
        previous = next;
      }
      p = SquareEdgePoint(start + dir * sweep);
      const int last = vertex(p.x, p.y);
      indices_.insert(indices_.end(), {centre, previous, last});
      break;
    }
  }
  Finish(item);
}

namespace {
// The size of the whole picture at the size its `uv` part is drawn on the quad.
Vec2 QuadRasterSize(const QuadDraw& quad) {
  if (quad.sprite == nullptr) return {};
  // Lengths along the top and left edges, so turning the quad does not change the result.
  const float w = (quad.corners[2] - quad.corners[3]).Length();
  const float h = (quad.corners[3] - quad.corners[0]).Length();
  // The absolute value allows mirrored parts, and the floor keeps the division finite for a part
  // of no width. A quad 50 pixels wide showing a quarter of the picture gives 200.
  const float uw = std::max(std::abs(quad.uv.max.x - quad.uv.min.x), 1e-3f);
  const float uh = std::max(std::abs(quad.uv.max.y - quad.uv.min.y), 1e-3f);
  return {w / uw, h / uh};
}
}  // namespace

void DrawList::AddQuad(const QuadDraw& quad, int layer) {
  DrawItem& item = Open(overlay_, quad.sprite ? DrawItemKind::Sprite : DrawItemKind::Flat, quad.sprite, quad.blend);
  item.layer = layer;
  // Both sides must be positive, or the size is measured from the quad instead.
  item.givenRaster = quad.rasterSize.x > 0 && quad.rasterSize.y > 0;
  item.rasterSize = item.givenRaster ? quad.rasterSize : QuadRasterSize(quad);
  // A radial fan starts with its centre vertex, so its first three vertices are not the corners an
  // exact copy needs.
  item.exactRaster = quad.fill.method != FillMethod::Radial360;
  if (quad.clip) {
    item.clipped = true;
    item.clip = *quad.clip;
  }
  AddFilledQuad(item, quad.corners, quad.uv, quad.color, quad.fill);
}

void DrawList::AddText(const TextDraw& text, int layer) {
  // Returns before Open, so an empty text also leaves an open world mesh open.
  if (text.text == nullptr || text.text->Text().empty()) return;
  DrawItem& item = Open(overlay_, DrawItemKind::Text, nullptr, BlendMode::Normal);
  item.text = text.text;
  item.layer = layer;
  if (text.clip) {
    item.clipped = true;
    item.clip = *text.clip;
  }
  AddFilledQuad(item, text.corners, UvRect{}, text.color, QuadFill{});
}

void DrawList::AddWorldQuad(const QuadDraw& quad, const WorldOrder& order, bool bloom) {
  DrawItem& item = Open(world_, quad.sprite ? DrawItemKind::Sprite : DrawItemKind::Flat, quad.sprite, quad.blend);
  item.order = order;
  item.bloom = bloom;
  // World quads are measured from their corners and uv; quad.rasterSize and quad.clip have no
  // effect here.
  item.rasterSize = QuadRasterSize(quad);
  item.exactRaster = quad.fill.method != FillMethod::Radial360;
  AddFilledQuad(item, quad.corners, quad.uv, quad.color, quad.fill);
}

DrawList::Mesh DrawList::BeginWorldMesh(const Sprite* sprite, BlendMode blend, const WorldOrder& order, bool bloom) {
  DrawItem& item = Open(world_, sprite ? DrawItemKind::Sprite : DrawItemKind::Flat, sprite, blend);
  item.order = order;
  item.bloom = bloom;
  // Set after Open, because Open closes any earlier mesh and puts openMesh_ back to -1.
  openMesh_ = static_cast<int>(world_.size()) - 1;
  openMeshPixels_ = 0;
  return Mesh(*this);
}

// Does nothing when no mesh is open, so Open and Sort can call it unconditionally.
void DrawList::CloseMesh() {
  if (openMesh_ < 0) return;
  DrawItem& item = world_[static_cast<std::size_t>(openMesh_)];
  Finish(item);
  if (item.sprite != nullptr && item.sprite->IsValid()) {
    // The largest piece decides; the picture keeps its own shape.
    const Vec2 size = item.sprite->PixelSize();
    // Scales the longer side to the largest size asked for: a 200 x 100 picture with 50 needed
    // pixels gives 50 x 25. Without a NeedPixels call the size is zero.
    item.rasterSize = size * (openMeshPixels_ / std::max(size.x, size.y));
  }
  openMesh_ = -1;
}

// The handle holds only the list, so vertices go to whichever mesh is open now. Use a handle only
// until the next item is added.
int DrawList::Mesh::Vertex(Vec2 position, Color color, Vec2 uv) {
  PLUMORA_ASSERT(list_->openMesh_ >= 0, "A Mesh adds to the item BeginWorldMesh opened; begin a new mesh first.");
  return list_->PushVertex(list_->world_[static_cast<std::size_t>(list_->openMesh_)], position, color, uv);
}

// Takes indices as Vertex returned them, counted within this mesh; they are not checked against
// its vertex count.
void DrawList::Mesh::Triangle(int a, int b, int c) {
  PLUMORA_ASSERT(list_->openMesh_ >= 0, "A Mesh adds to the item BeginWorldMesh opened; begin a new mesh first.");
  list_->indices_.insert(list_->indices_.end(), {a, b, c});
}

void DrawList::Mesh::Quad(const QuadCorners& corners, Color color, const UvRect& uv) {
  // Top-left first, as in AddFilledQuad.
  const int a = Vertex(corners[3], color, {uv.min.x, uv.max.y});
  const int b = Vertex(corners[2], color, uv.max);
  const int c = Vertex(corners[1], color, {uv.max.x, uv.min.y});
  const int d = Vertex(corners[0], color, uv.min);
  // Both triangles share the diagonal from a to c.
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void DrawList::Mesh::NeedPixels(float pixels) { list_->openMeshPixels_ = std::max(list_->openMeshPixels_, pixels); }

void DrawList::Sort() {
  // openMesh_ is a position in world_, so the mesh must be finished before sorting moves its item.
  CloseMesh();
  // Sequence numbers make every key unique, so an unstable sort (which, unlike
  // stable_sort, needs no scratch memory) still gives one repeatable order.
  std::sort(world_.begin(), world_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.order.sortingLayer != b.order.sortingLayer) return a.order.sortingLayer < b.order.sortingLayer;
    if (a.order.orderInLayer != b.order.orderInLayer) return a.order.orderInLayer < b.order.orderInLayer;
    if (a.order.z != b.order.z) return a.order.z > b.order.z;
    return BeforeInOrder(a, b);
  });
  std::sort(overlay_.begin(), overlay_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return BeforeInOrder(a, b);
  });
}

}  // namespace plumora
