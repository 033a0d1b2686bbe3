/*
 * Builds a one-page scene that shows the art and the widgets in cards stacked down a canvas, with
 * a bird and stars in the world behind it. BuildGallery reads the palette, puts GalleryMotion on
 * the canvas, builds the world, and then lays the cards out through one Page, which holds
 * references to the engine, the canvas transform and the palette. BuildWorld and the widgets card
 * fill in GalleryMotion's references as they create the objects. Its Start places and primes those
 * objects, and its Update animates them. The palette is a local of BuildGallery, so whatever
 * outlives that call must copy its colours.
 */
#include "scenes/gallery_scene.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_objects.h"
#include "common/colors.h"

namespace plumora {

namespace {

// ---- the palette ---------------------------------------------------------------------------

// The art's colours (assets/art/palette.json). Colours are applied by tinting white art.
struct Palette {
  // The four arrays share one index, the entry's "index" in the file. An index the file doesn't
  // list keeps empty strings and a default Color, the same value Picture uses for no tint.
  std::array<Color, kColorCount> colors{};
  std::array<std::string, kColorCount> names{};
  std::array<std::string, kColorCount> hex{};
  std::array<std::string, kColorCount> marks{};
  Color accent{};
  Color secondary{};
  Color text{};
  Color textDim{};
  // This grey lasts only when LoadPalette returns early; once the file parses, it is replaced by
  // the file's value.
  Color controlOff{0.5f, 0.5f, 0.5f, 1};
  Color success{};
  Color highlight{};
  Color dark{};
};

// Takes the form "#RRGGBB": the '#' is cut off and the six digits are read in base 16, so
// "#FF9E6B" becomes 0xFF9E6B. A value that isn't a string, isn't seven characters long or doesn't
// start with '#' gives the default colour.
Color FromHex(const nlohmann::json& value) {
  if (!value.is_string()) return {};
  const std::string hex = value.get<std::string>();
  if (hex.size() != 7 || hex[0] != '#') return {};
  return Color::Hex(static_cast<unsigned>(std::stoul(hex.substr(1), nullptr, 16)));
}

Palette LoadPalette() {
  Palette p;
  // The last argument turns exceptions off, so text that doesn't parse comes back as a discarded
  // value, which the check below turns into a log line and a default palette.
  const nlohmann::json json = nlohmann::json::parse(Assets::Read("art/palette.json").value_or(""), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("gallery: cannot read art/palette.json; showing the art untinted");
    return p;
  }
  for (const auto& entry : json.value("colors", nlohmann::json::array())) {
    // An entry without an index gets -1 and is skipped, like one at or past kColorCount, so
    // neither writes outside the arrays. Entries may come in any order, and a repeated index
    // overwrites the earlier one.
    const int i = entry.value("index", -1);
    if (i < 0 || i >= kColorCount) continue;
    p.colors[i] = FromHex(entry["hex"]);
    p.names[i] = entry.value("name", "");
    p.hex[i] = entry.value("hex", "");
    p.marks[i] = entry.value("markFile", "");
  }
  const nlohmann::json& ui = json["ui"];
  p.accent = FromHex(ui["accent"]);
  p.secondary = FromHex(ui["secondary"]);
  p.text = FromHex(ui["text"]);
  p.textDim = FromHex(ui["textDim"]);
  p.controlOff = FromHex(ui["controlOff"]);
  p.success = FromHex(ui["success"]);
  p.highlight = FromHex(ui["highlight"]);
  // Comes from the "sky" group, not "ui": the same colour is the camera's background and the mark
  // on light hues.
  p.dark = FromHex(json["sky"]["clear"]);
  return p;
}

// The mark drawn over a colour: white, or the sky's dark on the light hues.
Color MarkColor(const Palette& p, int i) {
  const Color c = p.colors[i];
  // A weighted brightness, with green counting most. Pure yellow gives 0.299 + 0.587 = 0.886, over
  // 0.6, and takes the dark mark; pure blue gives 0.114 and takes the text colour. Exactly 0.6
  // still counts as dark enough for the text colour.
  return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.6f ? p.dark : p.text;
}

// ---- placing things on the page ------------------------------------------------------------

constexpr float kCardX = 30;
constexpr float kCardWidth = 1020;
// Left free at both sides, so rows share 1020 - 2 * 24 = 972 units.
constexpr float kCardPad = 24;

// A box measured from the parent's top-left corner, y downward, as the page is drawn up.
RectTransformDef TopLeft(float x, float y, float w, float h) {
  // Both anchors and the pivot sit in the top-left corner, so the offset runs from the parent's
  // corner to the box's own and the size is absolute. Anchored y grows upward, hence the minus:
  // TopLeft(40, 22, 700, 92) is placed at (40, -22).
  return {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {x, -y}, .sizeDelta = {w, h}};
}

// One picture of a cell: a file under art/, tinted by a game colour (index) or by `tint`,
// in a share of the cell's picture box ((0, 0) its bottom-left), fitted to it by its
// proportions unless it is art made to stretch.
struct Layer {
  std::string file{};
  // -1 means "use tint". From 0 up it indexes the palette with no range check in Row, so it must
  // stay below kColorCount; the cards here go up to 3.
  int color = -1;
  Color tint{};
  // Fractions of the cell's box, used directly as anchors. They may pass 1 to stick out of the
  // box, as the worm's head does.
  UIRect box{{0, 0}, {1, 1}};
  bool stretch = false;
};

// A cell of a grid: its caption and its pictures, bottom first.
struct Item {
  // Not owned: the text must outlive the Item, which string literals do. Row also uses it as the
  // name of the cell's object.
  const char* caption = "";
  std::vector<Layer> layers;
};

// The cards' drawing kit: its methods create objects under a given parent and return the component
// or transform to build on. It stores references only, so the engine, root and palette must
// outlive it.
class Page {
 public:
  Page(Engine& engine, Transform& root, const Palette& palette) : engine_(engine), root_(root), p_(palette) {}

  const Palette& Colors() const { return p_; }

  GameObject* Object(Transform& parent, const char* name, const RectTransformDef& at) {
    return CreateUIObject(engine_, name, parent, at);
  }

  Image* Picture(Transform& parent, const std::string& file, const RectTransformDef& at, Color tint = {},
                 ImageDef def = {.preserveAspect = true}) {
    // The tint, raycast flag and sprite are overwritten here, so `def` is only good for the rest:
    // slicing, filling and fitting. Passing a `def` also drops the default preserveAspect, so a
    // caller who wants both must set it again.
    def.graphic.color = tint;
    // Pictures ignore the pointer; otherwise an icon lying on a button would take the press meant
    // for it.
    def.graphic.raycastTarget = false;
    def.sprite = file;
    return Object(parent, "Picture", at)->AddComponent<Image>(def);
  }

  Text* Label(Transform& parent, std::string_view text, const RectTransformDef& at, int size, Color color,
              TextAnchor anchor = TextAnchor::MiddleCenter, bool bold = true) {
    // The text is copied into a std::string, so the view need only last for this call.
    return Object(parent, "Label", at)
        ->AddComponent<Text>(TextDef{.graphic = {.color = color, .raycastTarget = false},
                                     .text = std::string(text),
                                     .fontSize = size,
                                     .alignment = anchor,
                                     .bold = bold});
  }

  // A panel across the page with a title, `top` canvas units below the page's top.
  Transform& Card(const char* title, float top, float height) {
    // The `def` has no preserveAspect, so the panel takes the card's full size instead of the
    // art's proportions.
    Image* panel = Picture(root_, "art/ui/panel.svg", TopLeft(kCardX, top, kCardWidth, height), Color{}.WithAlpha(0.9f),
                           {.sliceBorder = 48});
    Transform& card = panel->transform();
    // The title ends 14 + 40 = 54 units down, which is why the cards start their content at 58 or
    // lower.
    Label(card, title, TopLeft(kCardPad, 14, 600, 40), 28, p_.accent, TextAnchor::MiddleLeft);
    // Children placed with TopLeft on this transform are measured from the card's corner, so a
    // card can move without touching its content.
    return card;
  }

  // A row of cells spread evenly across a card, each a `box`-sized picture over a caption.
  void Row(Transform& card, float y, float box, const std::vector<Item>& items) {
    // The item count sets the cell width: 8 items get 121.5 units each, 16 get 60.75. The box must
    // not be wider than the cell, or neighbours overlap.
    const float cell = (kCardWidth - 2 * kCardPad) / static_cast<float>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      const float x = kCardPad + cell * static_cast<float>(i);
      // Centres the box in its cell: 76 in 121.5 leaves 22.75 on each side.
      GameObject* frame = Object(card, items[i].caption, TopLeft(x + (cell - box) / 2, y, box, box));
      for (const Layer& layer : items[i].layers) {
        // With no size of its own, the picture spans exactly its share of the frame. In a 70-unit
        // box, a share from (0.4, 0.3) to (0.6, 0.7) is 14 by 28 units.
        const RectTransformDef share{.anchorMin = layer.box.min, .anchorMax = layer.box.max, .sizeDelta = {0, 0}};
        const Color tint = layer.color >= 0 ? p_.colors[layer.color] : layer.tint;
        Picture(frame->transform(), "art/" + layer.file, share, tint, {.preserveAspect = !layer.stretch});
      }
      // An empty caption gets no label, so such a row needs no room below its boxes.
      if (*items[i].caption != '\0') {
        // The caption spans the whole cell, not just the box, and ends box + 2 + 24 units below y.
        // Callers space their rows by that sum.
        Label(card, items[i].caption, TopLeft(x, y + box + 2, cell, 24), 17, p_.textDim, TextAnchor::UpperCenter, false);
      }
    }
  }

 private:
  Engine& engine_;
  Transform& root_;
  const Palette& p_;
};

// ---- what moves --------------------------------------------------------------------------

// Keeps the page alive: the gauge fills round, the countdown runs, the bird bobs, and one
// button is shown held down, so each look is in the picture.
class GalleryMotion : public Behaviour {
 public:
  // Filled in while the scene is built: bird and stars by BuildWorld, the others by WidgetsCard.
  // Each use goes through Get() and skips a reference that is null.
  Ref<Image> gauge;
  Ref<Slider> countdown;
  Ref<Text> counter;
  Ref<GameObject> bird;
  Ref<GameObject> stars;
  Ref<Button> held;
  Ref<TextField> typing;

 protected:
  void Start() override {
    // No release follows this press, so the button stays in its held look.
    if (Button* b = held.Get()) b->OnPointerDown({});
    if (TextField* f = typing.Get()) f->Focus();
    // The world's pieces of the title band sit where the band is on this screen.
    PlaceAt(bird.Get(), {930, 78});
    // Page coordinates, like the labels': the stars are centred in the title band, not at a fixed
    // world position.
    PlaceAt(stars.Get(), {540, 80});
    // A sky already full of stars, not one filling up.
    if (GameObject* s = stars.Get()) s->GetComponent<ParticleSystem>()->Emit(12);
    // Must come after PlaceAt; read earlier, it would make Update pull the bird back to where it
    // was built.
    if (GameObject* b = bird.Get()) home_ = b->transform().Position();
  }
  void Update() override {
    // Unscaled time keeps the page moving whatever the game's time scale is.
    time_ += Time::UnscaledDeltaTime();
    // Starts at 0.55 and gains a quarter each second, dropping back to 0 on reaching 1: first
    // after 1.8 seconds, then every 4.
    if (Image* g = gauge.Get()) g->fillAmount = std::fmod(0.55f + time_ / 4, 1.0f);
    // Seconds left of 5, starting at 5 - 2 = 3 and running down to just above 0 before it jumps
    // back to 5. The remainder stays below 5, so this is never 0.
    const float left = 5 - std::fmod(time_ + 2, 5.0f);
    if (Slider* s = countdown.Get()) s->SetValue(left / 5);
    // Rounds up, so 2.4 seconds left shows "3". The results run from 1 to 5, and the modulo keeps
    // the index within kDigits.
    if (Text* t = counter.Get()) t->SetText(kDigits[static_cast<int>(std::ceil(left)) % 6]);
    // The offset is added to home_, not to the current position, so the bob can't drift. It
    // reaches 0.06 units each way and repeats about every 2.1 seconds.
    if (GameObject* b = bird.Get()) b->transform().SetPosition(home_ + Vec3{0, 0.06f * std::sin(time_ * 3), 0});
  }

 private:
  // Puts `object` in the world under a point of the page (canvas units from its top-left).
  void PlaceAt(GameObject* object, Vec2 page) const {
    const Camera* camera = Camera::Main();
    // Looked up on this component's own object, so GalleryMotion has to sit on the canvas.
    const auto* canvas = gameObject().GetComponent<Canvas>();
    // If one of the three is missing, the object stays where it is.
    if (object == nullptr || camera == nullptr || canvas == nullptr) return;
    const float scale = canvas->ScaleFactor();
    // Canvas units are scaled to pixels, and y is flipped because screen y counts from the bottom.
    // The third value is the distance from the camera to the plane z = 0, 10 for a camera at z =
    // -10. At scale 1 on a screen 1920 high, page point (930, 78) becomes (930, 1842, 10).
    const Vec3 screen{page.x * scale, static_cast<float>(Screen::Height()) - page.y * scale, -camera->transform().Position().z};
    object->transform().SetPosition(camera->ScreenToWorldPoint(screen));
  }

  static constexpr const char* kDigits[6] = {"0", "1", "2", "3", "4", "5"};
  float time_ = 0;
  Vec3 home_{};
};

// ---- the sections ------------------------------------------------------------------------

void ColoursCard(Page& page, float top) {
  const Palette& p = page.Colors();
  Transform& card = page.Card("COLOURS AND MARKS", top, 230);
  // The fixed offsets below reach 178 + 50 = 228 units into a cell, so a cell must be at least
  // that wide. Four colours give 243; five would give 194.4 and overlap.
  const float cell = (kCardWidth - 2 * kCardPad) / kColorCount;
  for (int i = 0; i < kColorCount; ++i) {
    const float x = kCardPad + cell * static_cast<float>(i);
    page.Picture(card, "art/ui/color_indicator.svg", TopLeft(x, 62, 96, 96), p.colors[i]);
    // Centred on the 96-unit disc: (96 - 52) / 2 = 22, added to x and to 62. It is created after
    // the disc so that it lies on top.
    page.Picture(card, "art/" + p.marks[i], TopLeft(x + 22, 84, 52, 52), MarkColor(p, i));
    // Starts 106 units in and is cell - 110 wide, leaving 4 units before the next colour.
    page.Label(card, p.names[i], TopLeft(x + 106, 66, cell - 110, 34), 24, p.text, TextAnchor::MiddleLeft);
    page.Label(card, p.hex[i], TopLeft(x + 106, 100, cell - 110, 26), 19, p.textDim, TextAnchor::MiddleLeft, false);
    // White art takes the colour: a ring, a wing and a particle.
    page.Picture(card, "art/course/ring_back.svg", TopLeft(x, 176, 104, 39), p.colors[i]);
    // Same box as the back half, so the two halves join into one ring with the front drawn over
    // the back.
    page.Picture(card, "art/course/ring_front.svg", TopLeft(x, 176, 104, 39), p.colors[i]);
    page.Picture(card, "art/bird/wing.svg", TopLeft(x + 116, 166, 54, 54), p.colors[i]);
    page.Picture(card, "art/fx/spark.svg", TopLeft(x + 178, 168, 50, 50), p.colors[i]);
  }
}

void SkinsCard(Page& page, float top) {
  Transform& card = page.Card("BIRD SKINS", top, 262);
  // The loops read exactly 16 names, two rows of 8. Each is also the picture's file name under
  // art/skins/.
  const char* skins[] = {"classic", "ninja", "robot", "cat", "penguin", "astronaut", "pirate", "frog",
                         "owl", "ghost", "dragon", "golden", "panda", "alien", "viking", "classic_dead"};
  for (int row = 0; row < 2; ++row) {
    std::vector<Item> items;
    for (int k = row * 8; k < row * 8 + 8; ++k) {
      // Index 15 is the one name whose caption differs from its file, so it must stay last, or
      // this test must move with it.
      items.push_back({k == 15 ? "dead" : skins[k], {{std::string("skins/") + skins[k] + ".svg"}}});
    }
    // The step of 102 is one row's full height: a 76-unit box, a 2-unit gap and a 24-unit caption.
    page.Row(card, 60 + 102.0f * static_cast<float>(row), 76, items);
  }
}

void CourseCard(Page& page, float top) {
  Transform& card = page.Card("COURSE", top, 272);
  const Color rocky = Color::Hex(0xC9A27E);
  // Layers are written in field order: file, colour index, tint, box. A file alone is drawn
  // untinted over the whole cell. The wall's four parts are each 0.25 wide but 0.22 apart, so
  // neighbouring shares overlap by 0.03.
  const std::vector<Item> first = {
      {"ring", {{"course/ring_back.svg", 0}, {"course/ring_front.svg", 0}}},
      {"hard ring", {{"course/ring_hard_back.svg", 1}, {"course/ring_hard_front.svg", 1}}},
      {"slide ring", {{"course/slide_ring_back.svg", 2}, {"course/slide_ring_front.svg", 2}}},
      {"tube", {{"course/slide_tube.svg", 2}}},
      {"line gap", {{.file = "course/black_bar.svg", .box = {{0.4f, 0.7f}, {0.6f, 1}}, .stretch = true},
                    {.file = "course/color_gap.svg", .color = 3, .box = {{0.4f, 0.3f}, {0.6f, 0.7f}}, .stretch = true},
                    {.file = "course/black_bar.svg", .box = {{0.4f, 0}, {0.6f, 0.3f}}, .stretch = true}}},
      {"wall", {{"course/four_line_part.svg", 0, {}, {{0.05f, 0}, {0.3f, 1}}},
                {"course/four_line_part.svg", 1, {}, {{0.27f, 0}, {0.52f, 1}}},
                {"course/four_line_part.svg", 2, {}, {{0.49f, 0}, {0.74f, 1}}},
                {"course/four_line_part.svg", 3, {}, {{0.71f, 0}, {0.96f, 1}}}}},
      {"arc", {{"course/four_circle_arc.svg", 3}}},
      {"coin", {{"course/coin.svg"}}},
      {"five", {{"course/coin_five.svg"}}},
      {"magnet", {{"course/pickup_magnet.svg"}}},
      {"combo", {{"course/pickup_combo.svg"}}},
  };
  // An index of -1 skips the palette, for art shown untinted or with a fixed tint. The worm is
  // stacked planet, segment, head, face; the last two share a box so the face lies on the head,
  // and at 1.06 they rise 4.2 units above the 70-unit cell.
  const std::vector<Item> second = {
      {"mine", {{"course/space_mine.svg"}}},
      {"rocks", {{"course/rock_1.svg", -1, {}, {{0, 0.45f}, {0.55f, 1}}},
                 {"course/rock_2.svg", -1, {}, {{0.45f, 0.4f}, {1, 0.95f}}},
                 {"course/rock_3.svg", -1, {}, {{0.2f, 0}, {0.75f, 0.55f}}}}},
      {"worm", {{"course/worm_planet.svg", -1, rocky, {{0.1f, 0}, {0.9f, 0.8f}}},
                {"course/worm_segment.svg", 0, {}, {{0.4f, 0.72f}, {0.6f, 0.92f}}},
                {"course/worm_head.svg", 0, {}, {{0.37f, 0.8f}, {0.63f, 1.06f}}},
                {"course/worm_face.svg", -1, {}, {{0.37f, 0.8f}, {0.63f, 1.06f}}}}},
      {"squashed", {{"course/worm_squashed.svg"}}},
      {"launcher", {{"course/grenade_launcher.svg", -1, {}, {{0, 0.35f}, {1, 1}}},
                    {"course/grenade.svg", -1, {}, {{0.2f, 0}, {0.7f, 0.4f}}}}},
      {"border", {{"course/border_bar.svg"}}},
      {"laser", {{"course/lane_line.svg"}}},
      {"finish", {{"course/finish_line.svg"}}},
      {"arrow", {{"course/tutorial_arrow.svg", 1}}},
      {"ship", {{"bird/ship.svg"}}},
      {"warning", {{"ui/warning_sign.svg"}}},
  };
  // Both lists have 11 items, so their cells line up. This row ends at 62 + 70 + 26 = 158, 8 units
  // above the next; an item added to only one list would break the columns.
  page.Row(card, 62, 70, first);
  page.Row(card, 166, 70, second);
}

void SceneryCard(Page& page, float top) {
  Transform& card = page.Card("SCENERY AND EFFECTS", top, 256);
  // Planets and the like carry fixed tints that don't follow the palette; the entries with an
  // index do.
  const std::vector<Item> scenery = {
      {"rocky", {{"scenery/planet_rocky.svg", -1, Color::Hex(0xFF9E6B)}}},
      {"ringed", {{"scenery/planet_ringed.svg", -1, Color::Hex(0x7FD8FF)}}},
      {"gas giant", {{"scenery/planet_gas.svg", -1, Color::Hex(0xC792FF)}}},
      {"moon", {{"scenery/planet_moon.svg", -1, Color::Hex(0xE6E2D6)}}},
      {"swirl", {{"scenery/planet_swirl.svg", -1, Color::Hex(0x7CF29A)}}},
      {"comet", {{"scenery/comet.svg", -1, Color::Hex(0xFFF6D8)}}},
      {"nebula", {{"scenery/nebula.svg", 2}}},
      {"sparkle", {{"scenery/sparkle.svg", -1, Color::Hex(0xFFF6D8)}}},
      {"rays", {{"scenery/rays.svg", 3}}},
  };
  const std::vector<Item> effects = {
      {"soft dot", {{"fx/soft_dot.svg", 1}}},   {"puff", {{"fx/puff.svg", -1, Color::Hex(0xB7B9E6)}}},
      {"spark", {{"fx/spark.svg", 3}}},         {"flame", {{"fx/flame.svg", -1, Color::Hex(0xFF8A3D)}}},
      {"streak", {{"fx/streak.svg", 1}}},       {"shock ring", {{"fx/shock_ring.svg", 0}}},
      {"star", {{"fx/star.svg", 3}}},           {"shard", {{"fx/shard.svg", 2}}},
      {"magnet wave", {{"fx/magnet_wave.svg", 1}}},
  };
  page.Row(card, 60, 72, scenery);
  // Begins exactly where the first row's captions end, 60 + 72 + 26 = 158, and its own captions
  // end at the card's height, 256.
  page.Row(card, 158, 72, effects);
}

void InterfaceCard(Page& page, float top) {
  Transform& card = page.Card("INTERFACE ART", top, 256);
  const char* icons[] = {"play", "pause", "resume", "home", "replay", "settings", "music_on", "music_off",
                         "sound_on", "sound_off", "vibration_on", "vibration_off", "shop", "upgrades", "trophy",
                         "leaderboard", "share", "video", "lock", "star", "arrow_left", "arrow_right",
                         "close", "info", "mail", "check", "help", "profile", "plus", "levels"};
  const Palette& p = page.Colors();
  // Without captions, the rows can be 62 units apart with 50-unit boxes. The level button is two
  // layers, the tinted face first and the done mark over it.
  const std::vector<Item> pictures = {
      {"", {{"ui/powerups/slow_motion_time_2.svg"}}}, {"", {{"ui/powerups/slow_motion_freq_2.svg"}}},
      {"", {{"ui/powerups/burst_power_2.svg"}}},      {"", {{"ui/powerups/burst_recharge_5.svg"}}},
      {"", {{"ui/powerups/gold_frequency_3.svg"}}},   {"", {{"ui/powerups/ship_mode_3.svg"}}},
      {"", {{"ui/powerups/gold_magnet_2.svg"}}},      {"", {{"ui/powerups/blocking_borders_3.svg"}}},
      {"", {{"ui/icon_coin.svg"}}},                   {"", {{"ui/combo_flame.svg", -1, Color::Hex(0xFFC900)}}},
      {"", {{"ui/multiplier_badge.svg", -1, p.accent}}}, {"", {{"ui/max_badge.svg"}}},
      {"", {{"ui/selection_mark.svg"}}},              {"", {{"ui/level_button.svg", -1, p.success}, {"ui/level_done.svg"}}},
      {"", {{"ui/hand_tap.svg"}}},                    {"", {{"ui/app_icon.svg"}}},
  };
  for (int row = 0; row < 3; ++row) {
    std::vector<Item> items;
    if (row < 2) {
      // Reads icons 0 to 14 and then 15 to 29, so the list must hold 30 names. The third row has
      // 16 pictures in narrower cells and doesn't line up with these two.
      for (int k = row * 15; k < row * 15 + 15; ++k) items.push_back({"", {{std::string("ui/icon_") + icons[k] + ".svg"}}});
    } else {
      items = pictures;
    }
    page.Row(card, 62 + 62.0f * static_cast<float>(row), 50, items);
  }
}

Button* PillButton(Page& page, Transform& parent, const RectTransformDef& at, std::string_view label, Color face,
                   bool interactable) {
  GameObject* object = page.Object(parent, "Button", at);
  // Added directly and not through Picture, which would turn off the raycasts a button's face
  // needs.
  object->AddComponent<Image>(ImageDef{.graphic = {.color = face}, .sprite = "art/ui/button_pill.svg", .sliceBorder = 56});
  auto* button = object->AddComponent<Button>(SelectableDef{.interactable = interactable});
  // A child of the button, which is how WidgetsCard finds it again to grey the label.
  page.Label(object->transform(), label, Stretched(), 22, page.Colors().text);
  return button;
}

// A slider as the settings panel has it: track, fill and knob, the knob kept inside the
// track's ends by its handle area.
Slider* MakeSlider(Page& page, Transform& parent, const RectTransformDef& at, float value, Color fill, float knob,
                   bool interactable) {
  GameObject* root = page.Object(parent, "Slider", at);
  root->AddComponent<Image>(ImageDef{.sprite = "art/ui/slider_track.svg", .sliceBorder = 20});
  GameObject* area = page.Object(root->transform(), "Fill Area", Stretched());
  // The bar's extent is left to the Slider, which gets its rectangle as fillRect below.
  Image* bar = page.Picture(area->transform(), "art/ui/slider_fill.svg", {.sizeDelta = {0, 0}}, fill,
                            {.sliceBorder = 20});
  Image* handle = nullptr;
  // A knob of 0 makes a plain bar: no handle is created, and the Slider gets null for its target
  // graphic and handle.
  if (knob > 0) {
    // Narrower than the track by one knob: a 300-unit track with a 48-unit knob leaves 252 units
    // of travel, so the knob's centre stops 24 units short of each end.
    GameObject* slide = page.Object(root->transform(), "Handle Area", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-knob, 0}});
    // The height is given as the difference from the track's: 28 + (48 - 28) = 48, which makes the
    // knob square.
    handle = page.Picture(slide->transform(), "art/ui/slider_knob.svg", {.sizeDelta = {knob, knob - at.sizeDelta.y}});
  }
  // Added last, because its definition needs the bar and the handle to exist.
  return root->AddComponent<Slider>(SliderDef{
      .selectable = {.interactable = interactable, .targetGraphic = handle},
      .value = value,
      .fillRect = &bar->rectTransform(),
      .handleRect = handle != nullptr ? &handle->rectTransform() : nullptr});
}

TextField* MakeField(Page& page, Transform& parent, const RectTransformDef& at, std::string_view typed) {
  const Palette& p = page.Colors();
  GameObject* object = page.Object(parent, "Name Field", at);
  object->AddComponent<Image>(ImageDef{.sprite = "art/ui/slider_track.svg", .sliceBorder = 20});
  // Starts empty, since the typed text goes in through the TextField, which owns what is shown.
  // Text and hint share one inset box.
  Text* text = page.Label(object->transform(), "", Stretched(18), 26, p.text, TextAnchor::MiddleLeft, false);
  Text* hint = page.Label(object->transform(), "Your name", Stretched(18), 26, p.textDim.WithAlpha(0.6f), TextAnchor::MiddleLeft, false);
  return object->AddComponent<TextField>(
      TextFieldDef{.textComponent = text, .placeholder = hint, .characterLimit = 20, .text = std::string(typed)});
}

void WidgetsCard(Page& page, float top, GalleryMotion& motion) {
  const Palette& p = page.Colors();
  Transform& card = page.Card("WIDGETS", top, 400);
  auto caption = [&](std::string_view text, float x, float y, float w) {
    page.Label(card, text, TopLeft(x, y, w, 22), 17, p.textDim, TextAnchor::UpperCenter, false);
  };

  // Left: buttons in their three looks, round icon buttons, sliders on and off, text fields.
  PillButton(page, card, TopLeft(24, 62, 146, 54), "PLAY", p.accent, true);
  // Kept so that GalleryMotion::Start can press it; until then it looks like the first button.
  motion.held = PillButton(page, card, TopLeft(184, 62, 146, 54), "PLAY", p.accent, true);
  // The greyed look of a control that is off: the face by its own tint, the label by the game.
  PillButton(page, card, TopLeft(344, 62, 146, 54), "PLAY", p.accent, false)
      ->gameObject().GetComponentInChildren<Text>()->SetColor(p.controlOff);
  caption("normal", 24, 120, 146);
  caption("pressed", 184, 120, 146);
  caption("greyed", 344, 120, 146);
  const char* icons[] = {"play", "pause", "settings", "home", "replay", "share"};
  for (int i = 0; i < 6; ++i) {
    // Six 66-unit buttons 80 apart end at 24 + 400 + 66 = 490, flush with the third pill button at
    // 344 + 146.
    const float x = 24 + 80.0f * static_cast<float>(i);
    GameObject* round = page.Object(card, "Round Button", TopLeft(x, 152, 66, 66));
    round->AddComponent<Image>(ImageDef{.graphic = {.color = p.secondary}, .sprite = "art/ui/button_round.svg"});
    round->AddComponent<Button>();
    page.Picture(round->transform(), std::string("art/ui/icon_") + icons[i] + ".svg", {.sizeDelta = {40, 40}});
  }
  page.Picture(card, "art/ui/icon_music_on.svg", TopLeft(24, 236, 44, 44), p.text);
  // The "65%" beside it is fixed text and must be changed along with this value.
  MakeSlider(page, card, TopLeft(84, 244, 300, 28), 0.65f, p.accent, 48, true);
  page.Label(card, "65%", TopLeft(394, 236, 96, 44), 22, p.text, TextAnchor::MiddleLeft);
  page.Picture(card, "art/ui/icon_music_off.svg", TopLeft(24, 292, 44, 44), p.controlOff);
  MakeSlider(page, card, TopLeft(84, 300, 300, 28), 0.4f, p.controlOff, 48, false);
  page.Label(card, "off", TopLeft(394, 292, 96, 44), 22, p.controlOff, TextAnchor::MiddleLeft);
  MakeField(page, card, TopLeft(24, 346, 224, 50), "");
  // The accented letter is written as its two UTF-8 bytes, so the source file's encoding doesn't
  // matter. A hex digit typed straight after the last escape would be read as part of it.
  motion.typing = MakeField(page, card, TopLeft(262, 346, 228, 50), "Zo\xC3\xAB");

  // Right: fill amounts, a countdown bar and texts in sizes.
  page.Picture(card, "art/ui/burst_gauge_frame.svg", TopLeft(540, 58, 104, 104));
  // Lies in the same box as the frame. No fill amount is given because GalleryMotion::Update sets
  // it each frame.
  motion.gauge = page.Picture(card, "art/ui/powerups/burst_recharge_5.svg", TopLeft(540, 58, 104, 104), {},
                              {.fillMethod = FillMethod::Radial360, .fillOrigin = 2, .preserveAspect = true});
  caption("radial", 530, 164, 124);
  // A faint whole coin under the filled one, so the missing 45% still shows as an outline of the
  // shape.
  page.Picture(card, "art/ui/icon_coin.svg", TopLeft(680, 66, 88, 88), Color{}.WithAlpha(0.25f));
  page.Picture(card, "art/ui/icon_coin.svg", TopLeft(680, 66, 88, 88), {},
               {.fillMethod = FillMethod::Vertical, .fillAmount = 0.55f, .preserveAspect = true});
  caption("vertical", 664, 164, 120);
  page.Picture(card, "art/ui/slider_track.svg", TopLeft(800, 98, 196, 24), {}, {.sliceBorder = 20});
  page.Picture(card, "art/ui/slider_fill.svg", TopLeft(800, 98, 196, 24), p.success,
               {.fillMethod = FillMethod::Horizontal, .fillAmount = 0.7f});
  caption("horizontal", 800, 164, 196);
  // "3" and the slider's 0.6 match GalleryMotion's first values, 3 seconds left and 3 / 5, so the
  // countdown doesn't jump on its first frame.
  motion.counter = page.Label(card, "3", TopLeft(540, 196, 56, 56), 44, p.highlight);
  motion.countdown = MakeSlider(page, card, TopLeft(606, 212, 390, 24), 0.6f, p.highlight, 0, false);
  caption("countdown: a slider that is not interactable", 606, 240, 390);
  const int sizes[] = {24, 36, 50, 72};
  float x = 540;
  for (int size : sizes) {
    page.Label(card, "Aa", TopLeft(x, 260, 120, 96), size, p.text, TextAnchor::LowerLeft);
    // The step grows with the font size: 24 moves x by 34.8 + 18 = 52.8. The 120-unit boxes
    // overlap, but the text starts at the left and sits at the bottom, so the samples stay apart
    // on one line.
    x += static_cast<float>(size) * 1.45f + 18;
  }
  caption("Comfortaa bold 24, 36, 50, 72", 540, 368, 300);
  page.Label(card, "Regular", TopLeft(856, 282, 140, 36), 26, p.textDim, TextAnchor::MiddleRight, false);
  page.Label(card, "Bold", TopLeft(856, 322, 140, 36), 26, p.text, TextAnchor::MiddleRight);
}

// The world behind the page: the night sky, a bird in the title band with its combo fire,
// and stars drifting round the title.
void BuildWorld(Engine& e, const Palette& p, GalleryMotion& motion) {
  GameObject* camera = e.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  // GalleryMotion::PlaceAt negates this z to get the distance to the plane z = 0, so the camera
  // has to stay on the negative side.
  camera->transform().SetPosition({0, 0, -10});
  camera->AddComponent<Camera>(CameraDef{.backgroundColor = p.dark, .postProcessing = std::make_shared<PostProcessingProfile>()});

  GameObject* sky = e.CreateObject("Sky");
  // Behind the bird in depth, and the negative sorting layers also draw it first, tile below
  // stars.
  sky->transform().SetPosition({0, 0, 10});
  sky->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load("art/scenery/bg_tile.svg"), .renderer = {.sortingLayer = -2}});
  sky->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load("art/scenery/stars_layer.svg"), .renderer = {.sortingLayer = -1}});

  // One additive material shared by the title stars and the combo fire.
  const auto glow = Material::Create({.name = "Glow", .blend = BlendMode::Additive});
  GameObject* stars = e.CreateObject("Title Stars");
  motion.stars = stars;
  // Six stars a second living 2.5 to 4 seconds settle at about 20 alive; GalleryMotion::Start
  // emits 12 at once to skip most of that build-up. The gradient starts and ends transparent, so
  // stars fade in and out.
  stars->AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/star.svg"),
      .renderer = {.material = glow},
      .startLifetime = {2.5f, 4},
      .startSpeed = {0.05f, 0.2f},
      .startSize = {0.08f, 0.18f},
      .startColor = p.highlight,
      .colorOverLifetime = Gradient({{0, Color{}.WithAlpha(0)}, {0.3f, Color{}}, {1, Color{}.WithAlpha(0)}}),
      .shape = ParticleShape::Circle,
      .shapeRadius = 2.7f,
      .rateOverTime = 6});

  // Both wings share this material and so palette colour 0; the body keeps its own colours.
  const auto wingColor = Material::Create({.name = "Pink", .color = p.colors[0]});
  GameObject* bird = e.CreateObject("Bird");
  bird->transform().SetLocalScale({0.85f, 0.85f, 1});
  motion.bird = bird;
  // A child of the bird, so it follows the bob and takes on the 0.85 scale.
  GameObject* fire = e.CreateObject("Combo Fire", &bird->transform());
  fire->transform().SetLocalPosition({-0.22f, -0.02f, 0.01f});
  // Turning 90 degrees would point straight back; the extra 10 tilt the fire slightly downward.
  fire->transform().SetLocalRotation(100);  // the cone's up points back along -x
  fire->AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/flame.svg"),
      .renderer = {.material = glow, .orderInLayer = -2},
      .startLifetime = {0.35f, 0.6f},
      .startSpeed = {1.6f, 2.6f},
      .startSize = {0.18f, 0.32f},
      .startColor = Color::Hex(0xFFC900),
      .colorOverLifetime = Gradient({{0, Color{}}, {0.5f, Color::Hex(0xFF8A3D)}, {1, Color::Hex(0xFF4F9A, 0)}}),
      .endSizeScale = 0.4f,
      .shapeRadius = 0.05f,
      .shapeAngle = 12,
      .rateOverTime = 70});
  // The draw order is relative to the body, which keeps the default order: the fire at -2, the
  // back wing at -1, then the body, and the front wing at 1.
  auto wing = [&](const char* name, Vec3 at, float turn, int order) {
    GameObject* w = e.CreateObject(name, &bird->transform());
    w->transform().SetLocalPosition(at);
    w->transform().SetLocalRotation(turn);
    w->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load("art/bird/wing.svg"),
                                                      .renderer = {.material = wingColor, .orderInLayer = order}});
  };
  wing("Back Wing", {-0.06f, 0.10f, 0}, 20, -1);
  bird->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load("art/skins/classic.svg")});
  wing("Front Wing", {-0.11f, -0.06f, 0}, 0, 1);
}

void BuildGallery(Engine& e) {
  const Palette palette = LoadPalette();
  GameObject* canvas = CreateCanvas(e, "Canvas");
  // On the canvas object itself, because PlaceAt reads the Canvas from its own object.
  auto* motion = canvas->AddComponent<GalleryMotion>();
  BuildWorld(e, palette, *motion);

  Page page(e, canvas->transform(), palette);
  page.Label(canvas->transform(), "PLUMORA", TopLeft(40, 22, 700, 92), 84, palette.text, TextAnchor::MiddleLeft);
  page.Label(canvas->transform(), "gallery: the art and the widgets, for review", TopLeft(44, 108, 760, 34), 24,
             palette.textDim, TextAnchor::MiddleLeft, false);
  // Each top is the previous top plus that card's height plus a 12-unit gap: 160 + 230 + 12 = 402,
  // and so on until the last card ends at 1896. Changing a card's height means moving every card
  // below it.
  ColoursCard(page, 160);
  SkinsCard(page, 402);
  CourseCard(page, 676);
  SceneryCard(page, 960);
  InterfaceCard(page, 1228);
  WidgetsCard(page, 1496, *motion);
}

}  // namespace

void RegisterGalleryScene(Engine& engine) { engine.RegisterScene("Gallery", BuildGallery); }

}  // namespace plumora
