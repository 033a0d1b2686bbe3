#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace plumora {

/// How a sprite file is read. Defaults follow the art guide: 160 picture pixels per world
/// unit, pivot at the centre.
struct SpriteDef {
  /// Picture pixels (the SVG's viewBox units) per world unit.
  float pixelsPerUnit = 160;
  /// The point the sprite turns about and is placed by, (0, 0) bottom-left, (1, 1) top-right.
  Vec2 pivot{0.5f, 0.5f};
};

/// A picture: an SVG kept in memory and rasterised by the renderer at the size each use
/// needs on screen (cached per size), so it is sharp on every display. Sprites are shared,
/// loaded once per file and definition, and live as long as the program.
class Sprite {
 public:
  /// The sprite of `path` under the asset directory (for example "art/bird/wing.svg").
  /// A file that cannot be read logs one line and gives an empty sprite that draws nothing.
  static const Sprite* Load(std::string_view path, const SpriteDef& def = {});
  /// A sprite made from SVG text, for generated pictures and tests; `name` keys the cache.
  static const Sprite* FromSvg(std::string_view name, std::string_view svg, const SpriteDef& def = {});

  /// A number unique to this sprite, for texture caches.
  std::uint32_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  /// False for the empty fallback of a file that could not be read.
  bool IsValid() const { return size_.x > 0 && size_.y > 0; }
  /// Size of the picture in picture pixels (its viewBox).
  Vec2 PixelSize() const { return size_; }
  /// Size in world units at scale 1.
  Vec2 WorldSize() const { return size_ / pixelsPerUnit_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 Pivot() const { return pivot_; }
  /// The SVG document, for the rasteriser.
  const std::string& Svg() const { return svg_; }

  Sprite(std::uint32_t id, std::string name, std::string svg, const SpriteDef& def);

 private:
  std::uint32_t id_;
  std::string name_;
  std::string svg_;
  Vec2 size_{};
  float pixelsPerUnit_;
  Vec2 pivot_;
};

}  // namespace plumora
