#pragma once
#include "platform/core/singleton.h"

namespace plumora {

/// The player's seven lifetime counts of play, kept in stored settings: read at the first
/// frame, written back when the game quits and when it goes to the background (a phone
/// often ends a game there without a quit). Between those moments they live in memory only.
class UserStatistics : public Singleton<UserStatistics> {
 public:
  /// Flaps ("flap").
  int Flap = 0;
  /// Clean ring passes ("swish").
  int Swish = 0;
  /// Slide-ring passes ("sliding_ring").
  int SlidingRing = 0;
  /// Ship-mode runs ("ship_mode").
  int ShipMode = 0;
  /// Worm planets destroyed ("kill_woplan").
  int KillWoplan = 0;
  /// Double-coin rewards ("double_coins").
  int DoubleCoins = 0;
  /// Revives ("revive").
  int Revive = 0;

  /// One more flap.
  void UpdateFlaps();

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Store();

  /// Only counts that were read are written back: a quit before the first frame must not
  /// put zeros over the player's counts.
  bool loaded_ = false;
};

}  // namespace plumora
