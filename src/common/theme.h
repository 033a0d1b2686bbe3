#pragma once
// The look every screen shares, read once from assets/art/palette.json: the four game
// colours with their names and marks, the sky, the interface colours, the font sizes and
// the sizes of the standard widgets. Screens take their colours and sizes from here, never
// from numbers of their own.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/colors.h"
#include "platform/core/math.h"

namespace plumora {

/// Text sizes in canvas units (the em height on the 1080 x 1920 canvas).
struct ThemeFonts {
  int score = 132;
  int title = 90;
  int number = 102;
  int button = 60;
  int label = 48;
  int caption = 36;
};

/// Sizes of the standard widgets in canvas units.
struct ThemeSizes {
  Vec2 pillButton{450, 150};
  float roundButton = 192;
  Vec2 panel{900, 990};
};

/// The skin shop's looks: the tint of a locked and an unlocked skin's picture, and the
/// background of the selected skin's button and of every other.
struct ThemeSkinShop {
  Color locked = Color::Hex(0x4A4C70);
  Color unlocked = Color::Hex(0xFFFFFF);
  Color selectedBackground = Color::Hex(0xFF8A3D);
  Color originalBackground = Color::Hex(0x3A3E86);
};

/// The palette and the measures of the interface. The defaults are the shipped palette's,
/// kept for a palette file that cannot be read (the game stays playable and says so).
struct Theme {
  /// By `Colors` index, with the colours' names, hex codes and shape-mark pictures.
  std::array<Color, kColorCount> colors{Color::Hex(0xFF4F9A), Color::Hex(0x3FD0FF), Color::Hex(0x9B5CFF),
                                        Color::Hex(0xFFD23F)};
  std::array<std::string, kColorCount> colorNames{"Pink", "LightBlue", "Purple", "Yellow"};
  std::array<std::string, kColorCount> colorHex{"#FF4F9A", "#3FD0FF", "#9B5CFF", "#FFD23F"};
  std::array<std::string, kColorCount> markPictures{"art/marks/mark_dot.svg", "art/marks/mark_bar.svg",
                                                    "art/marks/mark_triangle.svg", "art/marks/mark_ring.svg"};
  /// The night sky behind everything.
  Color sky = Color::Hex(0x12143A);
  Color accent = Color::Hex(0xFF8A3D);
  Color secondary = Color::Hex(0x5B6CFF);
  Color success = Color::Hex(0x34D27B);
  Color highlight = Color::Hex(0xFFE066);
  /// What ends a run or refuses: a wrong ring, a warning.
  Color danger = Color::Hex(0xFF4B5C);
  Color text = Color::Hex(0xFFFFFF);
  Color textDim = Color::Hex(0xB7B9E6);
  /// A calm warning that needs no action now (progress that cannot be saved).
  Color warning = Color::Hex(0xFFC83A);
  /// The greyed look of a control that is off: its icon, label and slider fill.
  Color controlOff = Color::Hex(0x808080);
  /// The layer behind a panel: the frozen scene stays visible, the panel reads first.
  Color dim = Color::Hex(0x0E0F2A, 0.8f);
  /// Warm light of fire and sparks (the combo, the pickups' pops).
  Color fire = Color::Hex(0xFF8A3D);
  Color spark = Color::Hex(0xFFE066);
  ThemeSkinShop skinShop{};
  ThemeFonts fonts{};
  ThemeSizes sizes{};

  /// Colour `color` of the game.
  Color Of(Colors color) const { return colors[static_cast<std::size_t>(color)]; }
};

/// The theme, read from the palette at the first call (one error line, and the defaults,
/// when it cannot be read).
const Theme& GetTheme();
/// The theme of the palette text `json`: what it gives over the defaults; nothing when it is
/// not a JSON object.
std::optional<Theme> ReadTheme(std::string_view json);

}  // namespace plumora
