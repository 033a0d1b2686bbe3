#pragma once

namespace plumora {

class SoundSettings;
class Transform;

namespace menu_scene {

/// Height of the three rows of sound controls, in canvas units.
inline constexpr float kSoundControlsHeight = 480;

/// The music, sound and vibration rows of a settings card, `top` canvas units below the
/// card's top: each a round toggle button with its icon, its label and (music, sound) a
/// volume slider, wired into `controller` under the controller's field names.
void AddSoundControls(Transform& card, SoundSettings& controller, float top);

}  // namespace menu_scene
}  // namespace plumora
