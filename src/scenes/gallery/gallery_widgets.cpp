// The widget cards of the "Gallery": every widget of the kit in each of its looks.
#include <string>

#include "common/my_utils.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_objects.h"
#include "progress/catalogue.h"
#include "scenes/gallery/gallery_page.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/toggle.h"
#include "scenes/kit/widgets.h"

namespace plumora::gallery {

using namespace kit;

namespace {

/// A toggle with its volume slider and its value, as the settings have them.
void VolumeRow(Transform& card, const std::string& name, float y, bool on, float value, std::string_view shown) {
  // The shown text is passed in and not worked out from the value, so the two have to be kept in
  // step by the caller. An "off" row can thus keep its slider at the old level.
  const Theme& theme = GetTheme();
  Toggle* toggle = AddToggle(card, {.name = name + "Toggle", .place = TopLeft(24, y, 44, 44),
                                    .onIcon = "art/ui/icon_music_on.svg", .offIcon = "art/ui/icon_music_off.svg", .on = on});
  // The slider is 28 units high against the toggle's 44, so it is lowered by 8 to share its centre
  // line.
  Slider* slider = AddSlider(card, {.name = name + "Slider", .place = TopLeft(84, y + 8, 300, 28), .value = value, .knob = 48});
  Text* label = AddLabel(card, "Value", TopLeft(394, y, 96, 44), shown,
                         {.fontSize = 22, .alignment = TextAnchor::MiddleLeft, .color = theme.text});
  // Greys takes references, so the toggle can only be tied to the slider and the label once both
  // have been made.
  toggle->Greys(*slider);
  toggle->Greys(*label);
}

}  // namespace

void WidgetsCard(Transform& page, float top, Moving& moving) {
  const Theme& p = GetTheme();
  Transform& card = Card(page, "widgetsCard", "WIDGETS", top, 400);

  // Left: buttons in their three looks, round icon buttons, settings rows on and off, fields.
  const char* pills[] = {"playButton", "pressedButton", "greyedButton"};
  // Looks and pills are read with the same index, so their entries must stay in the same order.
  const char* looks[] = {"normal", "pressed", "greyed"};
  for (int i = 0; i < 3; ++i) {
    const float x = 24 + 160.0f * static_cast<float>(i);
    Button* pill = AddPillButton(card, {.name = pills[i], .place = TopLeft(x, 62, 146, 54), .caption = "PLAY",
                                        .fontSize = 22, .interactable = i < 2, .sliceBorder = 56});
    // GalleryMotion::Start sends this button a pointer-down, which gives the middle pill its
    // pressed look. The reference must therefore be set while the page is being built.
    if (i == 1) moving.held = pill;
    Caption(card, looks[i], x, 120, 146);
  }
  const char* icons[] = {"play", "pause", "settings", "home", "replay", "share"};
  // Six buttons 80 apart end at 24 + 400 + 66 = 490, the right edge that the pills and the text
  // fields also keep.
  for (int i = 0; i < 6; ++i) {
    const std::string icon = std::string("art/ui/icon_") + icons[i] + ".svg";
    AddRoundButton(card, {.name = "roundButton." + std::to_string(i),
                          .place = TopLeft(24 + 80.0f * static_cast<float>(i), 152, 66, 66),
                          .icon = icon,
                          .iconSide = 40});
  }
  VolumeRow(card, "music", 236, true, 0.65f, "65%");
  VolumeRow(card, "muted", 292, false, 0.4f, "off");
  AddTextField(card, {.name = "nameField", .place = TopLeft(24, 346, 224, 50), .placeholder = "Your name"});
  // The two escaped bytes are one accented letter in UTF-8, so the field also shows text beyond
  // ASCII. GalleryMotion::Start gives this field the focus.
  moving.typing = AddTextField(card, {.name = "typingField", .place = TopLeft(262, 346, 228, 50),
                                      .placeholder = "Your name", .text = "Zo\xC3\xAB"});

  // Right: fill amounts, a countdown bar and texts in sizes.
  AddImage(card, "Gauge", TopLeft(540, 58, 104, 104), "art/ui/burst_gauge_frame.svg");
  // No fill amount is set here because GalleryMotion::Update writes it each frame: it starts from
  // 0.55, wraps to 0 after 1.8 seconds and then goes round every 4.
  moving.gauge = AddImage(card, "Charge", TopLeft(540, 58, 104, 104), "art/ui/powerups/burst_recharge_5.svg", {},
                          {.fillMethod = FillMethod::Radial360, .fillOrigin = 2, .preserveAspect = true});
  Caption(card, "radial", 530, 164, 124);
  // A faint coin lies under the filled one, so the 45% that is not filled still shows as a ghost
  // of the whole shape.
  AddImage(card, "Coin", TopLeft(680, 66, 88, 88), "art/ui/icon_coin.svg", Color{}.WithAlpha(0.25f));
  AddImage(card, "CoinFill", TopLeft(680, 66, 88, 88), "art/ui/icon_coin.svg", {},
           {.fillMethod = FillMethod::Vertical, .fillAmount = 0.55f, .preserveAspect = true});
  Caption(card, "vertical", 664, 164, 120);
  AddImage(card, "Track", TopLeft(800, 98, 196, 24), "art/ui/slider_track.svg", {}, {.sliceBorder = 20});
  AddImage(card, "Bar", TopLeft(800, 98, 196, 24), "art/ui/slider_fill.svg", p.success,
           {.fillMethod = FillMethod::Horizontal, .fillAmount = 0.7f});
  Caption(card, "horizontal", 800, 164, 196);
  // The starting "3" and the slider's 0.6 agree with GalleryMotion::Update, which begins with 5 -
  // 2 = 3 seconds left of 5. Changing one alone would make the countdown jump on the first frame.
  moving.counter = AddLabel(card, "Seconds", TopLeft(540, 196, 56, 56), "3", {.fontSize = 44, .color = p.highlight});
  moving.countdown = AddSlider(card, {.name = "countdownSlider", .place = TopLeft(606, 212, 390, 24), .value = 0.6f,
                                      .fill = p.highlight, .interactable = false});
  Caption(card, "countdown: a slider that is not interactable", 606, 240, 390);
  float x = 540;
  for (int size : {24, 36, 50, 72}) {
    AddLabel(card, "Sample", TopLeft(x, 260, 120, 96), "Aa", {.fontSize = size, .alignment = TextAnchor::LowerLeft});
    // The step grows with the letters: the samples start at 540, 592.8, 663 and 753.5. Their
    // 120-unit boxes overlap, but the left-aligned text does not fill them.
    x += static_cast<float>(size) * 1.45f + 18;
  }
  Caption(card, "Comfortaa bold 24, 36, 50, 72", 540, 368, 300);
  AddLabel(card, "Regular", TopLeft(856, 282, 140, 36), "Regular",
           {.fontSize = 26, .alignment = TextAnchor::MiddleRight, .color = p.textDim, .bold = false});
  AddLabel(card, "Bold", TopLeft(856, 322, 140, 36), "Bold", {.fontSize = 26, .alignment = TextAnchor::MiddleRight});
}

// BuildGallery places this card at 1924, so it ends at 2424 of the page's 2460. A taller card
// needs a larger kPageHeight to be reached by scrolling.
void MoreWidgetsCard(Transform& page, float top) {
  const Theme& p = GetTheme();
  Transform& card = Card(page, "moreWidgetsCard", "LISTS, PAGES AND COUNTERS", top, 500);

  // A shop-like list: a row per skin with its price, scrolled by a drag.
  const std::vector<Skin> skins = LoadSkins();
  // Four rows take 4 * 96 + 3 * 12 = 420 units against the view's 414, so the list has something
  // to scroll from the fourth skin on. The row builder holds references to locals of this function
  // and must not be called after it returns.
  AddScrollList(card, {.name = "skinList", .place = TopLeft(24, 62, 480, 414), .rowName = "skinRow",
                       .rows = static_cast<int>(skins.size()), .rowHeight = 96, .spacing = 12, .inset = 0},
                [&](Transform& row, int i) {
                  const Skin& skin = skins[static_cast<std::size_t>(i)];
                  AddImage(row, "Plate", Stretched(), "art/ui/panel.svg", p.secondary.WithAlpha(0.45f), {.sliceBorder = 40});
                  AddImage(row, "Skin", At(kLeft, {60, 0}, Square(80)), skin.complete);
                  AddLabel(row, "Name", At(kLeft, {220, 0}, {180, 60}), "SKIN " + std::to_string(i + 1),
                           {.fontSize = 26, .alignment = TextAnchor::MiddleLeft});
                  AddCounter(row, {.name = "Price", .place = At(kRight, {-90, 0}, {150, 60}), .textName = "Cost",
                                   .text = MyUtils::NiceFormatNumbers(std::to_string(skin.cost)), .iconSide = 40,
                                   .iconRight = true, .iconMargin = 12, .gap = 10,
                                   .style = {.fontSize = 26, .color = p.highlight}});
                });

  // A pager of three pages with its dots, and the button that turns them.
  const char* pictures[] = {"art/ui/hand_tap.svg", "art/course/ring_front.svg", "art/ui/icon_trophy.svg"};
  const char* words[] = {"TAP TO FLAP", "MATCH THE COLOUR", "BEAT YOUR BEST"};
  // The page count must match the three entries of both pictures and words, which are read by page
  // index. Only the ring is tinted, as its art is white and takes a game colour.
  Pager* pager = AddPager(card, {.name = "tutorialPager", .place = TopLeft(540, 62, 456, 300), .pages = 3},
                          [&](Transform& pageObject, int i) {
                            AddImage(pageObject, "Picture", At(kCentre, {0, 40}, Square(150)), pictures[i],
                                     i == 1 ? p.colors[1] : Color{});
                            AddLabel(pageObject, "Caption", At(kBottom, {0, 30}, {440, 50}), words[i],
                                     {.fontSize = 30, .color = p.text});
                          });
  // The click handler outlives this function, so it keeps a Ref and checks it on each click, doing
  // nothing once the pager is gone. On the last page it goes back to page 0, so the button cycles
  // 0, 1, 2, 0.
  AddPillButton(card, {.name = "nextPageButton", .place = TopLeft(540, 392, 200, 70), .caption = "NEXT",
                       .fontSize = 26, .sliceBorder = 56, .onClick = [pg = Ref<Pager>(pager)] {
                         if (Pager* live = pg.Get()) live->IsLast() ? live->Show(0) : live->Next();
                       }});
  // The counter ends at 770 + 226 = 996, in line with the pager above and with the card's right
  // padding.
  AddCounter(card, {.name = "coinCounter", .place = TopLeft(770, 392, 226, 70), .textName = "Coins",
                    .text = MyUtils::NiceFormatNumbers("12345"), .iconSide = 60, .iconRight = true,
                    .style = {.fontSize = 40}});
}

}  // namespace plumora::gallery
