/*
 * Turns SVG text into shared sprites and keeps them for the rest of the program. Load and FromSvg
 * both look on one static shelf first, and only a miss reads or copies the text and shelves a new
 * sprite. The shelf is keyed by name, then by definition, so file paths and generated names share
 * one set of keys. The constructor reads the picture's size from the opening svg tag, and that
 * size alone decides whether the sprite is valid.
 */
#include "platform/render/sprite.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/number_text.h"
#include "platform/log/log.h"

namespace plumora {

namespace {

// One entry per file (or generated name); a file asked for with several definitions keeps
// one sprite per definition.
using SpriteShelf = std::map<std::string, std::vector<std::unique_ptr<Sprite>>, std::less<>>;

SpriteShelf& Shelf() {
  static SpriteShelf shelf;
  return shelf;
}

std::uint32_t g_nextId = 1;

// Compares floats exactly, so a definition that differs even slightly gets its own sprite and id.
bool SameDef(const Sprite& sprite, const SpriteDef& def) {
  return sprite.PixelsPerUnit() == def.pixelsPerUnit && sprite.Pivot() == def.pivot;
}

// The value of `name="..."` inside the opening <svg> tag, or empty.
std::string_view Attribute(std::string_view svg, std::string_view name) {
  const std::size_t tag = svg.find("<svg");
  if (tag == std::string_view::npos) return {};
  const std::size_t end = svg.find('>', tag);
  const std::string_view head = svg.substr(tag, end == std::string_view::npos ? std::string_view::npos : end - tag);
  // Keeps searching past false hits: in stroke-width="2" the match for width follows a hyphen, not
  // white space, so it is skipped.
  for (std::size_t at = head.find(name); at != std::string_view::npos; at = head.find(name, at + 1)) {
    const bool wordStart = at > 0 && (head[at - 1] == ' ' || head[at - 1] == '\n' || head[at - 1] == '\t');
    const std::size_t eq = at + name.size();
    const bool quoted = eq + 1 < head.size() && head[eq] == '=' && (head[eq + 1] == '"' || head[eq + 1] == '\'');
    if (!wordStart || !quoted) continue;
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    const std::size_t close = head.find(head[eq + 1], eq + 2);
    if (close == std::string_view::npos) return {};
    return head.substr(eq + 2, close - eq - 2);
  }
  return {};
}

// The numbers of an attribute such as "0 0 128 64" or "128px".
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t' || text[i] == '\n')) ++i;
    if (i >= text.size()) break;
    std::size_t used = 0;
    const std::optional<float> value = ReadFloat(text.substr(i), used);
    if (!value) break;
    out.push_back(*value);
    i += used;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;  // "px"
  }
  return out;
}

// The picture's size in picture pixels: its viewBox, else its width and height.
Vec2 SvgSize(std::string_view svg) {
  const std::vector<float> box = Numbers(Attribute(svg, "viewBox"));
  if (box.size() == 4 && box[2] > 0 && box[3] > 0) return {box[2], box[3]};
  const std::vector<float> w = Numbers(Attribute(svg, "width"));
  const std::vector<float> h = Numbers(Attribute(svg, "height"));
  if (w.size() == 1 && h.size() == 1 && w[0] > 0 && h[0] > 0) return {w[0], h[0]};
  // A zero size makes IsValid() false.
  return {};
}

// Does not look for duplicates, so callers try Find first. The shelf holds pointers, so a sprite
// stays at its address when its vector grows.
const Sprite* Shelve(std::string_view name, std::string svg, const SpriteDef& def) {
  auto& entries = Shelf()[std::string(name)];
  entries.push_back(std::make_unique<Sprite>(g_nextId++, std::string(name), std::move(svg), def));
  return entries.back().get();
}

const Sprite* Find(std::string_view name, const SpriteDef& def) {
  auto it = Shelf().find(name);
  if (it == Shelf().end()) return nullptr;
  for (const auto& sprite : it->second) {
    if (SameDef(*sprite, def)) return sprite.get();
  }
  return nullptr;
}

}  // namespace

Sprite::Sprite(std::uint32_t id, std::string name, std::string svg, const SpriteDef& def)
    : id_(id), name_(std::move(name)), svg_(std::move(svg)), pixelsPerUnit_(def.pixelsPerUnit), pivot_(def.pivot) {
  // Empty text skips the size check, because Load has already logged the unreadable file.
  if (!svg_.empty()) {
    size_ = SvgSize(svg_);
    if (!IsValid()) Log::Error("render: " + name_ + " has no viewBox or size; it will not be drawn");
  }
}

const Sprite* Sprite::Load(std::string_view path, const SpriteDef& def) {
  if (const Sprite* known = Find(path, def)) return known;
  std::optional<std::string> svg = Assets::Read(path);
  if (!svg || svg->empty()) {
    Log::Error("render: cannot read sprite " + std::string(path));
    // The empty sprite is shelved too, so later requests with the same definition find it without
    // reading or logging again.
    return Shelve(path, std::string(), def);
  }
  return Shelve(path, std::move(*svg), def);
}

const Sprite* Sprite::FromSvg(std::string_view name, std::string_view svg, const SpriteDef& def) {
  // A known name and definition win over the text: different `svg` under them still returns the
  // first sprite.
  if (const Sprite* known = Find(name, def)) return known;
  return Shelve(name, std::string(svg), def);
}

}  // namespace plumora
