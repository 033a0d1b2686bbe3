#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class GameObject;
class Levels_Ring;

/// The colour walk of a level: each time the bird takes a colour it paints the next ring
/// (or ring pair) of the level in flight order, so the next ring always matches the bird
/// and its brother shows another colour. It also knows the level's target score and what
/// the rings still ahead can give.
class Levels_ColorManager : public Behaviour {
 public:
  /// The level's colour walk. Registered on creation, so the bird finds it at its first
  /// frame.
  static inline Ref<Levels_ColorManager> instance;

  /// One entry per single ring or ring pair (either ring of it), in flight order; entries
  /// tagged "Ring" are painted.
  std::vector<Ref<GameObject>> linearListOfGameElements;
  /// The level's target score.
  int scoreToAchieve = 0;
  /// The next entry to paint.
  int elemIndex = 0;

  /// Paints the next entry for a bird of colour `colorState` and moves on. Nothing past the
  /// end; an entry not tagged "Ring" stops the walk where it is.
  void AdjustNextElementColor(int colorState);
  /// Gives one ring of the pair the bird's colour `playerColorState` and makes sure the other
  /// shows another.
  void ChangeColorOfRingWithBrother(Levels_Ring& r1, Levels_Ring& r2, int playerColorState);
  /// The best score still reachable: the pass being scored brings 1 point and every later
  /// ring is a clean pass whose multiplier grows by one each time.
  int ComputeMaxPossibleScoreWithoutComboNow() const;
  bool IsComboNeeded() const { return ComputeMaxPossibleScoreWithoutComboNow() < scoreToAchieve; }

 protected:
  void OnCreate() override;
};

}  // namespace plumora
