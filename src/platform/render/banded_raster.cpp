#include "platform/render/banded_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/number_text.h"
#include "platform/render/sprite.h"

namespace plumora {

namespace {

struct OuterTag {
  std::vector<float> viewBox;  // four numbers, or none
  std::vector<float> width, height;
  std::size_t end = 0;  // just past the tag's '>'
};

std::vector<float> Numbers(std::string_view text) {
  std::vector<float> out;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == ',') {
      ++i;
      continue;
    }
    std::size_t used = 0;
    const std::optional<float> value = ReadFloat(text.substr(i), used);
    if (!value) return {};
    out.push_back(*value);
    i += used;
    if (text.substr(i, 2) == "px") i += 2;
  }
  return out;
}

// The outer <svg> tag when it holds nothing but its namespace, size and viewBox: a band
// written with another tag then draws exactly what the picture's own tag would.
std::optional<OuterTag> ReadOuterTag(std::string_view svg) {
  std::size_t at = svg.find("<svg");
  if (at == std::string_view::npos) return std::nullopt;
  at += 4;
  OuterTag tag;
  while (at < svg.size()) {
    while (at < svg.size() && std::isspace(static_cast<unsigned char>(svg[at]))) ++at;
    if (at < svg.size() && svg[at] == '>') {
      tag.end = at + 1;
      return tag;
    }
    const std::size_t eq = svg.find('=', at);
    if (eq == std::string_view::npos || eq + 1 >= svg.size() || (svg[eq + 1] != '"' && svg[eq + 1] != '\'')) {
      return std::nullopt;
    }
    const std::size_t close = svg.find(svg[eq + 1], eq + 2);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view name = svg.substr(at, eq - at);
    const std::string_view value = svg.substr(eq + 2, close - eq - 2);
    if (name == "viewBox") {
      tag.viewBox = Numbers(value);
    } else if (name == "width") {
      tag.width = Numbers(value);
    } else if (name == "height") {
      tag.height = Numbers(value);
    } else if (name != "xmlns" && name != "version") {
      return std::nullopt;
    }
    at = close + 1;
  }
  return std::nullopt;
}

void Append(std::string& out, float value) {
  char text[32];
  out.append(text, WriteShortest(value, text));
}

}  // namespace

std::unique_ptr<BandedRaster> BandedRaster::Start(const Sprite& sprite, int w, int h, int bandPixels) {
  const std::optional<OuterTag> tag = ReadOuterTag(sprite.Svg());
  if (!tag || w <= 0 || h <= 0) return nullptr;
  const Vec2 picture = sprite.PixelSize();
  float minX = 0, minY = 0;
  if (tag->viewBox.size() == 4) {
    minX = tag->viewBox[0];
    minY = tag->viewBox[1];
    if (tag->viewBox[2] != picture.x || tag->viewBox[3] != picture.y) return nullptr;
  } else if (!tag->viewBox.empty()) {
    return nullptr;
  }
  // A size other than the viewBox's scales the picture inside the tag; not cut into bands.
  if ((!tag->width.empty() && tag->width != std::vector<float>{picture.x}) ||
      (!tag->height.empty() && tag->height != std::vector<float>{picture.y})) {
    return nullptr;
  }
  // The scale a whole raster gets (TextureCache's Rasterise asks for at least w x h keeping
  // the picture's shape; SDL_image fits the picture into what it is asked for).
  const float wanted = std::max(static_cast<float>(w) / picture.x, static_cast<float>(h) / picture.y);
  const int askedW = std::max(w, static_cast<int>(std::ceil(picture.x * wanted)));
  const int askedH = std::max(h, static_cast<int>(std::ceil(picture.y * wanted)));
  const float scale = std::min(static_cast<float>(askedW) / picture.x, static_cast<float>(askedH) / picture.y);
  const int rasterW = static_cast<int>(std::ceil(picture.x * scale));
  const int rasterH = static_cast<int>(std::ceil(picture.y * scale));
  // Another shape is resampled after rasterising: whole, then.
  if (rasterW - w < 0 || rasterW - w > 1 || rasterH - h < 0 || rasterH - h > 1) return nullptr;
  std::unique_ptr<BandedRaster> raster(new BandedRaster());
  raster->sprite_ = &sprite;
  raster->body_ = sprite.Svg().substr(tag->end);
  raster->minX_ = minX;
  raster->minY_ = minY;
  raster->width_ = picture.x;
  raster->scale_ = scale;
  raster->rasterWidth_ = rasterW;
  raster->w_ = w;
  raster->h_ = h;
  raster->rows_ = std::clamp(bandPixels / w, 8, h);
  return raster;
}

BandedRaster::~BandedRaster() { SDL_FreeSurface(whole_); }

bool BandedRaster::Step() {
  if (failed_ || next_ >= h_) return true;
  // Made with the first band, not at the start: the frame that starts a large picture is
  // often a screen's first, and clearing megabytes is a good part of a raster's time.
  if (whole_ == nullptr) whole_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  if (whole_ == nullptr) {
    failed_ = true;
    return true;
  }
  const int rows = std::min(rows_, h_ - next_);
  // The band's rows in picture units: the same outlines, looked at through a viewBox that
  // begins at the band's first row.
  const float height = static_cast<float>(rows) / scale_;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  Append(svg, width_);
  svg += "\" height=\"";
  Append(svg, height);
  svg += "\" viewBox=\"";
  Append(svg, minX_);
  svg += ' ';
  Append(svg, minY_ + static_cast<float>(next_) / scale_);
  svg += ' ';
  Append(svg, width_);
  svg += ' ';
  Append(svg, height);
  svg += "\">";
  svg += body_;
  SDL_Surface* band = nullptr;
  if (SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
    band = IMG_LoadSizedSVG_RW(source, rasterWidth_, rows);
    SDL_RWclose(source);
  }
  if (band == nullptr) {
    failed_ = true;
    return true;
  }
  SDL_SetSurfaceBlendMode(band, SDL_BLENDMODE_NONE);
  SDL_Rect from{0, 0, std::min(band->w, whole_->w), std::min(band->h, rows)};
  SDL_Rect to{0, next_, from.w, from.h};
  failed_ = SDL_BlitSurface(band, &from, whole_, &to) != 0;
  SDL_FreeSurface(band);
  next_ += rows;
  return failed_ || next_ >= h_;
}

SDL_Surface* BandedRaster::Take() {
  if (failed_) return nullptr;
  return std::exchange(whole_, nullptr);
}

}  // namespace plumora
