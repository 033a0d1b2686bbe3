// The house banner: a strip as tall as a phone's standard banner along the bottom of the
// screen, with the game's icon, its name, a line about it and a play badge.
#include "common/theme.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_objects.h"
#include "scenes/ads/house_ads.h"
#include "scenes/kit/widgets.h"

namespace plumora {

namespace {
using namespace kit;

/// A standard banner's 50 points on a phone a little wider than the reference; the menu's
/// lowest labels stay clear above it.
constexpr float kBannerHeight = 112;
constexpr float kIconSide = 88;
/// The strip's top edge, a line of the accent colour.
constexpr float kEdge = 5;
}  // namespace

GameObject* BuildHouseAdBanner(Engine& engine, std::string_view /*placement*/) {
  const Theme& theme = GetTheme();
  GameObject* canvas = CreateCanvas(engine, "HouseAdBanner", CanvasDef{.referenceResolution = kCanvasReference,
                                                                       .matchWidthOrHeight = 0.5f,
                                                                       .sortOrder = kAdBannerSortOrder});
  // A banner sits over the game's view: touches on it go no further.
  GameObject* strip = CreateUIObject(engine, "adBanner", canvas->transform(),
                                     {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0},
                                      .sizeDelta = {0, kBannerHeight}});
  strip->AddComponent<Image>(ImageDef{.graphic = {.color = theme.sky, .blocksGameInput = true}});
  Transform& s = strip->transform();
  AddImage(s, "Edge", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, kEdge}}, "",
           theme.secondary);
  AddImage(s, "Icon", At(kLeft, {24 + kIconSide / 2, 0}, Square(kIconSide)), "art/ui/app_icon.svg");
  const float textLeft = 24 + kIconSide + 26;
  AddLabel(s, "Name", TopLeft(textLeft, 12, 560, 52), "PLUMORA",
           {.fontSize = theme.fonts.label - 6, .alignment = TextAnchor::MiddleLeft});
  AddLabel(s, "Line", TopLeft(textLeft, 60, 600, 40), "Fly through your colour. Free to play!",
           {.fontSize = theme.fonts.caption - 6, .alignment = TextAnchor::MiddleLeft, .color = theme.textDim, .bold = false});
  Image* play = AddImage(s, "Play", At(kRight, {-136, -2}, {192, 64}), "art/ui/button_pill.svg", theme.success);
  AddLabel(play->transform(), "Caption", Stretched(), "PLAY", {.fontSize = theme.fonts.caption});
  Image* tag = AddImage(s, "adTag", At(kTopRight, {-36, -kEdge - 16}, {52, 22}), "", theme.textDim.WithAlpha(0.25f));
  AddLabel(tag->transform(), "Caption", Stretched(), "AD", {.fontSize = 18, .color = theme.textDim});
  return canvas;
}

}  // namespace plumora
