/*
 * Turns the palette's JSON into a Theme and keeps one copy for the program. ReadTheme starts from
 * a default Theme and overwrites single values as it finds them, so a missing or wrongly typed
 * entry keeps its built-in value and the rest still applies. The small readers do this checking
 * field by field and report nothing. GetTheme loads the file at its first call and hands out the
 * same object from then on, so later changes to the file have no effect while the program runs.
 */
#include "common/theme.h"

#include <nlohmann/json.hpp>

#include "platform/core/assets.h"
#include "platform/log/log.h"

namespace plumora {

namespace {

using Json = nlohmann::json;

constexpr const char* kPalette = "art/palette.json";

// "#RRGGBB" at `key` of `object` into `out`; anything else leaves `out` as it is.
void ReadColor(const Json& object, const char* key, Color& out, float alpha = 1) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return;
  const std::string hex = object[key].get<std::string>();
  // Length and digits are checked before std::stoul, which would throw on text without a number.
  // "#12AB" is refused for its length of 5.
  if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return;
  out = Color::Hex(static_cast<unsigned>(std::stoul(hex.substr(1), nullptr, 16)), alpha);
}

template <typename T>
void ReadNumber(const Json& object, const char* key, T& out) {
  if (object.is_object() && object.contains(key) && object[key].is_number()) out = object[key].get<T>();
}

void ReadSize(const Json& object, const char* key, Vec2& out) {
  if (!object.is_object() || !object.contains(key)) return;
  const Json& pair = object[key];
  // Both numbers must be valid, so a size is replaced as a whole or not at all.
  if (pair.is_array() && pair.size() == 2 && pair[0].is_number() && pair[1].is_number()) {
    out = {pair[0].get<float>(), pair[1].get<float>()};
  }
}

}  // namespace

std::optional<Theme> ReadTheme(std::string_view json) {
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  Theme theme;
  if (root.contains("colors") && root["colors"].is_array()) {
    for (const Json& entry : root["colors"]) {
      // Entries are placed by their `index`, not by their order in the list; if two share an
      // index, the later one's valid fields win.
      if (!entry.is_object() || !entry.contains("index") || !entry["index"].is_number_integer()) continue;
      const int i = entry["index"].get<int>();
      if (i < 0 || i >= kColorCount) continue;
      const auto at = static_cast<std::size_t>(i);
      ReadColor(entry, "hex", theme.colors[at]);
      if (entry.contains("name") && entry["name"].is_string()) theme.colorNames[at] = entry["name"].get<std::string>();
      if (entry.contains("hex") && entry["hex"].is_string()) theme.colorHex[at] = entry["hex"].get<std::string>();
      if (entry.contains("markFile") && entry["markFile"].is_string()) {
        theme.markPictures[at] = "art/" + entry["markFile"].get<std::string>();
      }
    }
  }
  // A named object, so the references below have something to bind to when a section is missing;
  // `[]` on a const Json must not be used with an absent key.
  const Json empty = Json::object();
  const Json& sky = root.contains("sky") ? root["sky"] : empty;
  const Json& ui = root.contains("ui") ? root["ui"] : empty;
  const Json& effects = root.contains("effects") ? root["effects"] : empty;
  ReadColor(sky, "clear", theme.sky);
  ReadColor(ui, "accent", theme.accent);
  ReadColor(ui, "secondary", theme.secondary);
  ReadColor(ui, "success", theme.success);
  ReadColor(ui, "highlight", theme.highlight);
  ReadColor(ui, "danger", theme.danger);
  ReadColor(ui, "text", theme.text);
  ReadColor(ui, "textDim", theme.textDim);
  ReadColor(ui, "warning", theme.warning);
  ReadColor(ui, "controlOff", theme.controlOff);
  // The opacity is applied together with the colour: `dimAlpha` has no effect unless "dim" holds a
  // valid colour too.
  float dimAlpha = theme.dim.a;
  ReadNumber(ui, "dimAlpha", dimAlpha);
  ReadColor(ui, "dim", theme.dim, dimAlpha);
  const Json& shop = root.contains("skinShop") ? root["skinShop"] : empty;
  ReadColor(shop, "locked", theme.skinShop.locked);
  ReadColor(shop, "unlocked", theme.skinShop.unlocked);
  ReadColor(shop, "selectedBackground", theme.skinShop.selectedBackground);
  ReadColor(shop, "originalBackground", theme.skinShop.originalBackground);
  ReadColor(effects, "fire", theme.fire);
  ReadColor(effects, "spark", theme.spark);
  const Json& fonts = root.contains("fontSizes") ? root["fontSizes"] : empty;
  ReadNumber(fonts, "score", theme.fonts.score);
  ReadNumber(fonts, "title", theme.fonts.title);
  ReadNumber(fonts, "number", theme.fonts.number);
  ReadNumber(fonts, "button", theme.fonts.button);
  ReadNumber(fonts, "label", theme.fonts.label);
  ReadNumber(fonts, "caption", theme.fonts.caption);
  const Json& sizes = root.contains("widgetSizes") ? root["widgetSizes"] : empty;
  ReadSize(sizes, "pillButton", theme.sizes.pillButton);
  ReadNumber(sizes, "roundButton", theme.sizes.roundButton);
  ReadSize(sizes, "panel", theme.sizes.panel);
  return theme;
}

const Theme& GetTheme() {
  static const Theme theme = [] {
    // A palette that does not parse to a JSON object leads to the error below, logged once because
    // this initialiser runs once.
    if (std::optional<Theme> read = ReadTheme(Assets::Read(kPalette).value_or(""))) return *read;
    Log::Error("theme: cannot read " + Assets::Where(kPalette) + "; the interface keeps its built-in colours");
    return Theme{};
  }();
  return theme;
}

}  // namespace plumora
