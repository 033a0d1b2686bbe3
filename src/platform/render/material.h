#pragma once
#include <memory>
#include <string>

#include "platform/core/math.h"

namespace plumora {

/// How a drawn picture combines with what is behind it.
enum class BlendMode : unsigned char {
  /// Covers by its alpha.
  Normal,
  /// Adds its light (glows, sparks); additive pictures also feed the bloom.
  Additive,
};

/// What a material is made of. Write one as data: `{.color = Color::Hex(0xFF4F9A)}`.
struct MaterialDef {
  std::string name{};
  Color color{};
  BlendMode blend = BlendMode::Normal;
};

/// A look shared by many renderers (the per-colour materials of obstacles, wings and
/// particles): its colour multiplies each renderer's own colour, and changing it changes
/// every renderer that uses it at once.
class Material {
 public:
  explicit Material(MaterialDef def) : name(std::move(def.name)), color(def.color), blend(def.blend) {}

  /// A new shared material.
  static std::shared_ptr<Material> Create(MaterialDef def) { return std::make_shared<Material>(std::move(def)); }

  std::string name;
  Color color;
  BlendMode blend;
};

}  // namespace plumora
