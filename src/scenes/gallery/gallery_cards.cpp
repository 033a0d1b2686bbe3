// The picture cards of the "Gallery": colours and marks, skins, course, scenery and the
// interface art, each a grid of the game's pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "common/bird_look.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "progress/catalogue.h"
#include "scenes/gallery/gallery_page.h"
#include "scenes/kit/widgets.h"

namespace plumora::gallery {

using namespace kit;

namespace {

// The mark drawn over a colour: white, or the sky's dark on the light hues.
Color MarkColor(const Theme& p, int i) {
  // Weighs the channels by how bright the eye finds them, green most and blue least, and takes the
  // dark mark above 0.6. A yellow of (1, 0.8, 0) gives 0.299 + 0.470 = 0.769 and gets the dark
  // mark; a pink of (1, 0.3, 0.6) gives 0.544 and gets the light one. The index is not checked, so
  // it must be a valid colour.
  const Color c = p.colors[static_cast<std::size_t>(i)];
  return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.6f ? p.sky : p.text;
}

// A caller's own look replaces the default one whole, so it has to set preserveAspect again if the
// picture must keep its proportions.
Image* Picture(Transform& parent, std::string_view file, const RectTransformDef& at, Color tint = {},
               ImageDef look = {.preserveAspect = true}) {
  return AddImage(parent, "Picture", at, file, tint, look);
}

Text* Label(Transform& parent, std::string_view text, const RectTransformDef& at, int size, Color color,
            TextAnchor anchor = TextAnchor::MiddleCenter, bool bold = true) {
  return AddLabel(parent, "Label", at, text, {.fontSize = size, .alignment = anchor, .color = color, .bold = bold});
}

// "art/skins/ninja.svg" -> "ninja".
std::string Stem(const std::string& file) {
  // For "art/skins/ninja.svg" the slash is at 9 and the dot at 15, so 5 characters are taken from
  // position 10. A name without a slash starts at 0. Without a dot the count becomes huge and
  // substr stops at the end of the string, which leaves the whole name.
  const std::size_t slash = file.rfind('/');
  const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
  return file.substr(from, file.rfind('.') - from);
}

}  // namespace

Transform& Card(Transform& page, std::string name, std::string_view title, float top, float height) {
  const Theme& theme = GetTheme();
  // The title covers 14 to 54 units below the card's top, so content has to start lower than that.
  // The returned transform is the parent for that content, whose places are measured from the
  // card's own top-left corner.
  return AddPanel(page, {.name = std::move(name),
                                    .place = TopLeft(kCardX, top, kCardWidth, height),
                                    .title = title,
                                    .titlePlace = TopLeft(kCardPad, 14, 600, 40),
                                    .titleStyle = {.fontSize = 28, .alignment = TextAnchor::MiddleLeft, .color = theme.accent},
                                    .tint = Color{}.WithAlpha(0.9f),
                                    .sliceBorder = 48,
                                    .blocksTouches = false,
                                    .shown = true})
      ->transform();
}

void Row(Transform& card, float y, float box, const std::vector<Item>& items) {
  const Theme& p = GetTheme();
  // The width inside the padding, 972 units, is shared by the items of this row alone: 11 items
  // get 88.4 each, 17 get 57.2. A box wider than its cell would overlap its neighbours. An empty
  // list draws nothing, as the loop never uses the quotient.
  const float cell = (kCardWidth - 2 * kCardPad) / static_cast<float>(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float x = kCardPad + cell * static_cast<float>(i);
    GameObject* frame =
        CreateUIObject(card.gameObject().GetEngine(), items[i].caption, card, TopLeft(x + (cell - box) / 2, y, box, box));
    for (const Layer& layer : items[i].layers) {
      // Anchors set to the layer's share with a zero sizeDelta make the picture's rectangle
      // exactly that share of the frame. A share may pass 1 to stick out of the frame.
      const RectTransformDef share{.anchorMin = layer.box.min, .anchorMax = layer.box.max, .sizeDelta = {0, 0}};
      // A colour index of 0 or more wins over the layer's tint, so a tint only counts while the
      // index stays -1.
      const Color tint = layer.color >= 0 ? p.colors[static_cast<std::size_t>(layer.color)] : layer.tint;
      Picture(frame->transform(), "art/" + layer.file, share, tint, {.preserveAspect = !layer.stretch});
    }
    if (!items[i].caption.empty()) {
      Label(card, items[i].caption, TopLeft(x, y + box + 2, cell, 24), 17, p.textDim, TextAnchor::UpperCenter, false);
    }
  }
}

void Caption(Transform& card, std::string_view text, float x, float y, float width) {
  Label(card, text, TopLeft(x, y, width, 22), 17, GetTheme().textDim, TextAnchor::UpperCenter, false);
}

void ColoursCard(Transform& page, float top) {
  const Theme& p = GetTheme();
  Transform& card = Card(page, "coloursCard", "COLOURS AND MARKS", top, 230);
  // With four colours a cell is 243 units wide, which leaves 133 for the name and the hex text
  // beside the badge.
  const float cell = (kCardWidth - 2 * kCardPad) / kColorCount;
  for (int i = 0; i < kColorCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const float x = kCardPad + cell * static_cast<float>(i);
    Picture(card, "art/ui/color_indicator.svg", TopLeft(x, 62, 96, 96), p.colors[at]);
    // The 52-unit mark is centred on the 96-unit badge by an offset of (96 - 52) / 2 = 22 both
    // ways, and is added later to lie over it.
    Picture(card, p.markPictures[at], TopLeft(x + 22, 84, 52, 52), MarkColor(p, i));
    Label(card, p.colorNames[at], TopLeft(x + 106, 66, cell - 110, 34), 24, p.text, TextAnchor::MiddleLeft);
    Label(card, p.colorHex[at], TopLeft(x + 106, 100, cell - 110, 26), 19, p.textDim, TextAnchor::MiddleLeft, false);
    // White art takes the colour: a ring, a wing and a particle.
    Picture(card, "art/course/ring_back.svg", TopLeft(x, 176, 104, 39), p.colors[at]);
    // The front half uses the same rectangle as the back half, since the two pictures only make a
    // whole ring when laid over each other.
    Picture(card, "art/course/ring_front.svg", TopLeft(x, 176, 104, 39), p.colors[at]);
    Picture(card, kDefaultWingPicture, TopLeft(x + 116, 166, 54, 54), p.colors[at]);
    Picture(card, "art/fx/spark.svg", TopLeft(x + 178, 168, 50, 50), p.colors[at]);
  }
}

// Every skin of the shop's catalogue, in its order, and the classic bird after a death.
void SkinsCard(Transform& page, float top) {
  Transform& card = Card(page, "skinsCard", "BIRD SKINS", top, 262);
  std::vector<Item> items;
  const std::vector<Skin> skins = LoadSkins();
  // Row puts "art/" before each file, so the first four characters of the catalogue's path are cut
  // off here. This relies on the paths starting with that folder.
  for (const Skin& skin : skins) items.push_back({Stem(skin.complete), {{skin.complete.substr(4)}}});
  if (!skins.empty()) items.push_back({"dead", {{skins[0].dead_complete.substr(4)}}});
  // Rows hold up to 8 entries and the last takes what is left. As Row divides the width by the
  // entries it is given, a last row of 3 has cells of 324 units against 121.5 in a full one.
  for (std::size_t from = 0; from < items.size(); from += 8) {
    const std::vector<Item> row(items.begin() + static_cast<std::ptrdiff_t>(from),
                                items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), from + 8)));
    // The step of 102 is the 76-unit picture, a gap of 2 and the 24-unit caption. The card's
    // height is fixed for two rows: a 17th entry would start a third at 264, below the card's 262.
    Row(card, 60 + 102.0f * static_cast<float>(from / 8), 76, row);
  }
}

void CourseCard(Transform& page, float top) {
  Transform& card = Card(page, "courseCard", "COURSE", top, 272);
  const Color rocky = Color::Hex(0xC9A27E);
  // The three pieces of the line gap meet at 0.3 and 0.7 of the height and are stretched, since
  // keeping their proportions would open gaps between them. The wall's four parts are each 0.25
  // wide but step by 0.22, so neighbours overlap by 0.03 of the box.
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
  // Layers are listed back to front: the worm's planet comes first, then the segment, the head and
  // the face. Head and face share one box and must be moved together.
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
  // With its caption the first row ends at 62 + 70 + 26 = 158, 8 units above the second, which
  // ends at 262 inside the card's 272.
  Row(card, 62, 70, first);
  Row(card, 166, 70, second);
}

void SceneryCard(Transform& page, float top) {
  Transform& card = Card(page, "sceneryCard", "SCENERY AND EFFECTS", top, 256);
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
  // The rows fit without slack: the first ends at 60 + 72 + 26 = 158, where the second starts, and
  // that one ends at 256, the card's full height.
  Row(card, 60, 72, scenery);
  Row(card, 158, 72, effects);
}

void InterfaceCard(Transform& page, float top) {
  Transform& card = Card(page, "interfaceCard", "INTERFACE ART", top, 256);
  const char* icons[] = {"play", "pause", "resume", "home", "replay", "settings", "music_on", "music_off",
                         "sound_on", "sound_off", "vibration_on", "vibration_off", "shop", "upgrades", "trophy",
                         "leaderboard", "share", "video", "lock", "star", "arrow_left", "arrow_right",
                         "close", "info", "mail", "check", "help", "profile", "plus", "levels"};
  const Theme& p = GetTheme();
  const std::vector<Item> pictures = {
      {"", {{"ui/powerups/slow_motion_time_2.svg"}}}, {"", {{"ui/powerups/slow_motion_freq_2.svg"}}},
      {"", {{"ui/powerups/burst_power_2.svg"}}},      {"", {{"ui/powerups/burst_recharge_5.svg"}}},
      {"", {{"ui/powerups/gold_frequency_3.svg"}}},   {"", {{"ui/powerups/ship_mode_3.svg"}}},
      {"", {{"ui/powerups/gold_magnet_2.svg"}}},      {"", {{"ui/powerups/blocking_borders_3.svg"}}},
      {"", {{"ui/icon_coin.svg"}}},                   {"", {{"ui/combo_flame.svg", -1, Color::Hex(0xFFC900)}}},
      {"", {{"ui/multiplier_badge.svg", -1, p.accent}}}, {"", {{"ui/max_badge.svg"}}},
      {"", {{"ui/selection_mark.svg"}}},              {"", {{"ui/level_button.svg", -1, p.success}, {"ui/level_done.svg"}}},
      {"", {{"ui/hand_tap.svg"}}},                    {"", {{"ui/app_icon.svg"}}},
      {"", {{"ui/spinner.svg", -1, p.highlight}}},
  };
  for (int row = 0; row < 3; ++row) {
    std::vector<Item> items;
    if (row < 2) {
      // Row 0 takes icons 0 to 14 and row 1 takes 15 to 29, so the list needs at least 30 names,
      // and a 31st would not be shown until these bounds change.
      for (int k = row * 15; k < row * 15 + 15; ++k) items.push_back({"", {{std::string("ui/icon_") + icons[k] + ".svg"}}});
    } else {
      items = pictures;
    }
    // Without captions a step of 62 leaves 12 units between the 50-unit rows, and the third ends
    // at 236 of the card's 256.
    Row(card, 62 + 62.0f * static_cast<float>(row), 50, items);
  }
}

}  // namespace plumora::gallery
