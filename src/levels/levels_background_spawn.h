#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class LevelsPlayer;

/// Lays a level's two background pieces alternately ahead of the bird: once the bird comes
/// within 15 units of the end marker (child 0) of the piece laid last, the other piece moves
/// on to continue it. The first piece stays where the level put it.
class Levels_BackgroundSpawn : public Behaviour {
 public:
  static constexpr float kLayDistance = 15;

  Ref<LevelsPlayer> _plLevels;
  Ref<GameObject> background1;
  Ref<GameObject> background2;
  /// End marker of the piece laid last.
  Ref<GameObject> currentEndPoint;
  /// 1 or 2: the piece laid last.
  int currentBackground = 1;
  /// From a piece's position to its end marker.
  float displacement = 0;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace plumora
