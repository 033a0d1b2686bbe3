#pragma once
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/routine/routine.h"

namespace plumora {

class AudioSource;

/// Small helpers shared by the run and the menus: the ship engine's volume fade, the
/// grouping of coin amounts and the font size that keeps long numbers inside their field.
class MyUtils {
 public:
  /// A timed routine that fades `aSource` in (starting it) or out (stopping it at the end)
  /// over `timeFadeOut` scaled seconds, and leaves the volume it found at its start. Run it
  /// on the behaviour that owns the source; 0 seconds ends at once.
  static Routine FadeOutSound(float timeFadeOut, Ref<AudioSource> aSource, bool fadeOut);
  /// "1234567" -> "1'234'567": an apostrophe before every group of three digits from the
  /// right; texts of three characters or fewer come back unchanged.
  static std::string NiceFormatNumbers(std::string_view stringToFormat);
  /// The font size that fits `toBeDisplayed` in a number field: 50 up to six characters,
  /// then five less per character (45 for seven, 30 for ten).
  static int ReturnSizeForTextField(std::string_view toBeDisplayed);
};

}  // namespace plumora
