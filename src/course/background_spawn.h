#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class PlayerController;

/// Lays the endless background down ahead of the bird with two tiles that leapfrog each
/// other: once the bird comes within 15 units of the far end of the tile ahead, the tile
/// behind moves on to continue it. Each tile has an end marker at its right end as child
/// 0. So that the tile that moves on is always wholly behind the view, a tile must be
/// wider than 15 units plus the view's part left of the bird.
class BackgroundSpawn : public Behaviour {
 public:
  /// How close the bird comes to the far end of the tile ahead before the next is laid.
  static constexpr float kLayDistance = 15;

  Ref<PlayerController> _pl;
  /// The two tiles (scene-set).
  Ref<GameObject> background1;
  Ref<GameObject> background2;
  /// End marker of the tile laid last, the one ahead.
  Ref<GameObject> currentEndPoint;
  /// 1 or 2: which tile owns `currentEndPoint`.
  int currentBackground = 1;
  /// From a tile's centre to its end marker: half a tile.
  float displacement = 0;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace plumora
