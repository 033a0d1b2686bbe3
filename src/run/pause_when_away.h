#pragma once
#include "platform/core/behaviour.h"

namespace plumora {

/// Opens the pause menu when the game goes to the background during play (the window lost
/// its focus, a phone call came in), so the run is waiting when the player is back.
/// Sits beside the run manager.
class PauseWhenAway : public Behaviour {
 protected:
  void OnApplicationPause(bool paused) override;
};

}  // namespace plumora
