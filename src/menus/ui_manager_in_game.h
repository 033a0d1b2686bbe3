#pragma once
#include "menus/sound_settings.h"

namespace plumora {

/// The settings of a play scene's pause panel: the menu's music, sound and vibration
/// controls, except that turning music on starts the game music.
class UIManagerInGame : public SoundSettings {
 protected:
  void Start() override;
  void PlaySceneMusic() override;
};

}  // namespace plumora
