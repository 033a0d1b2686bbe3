#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"

namespace plumora {

class Sprite;
class CachedText;

// The drawing API: everything drawn in a frame is an item of the frame's DrawList, in
// screen pixels with the origin at the bottom-left corner, y up (the same space as
// touches). World renderers put their items in through the main camera; the UI puts its
// items on top, as a screen-space overlay, from an OverlaySource that the Renderer asks
// once per drawn frame. Frames that are not drawn (headless runs without a picture) never
// ask, so the UI costs nothing there either.
//
// Order: the world first, by sorting layer, then order in layer, then z (larger z is
// farther from the camera and drawn first), then the order items were added; then the
// bloom of the world's bright items; then the overlay, by ascending layer (a canvas's
// sort order), and within a layer in the order items were added.

/// An axis-aligned rectangle in screen pixels (bottom-left origin, y up).
struct PixelRect {
  Vec2 min{};
  Vec2 max{};

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr bool operator==(const PixelRect&) const = default;
};

/// A part of a picture in picture coordinates: (0, 0) its bottom-left, (1, 1) its top-right.
/// Swapping min and max of an axis mirrors the picture along it.
struct UvRect {
  Vec2 min{0, 0};
  Vec2 max{1, 1};

  constexpr bool operator==(const UvRect&) const = default;
};

/// The corners of a quad in screen pixels: bottom-left, bottom-right, top-right, top-left
/// of the picture drawn on it. Any affine placement (turned, scaled, mirrored) fits.
using QuadCorners = std::array<Vec2, 4>;

/// The corners of a `size` rectangle whose normalised `pivot` ((0, 0) bottom-left) sits at
/// `position`, turned by `degrees` counter-clockwise about the pivot.
QuadCorners PlaceQuad(Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, float degrees = 0);

/// Which part of a quad shows, for images with a fill amount (gauges, countdowns).
enum class FillMethod : unsigned char {
  /// The whole quad.
  Full,
  /// A band from one side: origin 0 from the left edge, 1 from the right.
  Horizontal,
  /// A band from one side: origin 0 from the bottom edge, 1 from the top.
  Vertical,
  /// A sweep about the centre: origin 0 starts at the bottom, 1 right, 2 top, 3 left.
  Radial360,
};

/// A fill amount clip in the quad's own space (so it turns with the quad).
struct QuadFill {
  FillMethod method = FillMethod::Full;
  /// The shown share, clamped to [0, 1].
  float amount = 1;
  /// Where the fill starts; see FillMethod.
  int origin = 0;
  /// Radial360 only: the sweep's direction.
  bool clockwise = true;
};

/// A picture, or a flat colour, on a quad.
struct QuadDraw {
  /// nullptr draws a flat rectangle of `color`.
  const Sprite* sprite = nullptr;
  /// Multiplies the picture (white shows it as drawn); alpha fades it.
  Color color{};
  QuadCorners corners{};
  /// The part of the picture on the quad (nine-slice pieces, mirroring).
  UvRect uv{};
  BlendMode blend = BlendMode::Normal;
  QuadFill fill{};
  /// Draws only inside this rectangle (a scroll view's viewport).
  std::optional<PixelRect> clip;
  /// Pixels the whole picture's raster has when it is not the quad's own (zero): the pieces
  /// of a sliced image all draw from the raster its corners are drawn at exactly.
  Vec2 rasterSize{};
};

/// A cached text on a quad, usually `PlaceQuad(position, text->Size(), pivot, degrees)`.
/// A quad of another size stretches the raster.
struct TextDraw {
  const CachedText* text = nullptr;
  /// The text's colour (the raster is white, so this is the colour shown).
  Color color{};
  QuadCorners corners{};
  std::optional<PixelRect> clip;
};

/// Where a world item sits in the draw order.
struct WorldOrder {
  int sortingLayer = 0;
  int orderInLayer = 0;
  /// World z: larger is farther from the camera, drawn earlier.
  float z = 0;
};

/// A vertex as the SDL renderer takes it: position in pixels from the top-left corner (the
/// DrawList flips y), 8-bit colour, picture coordinates from the top-left.
struct DrawVertex {
  Vec2 position;
  std::uint8_t r, g, b, a;
  Vec2 uv;
};

/// What one item draws with.
enum class DrawItemKind : unsigned char { Flat, Sprite, Text };

/// One entry of the list: a run of triangles with one picture, blend and clip.
struct DrawItem {
  DrawItemKind kind = DrawItemKind::Flat;
  BlendMode blend = BlendMode::Normal;
  /// Also drawn into the bloom layer.
  bool bloom = false;
  bool clipped = false;
  const Sprite* sprite = nullptr;
  const CachedText* text = nullptr;
  /// Pixels the whole sprite would cover at the size it is drawn.
  Vec2 rasterSize{};
  /// A quad whose first three vertices are its top-left, top-right and bottom-right
  /// corners: a software renderer copies it pixel for pixel (when upright) if its raster
  /// is exactly its size. Meshes (particles, ribbons) take any nearby size.
  bool exactRaster = false;
  /// `rasterSize` was given with the quad (QuadDraw::rasterSize), not measured from it.
  bool givenRaster = false;
  PixelRect clip{};
  WorldOrder order{};
  int layer = 0;
  std::uint32_t sequence = 0;
  /// The item's vertices are a run of the list's vertices; its indices count from the
  /// first of them.
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// Something that draws over the world in screen pixels (a UI canvas system). The
/// Renderer calls it once per drawn frame, after the world's items are in.
class OverlaySource {
 public:
  virtual ~OverlaySource() = default;
  /// Adds this frame's overlay items to `list`.
  virtual void SubmitOverlay(class DrawList& list) = 0;
};

/// The items of one frame. Its storage is kept from frame to frame and made room for a
/// busy frame at the start, so no frame of play allocates for it (a frame that would only
/// grows it, a new peak of particles, say).
class DrawList {
 public:
  /// Vertices the list holds without growing: several times a busy frame's (a run at a
  /// phone's size peaks at about 500).
  static constexpr std::size_t kVertexReserve = 8192;

  DrawList();
  /// Empties the list for a frame on a `width` x `height` pixel screen.
  void Reset(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // ---- the overlay (UI) ----------------------------------------------------------------
  /// A quad over the world at overlay `layer`.
  void AddQuad(const QuadDraw& quad, int layer = 0);
  /// A text over the world at overlay `layer`; an empty text adds nothing.
  void AddText(const TextDraw& text, int layer = 0);

  // ---- the world (renderers) -----------------------------------------------------------
  /// A world quad, already placed in screen pixels by the camera.
  void AddWorldQuad(const QuadDraw& quad, const WorldOrder& order, bool bloom);

  /// Adds triangles to the item opened by `BeginWorldMesh` (lines, trails, particles).
  class Mesh {
   public:
    /// A vertex at `position` (screen pixels, bottom-left origin); returns its index
    /// within the mesh.
    int Vertex(Vec2 position, Color color, Vec2 uv);
    void Triangle(int a, int b, int c);
    /// Two triangles over `corners`, one colour, the picture's `uv` part.
    void Quad(const QuadCorners& corners, Color color, const UvRect& uv = {});
    /// Tells the sprite rasteriser a piece of this mesh is `pixels` tall on screen.
    void NeedPixels(float pixels);

   private:
    friend class DrawList;
    explicit Mesh(DrawList& list) : list_(&list) {}
    DrawList* list_;
  };
  /// Opens a world mesh item; it is finished when the next item is added or the list is read.
  Mesh BeginWorldMesh(const Sprite* sprite, BlendMode blend, const WorldOrder& order, bool bloom);

  // ---- reading (the backend) -----------------------------------------------------------
  /// Sorts the items into drawing order.
  void Sort();
  const std::vector<DrawItem>& WorldItems() const { return world_; }
  const std::vector<DrawItem>& OverlayItems() const { return overlay_; }
  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  DrawItem& Open(std::vector<DrawItem>& items, DrawItemKind kind, const Sprite* sprite, BlendMode blend);
  void AddFilledQuad(DrawItem& item, const QuadCorners& corners, const UvRect& uv, Color color, const QuadFill& fill);
  int PushVertex(DrawItem& item, Vec2 position, Color color, Vec2 uv);
  void Finish(DrawItem& item);
  void CloseMesh();

  int width_ = 1;
  int height_ = 1;
  std::uint32_t sequence_ = 0;
  int openMesh_ = -1;  // index in world_ of the mesh being built
  float openMeshPixels_ = 0;
  std::vector<DrawItem> world_;
  std::vector<DrawItem> overlay_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace plumora
