#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"

namespace plumora::test {

inline constexpr double kFrame = 1.0 / 60.0;

/// A small settings-like page on a canvas laid out as the game's is (a 360 x 640 reference
/// matched half by width, half by height), with widgets under stable names:
///   okButton, volumeSlider (fill and handle), nameField, title (a label that takes no
///   touches), leftPanel/closeButton and rightPanel/closeButton, later (a button shown
///   only when a test says so), and the hidden ones: cover (over okButton, inactive),
///   fadedLabel (alpha 0), offscreenImage (left of the screen), maskedItem (scrolled out
///   of its list's mask).
/// Positions are in canvas units from the top-left; one canvas unit is three reference
/// units.
struct ScriptPage {
  Button* ok = nullptr;
  Slider* volume = nullptr;
  TextField* name = nullptr;
  GameObject* cover = nullptr;
  GameObject* later = nullptr;
  /// The frames in which okButton and later were clicked.
  std::vector<std::int64_t> okClicks;
  std::vector<std::int64_t> laterClicks;
};

/// Registers the page as the scene "ScriptPage"; the objects land in `page` when it loads.
void RegisterScriptPage(Engine& engine, ScriptPage& page);

}  // namespace plumora::test
