#pragma once
#include <string>
#include <string_view>

#include "platform/render/text.h"
#include "platform/ui/graphic.h"

namespace plumora {

/// Where a text sits in its rectangle.
enum class TextAnchor : unsigned char {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

/// A text widget's string and look.
struct TextDef {
  GraphicDef graphic{};
  std::string text{};
  /// In canvas units (the em height at the reference resolution).
  int fontSize = 48;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = true;
  /// Long lines wrap at spaces to the rectangle's width; otherwise they run past it.
  bool wrap = false;
};

/// A string drawn in its rectangle in the game's font. It is rasterised again only when
/// its string, size or weight changes (or the screen's scale does), never for a colour
/// change, so a fading or steady text costs nothing per frame.
class Text : public Graphic {
 public:
  explicit Text(const TextDef& def = {});

  const std::string& GetText() const { return cached_.Text(); }
  /// An unchanged string changes nothing.
  void SetText(std::string_view text);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }

  /// The rendered text's size in canvas units at the current screen scale.
  Vec2 PreferredSize();
  /// The raster behind the text, for tests and tools.
  const CachedText& Cached() const { return cached_; }

  void Paint(const UIPaint& paint, const UIRect& rect, const UIMatrix& toScreen) override;

 private:
  // The raster's style for a rectangle `width` canvas units wide at `scale` pixels per unit.
  TextStyle StyleFor(float scale, float width) const;

  CachedText cached_;
  int fontSize_;
  TextAnchor alignment_;
  bool bold_;
  bool wrap_;
};

}  // namespace plumora
