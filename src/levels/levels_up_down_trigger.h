#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Levels_GameManager;
class Levels_Ring;
class LevelsPlayer;

/// One of a level ring's two triggers. Entering the upper one arms the pass; reaching the
/// lower one first means the bird came from below and fails. Leaving the lower one scores
/// the pass in the right colour (a clean one first earns a combo), unless the pass leaves
/// the level's target out of reach, which fails the attempt at this ring.
class Levels_UpDownTrigger : public Behaviour {
 public:
  Ref<Levels_GameManager> _gmLevels;
  Ref<LevelsPlayer> _plLevels;
  Ref<Levels_Ring> r;
  /// Its object is tagged "DownTrigger": the lower trigger.
  bool downTrigger = false;
  /// The pass through this trigger was clean.
  bool gotACombo = false;

 protected:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace plumora
