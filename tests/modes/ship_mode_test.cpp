#include <gtest/gtest.h>

#include <vector>

#include "course/block_borders.h"
#include "course/ship_zone.h"
#include "platform/anim/animator.h"
#include "modes_scene.h"
#include "platform/audio/recording_backend.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/clock.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "scenes/game/game_tuning.h"

namespace plumora::test {
namespace {

using game_tuning::kShipLaneOffset;

/// The bird's vertical speed at each of its physics steps, after the bird's own step work.
class StepProbe : public Behaviour {
 public:
  Ref<Rigidbody2D> body;
  std::vector<float> speeds;

 protected:
  void FixedUpdate() override { speeds.push_back(body->Velocity().y); }
};

class ShipMode : public ModesScene {
 protected:
  void SetUp() override {
    ModesScene::SetUp();
    ClearCourse();
  }
  /// The bird as a ship in a zone without gates and mines, so the test flies freely.
  ShipZone& BecomeShip() {
    ShipZone& zone = PlaceShipZone(1.5f);
    for (const Ref<GameObject>& block : zone.blocks) block->SetActive(false);
    FlyIntoShipMode();
    return zone;
  }
  GameObject& ShipPicture() { return bird().shipAnimator->gameObject(); }
};

TEST_F(ShipMode, TheZoneMakesTheBirdAShipStoppedDeadAndTurningUpright) {
  bird().transform().SetRotation(40);
  body().SetAngularVelocity(90);
  ShipZone& zone = PlaceShipZone(1.5f);
  Log::ClearCapture();
  FlyIntoShipMode();
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Ship Collision Tag: Player"));
  EXPECT_EQ(body().GravityScale(), 1.5f);
  EXPECT_TRUE(ShipPicture().ActiveSelf());
  EXPECT_TRUE(bird().shipParticleSystem->ActiveSelf());
  EXPECT_EQ(Played("ship_arrival_sfx"), 1);
  EXPECT_EQ(sound().Count(AudioEventType::SourceStarted, "ShipFly_Sfx"), 1);
  Seconds(1.05);
  EXPECT_FLOAT_EQ(bird().transform().Rotation(), 0);

  // Flying through the entry again changes nothing more.
  zone.transform().SetPosition({BirdAt().x - game_tuning::kShipEntryX, 0, 0});
  Frames(3);
  EXPECT_EQ(Played("ship_arrival_sfx"), 1);
}

TEST_F(ShipMode, EnteringStopsTheBirdDead) {
  body().SetVelocity({2, 5});
  PlaceShipZone(1.5f);
  FlyIntoShipMode();
  // The frame it became a ship: moved forward by its own translation only.
  EXPECT_EQ(body().Velocity().y, 0);
}

TEST_F(ShipMode, AHeldFingerPushesUpEveryStepAndALiftedOneLetsItSink) {
  BecomeShip();
  auto* probe = engine().CreateObject("Probe")->AddComponent<StepProbe>();
  probe->body = &body();
  body().SetVelocity({0, -3});
  Frames();
  probe->speeds.clear();
  Press();
  Frames(4);
  ASSERT_EQ(probe->speeds.size(), 4u);
  EXPECT_EQ(probe->speeds[0], 0);  // the touch began: the fall is stopped
  // From the next step on, the push of 1100 against the ship's 1.5 g, as the world
  // integrates it.
  const float rise = (1100 / body().Mass() - 1.5f * 9.81f) * Time::FixedDeltaTime();
  for (std::size_t i = 2; i < 4; ++i) EXPECT_NEAR(probe->speeds[i] - probe->speeds[i - 1], rise, 0.01f);
  Release();
  Frames();
  probe->speeds.clear();
  Frames(3);
  for (std::size_t i = 1; i < 3; ++i) EXPECT_NEAR(probe->speeds[i] - probe->speeds[i - 1], -1.5f * 9.81f * Time::FixedDeltaTime(), 0.01f);
}

struct EdgeCase {
  const char* name;
  bool hold;
  float edge;  // in units of the band's half height less 1
};

TEST_F(ShipMode, TheShipStaysOneUnitInsideEitherEdgeAndNeverWraps) {
  const float limit = -(PlayerController::downPoint.y + 1);
  for (const EdgeCase& c : {EdgeCase{"held", true, limit}, EdgeCase{"let go", false, -limit}}) {
    SCOPED_TRACE(c.name);
    Load();
    ClearCourse();
    BecomeShip();
    if (c.hold) Press();
    float farthest = 0;
    for (int f = 0; f < 150; ++f) {
      Frames();
      const float y = BirdAt().y;
      if (std::abs(y) > std::abs(farthest)) farthest = y;
    }
    if (c.hold) Release();
    EXPECT_FLOAT_EQ(BirdAt().y, c.edge);
    EXPECT_FLOAT_EQ(farthest, c.edge);
    EXPECT_FALSE(bird().blockBorders->checkBorders);
  }
}

TEST_F(ShipMode, TapsDoNotFlapAndTheShipFliesAtItsOwnSpeed) {
  BecomeShip();
  const float x = BirdAt().x;
  Tap();
  Frames(10);
  EXPECT_EQ(Played("flap"), 0);
  EXPECT_NEAR(BirdAt().x - x, bird().shipSpeed * 10 * kStep, 1e-3);
}

TEST_F(ShipMode, TheEndMakesItABirdAgainAndTheZoneGoesBackToItsPool) {
  ShipZone& zone = BecomeShip();
  const std::size_t stored = spawner().queueRefs[kShipZonePool].Size();
  PutBirdBefore(zone, game_tuning::kShipEndX);
  Frames(3);
  EXPECT_FALSE(bird().IsInShipMode());
  EXPECT_EQ(body().GravityScale(), game_tuning::kBirdGravityScale);
  EXPECT_FALSE(bird().shipParticleSystem->ActiveSelf());
  EXPECT_EQ(Played("ship_gone_sfx"), 1);
  EXPECT_FALSE(zone.gameObject().ActiveSelf());
  EXPECT_EQ(spawner().queueRefs[kShipZonePool].Size(), stored + 1);
  EXPECT_TRUE(ShipPicture().ActiveSelf());  // it shrinks away first
  Seconds(1.5);
  EXPECT_FALSE(ShipPicture().ActiveSelf());
}

TEST_F(ShipMode, TheEndDoesNothingForABird) {
  ShipZone& zone = PlaceShipZone(40);
  PutBirdBefore(zone, game_tuning::kShipEndX);
  Frames(3);
  EXPECT_TRUE(zone.gameObject().ActiveSelf());
  EXPECT_EQ(Played("ship_gone_sfx"), 0);
}

}  // namespace
}  // namespace plumora::test
