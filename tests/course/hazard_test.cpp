/*
 * Flies the bird up to worm planets and a rock gate and checks what ends the run, which sounds
 * play and how pooled objects come back. Planets come straight from the spawner's pool, and their
 * weapon and grenade are reached through grenadeLauncher. Both come loose in flight, so the
 * recycling test notes their resting state first and compares it after the planet's return. Sound
 * counts add up over a test, so an unchanged count means that nothing more was played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "course/coin_group.h"
#include "course/deadly_rocks.h"
#include "course/gl_projectile.h"
#include "course/grenade_launcher.h"
#include "course/worm_planet.h"
#include "pickup_scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "platform/time/clock.h"

namespace plumora::test {
namespace {

constexpr int kRockGate = 10;

class Hazards : public PickupScene {
 protected:
  /// A worm planet at `x`, on the bottom edge or, flipped as the spawner flips it, hanging
  /// from the top edge, 1 unit inside.
  WormPlanet& PlaceWorm(float x, bool top) {
    const float edge = -PlayerController::downPoint.y;
    GameObject* obj = spawner().DequeueObj(SpawnManager::kWormPlanetPool);
    EXPECT_NE(obj, nullptr);
    auto& planet = *obj->GetComponent<WormPlanet>();
    if (top) {
      // A hanging planet needs both the launcher's flag and the mirrored scale, set here before it
      // is activated. With the edge at 5 it would stand at 4, and an unflipped one at -4.
      planet.grenadeLauncher->isDownWorm = true;
      obj->transform().SetLocalScale({1, -1, 1});
    }
    obj->transform().SetPosition({x, top ? edge - 1 : 1 - edge, 0});
    obj->SetActive(true);
    return planet;
  }
  static GLProjectile& Grenade(WormPlanet& planet) { return *planet.grenadeLauncher->projectile; }
  // Either of two sounds may mark a death, so only their sum tells how many were heard.
  int DeathSounds() const { return Played("wormDie1") + Played("wormDie2"); }
  /// Holds the bird still where it is.
  void Hover() {
    Glide(BirdX(), bird().transform().Position().y);
    bird().movementSpeed = 0;
  }
};

struct FireCase {
  const char* name;
  bool top;
  float ahead;  // where the planet stands, from the bird
};

class WormFire : public Hazards, public ::testing::WithParamInterface<FireCase> {};

TEST_P(WormFire, OnceTheBirdIsLessThanFiveUnitsLeftTheGrenadeFliesAtIt) {
  Glide(0, 0.5f);
  WormPlanet& planet = PlaceWorm(GetParam().ahead, GetParam().top);
  GrenadeLauncher& launcher = *planet.grenadeLauncher;
  GLProjectile& grenade = Grenade(planet);
  Frames();
  int frames = 0;
  // The limit of 300 frames turns a grenade that stays put into a failed assertion instead of an
  // endless loop. In the case that starts at -1 the first frame must already have fired, because
  // the distance check in here would fail at once.
  while (!grenade.launched && frames++ < 300) {
    EXPECT_GE(launcher.transform().Position().x - BirdX(), GrenadeLauncher::kFireDistance - 0.05f);
    Frames();
  }
  ASSERT_TRUE(grenade.launched);
  // The bird moves before the launcher aims in a frame: where it is now is where it was seen.
  const Vec3 target = bird().transform().Position();
  const Vec3 from = grenade.transform().Position();
  Frames(5);
  const Vec3 flown = grenade.transform().Position() - from;
  const Vec3 wanted = target - from;
  // The dot product over both lengths is the cosine of the angle between the path flown and the
  // path wanted. It grows as the angle shrinks, so greater than cos 3° means less than 3° off.
  const float cosine = (flown.x * wanted.x + flown.y * wanted.y) / (flown.Length() * wanted.Length());
  EXPECT_GT(cosine, std::cos(3 * kDegToRad)) << "flies at where the bird was";
  // Five frames last 0.1 s, hence a tenth of the speed.
  EXPECT_NEAR(flown.Length(), launcher.projSpeed * 0.1f, 0.01f);
  EXPECT_EQ(Played("launch_missile"), 1);
  EXPECT_TRUE(launcher.rb->FreezeRotation()) << "still in the worm's hands";
  // With the five frames above this comes to 0.9 s after the shot, just past the 0.8 s at which
  // the weapon drops.
  Seconds(0.8);
  EXPECT_FALSE(launcher.rb->FreezeRotation()) << "the weapon is lost 0.8 s after the shot";
  EXPECT_LT(launcher.rb->Velocity().x, 0);
  EXPECT_EQ(Played("launch_missile"), 1) << "one grenade per planet";
}

INSTANTIATE_TEST_SUITE_P(Hazards, WormFire,
                         ::testing::Values(FireCase{"OnTheBottom", false, 9}, FireCase{"HangingFromTheTop", true, 9},
                                           FireCase{"AlreadyPastIt", false, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Hazards, AGrenadeHitEndsTheRunInOneExplosionThatStaysWhereItHit) {
  Glide(0, 0);
  WormPlanet& planet = PlaceWorm(3, false);
  // The planet is 3 units ahead, within firing range, and the bird stays on the spot the grenade
  // is aimed at.
  Hover();
  GLProjectile& grenade = Grenade(planet);
  for (int i = 0; i < 300 && !manager().gameOver; ++i) Frames();
  ASSERT_TRUE(manager().gameOver);
  EXPECT_FALSE(grenade.gameObject().ActiveSelf());
  ParticleSystem& explosion = *grenade.explosion_PS;
  EXPECT_TRUE(explosion.IsPlaying());
  EXPECT_TRUE(explosion.gameObject().ActiveInHierarchy());
  // The explosion has to leave its parent: the grenade is switched off by the hit and would hide
  // any child along with it.
  EXPECT_EQ(explosion.transform().Parent(), nullptr);
  // The grenade's bang, and the run's own at its end.
  EXPECT_EQ(Played("explosion"), 2);
  // A second touch while the explosion still plays changes nothing.
  Time::SetTimeScale(1);
  grenade.gameObject().SetActive(true);
  grenade.transform().SetPosition(bird().transform().Position());
  Frames();
  // A hit that counted would add a third bang and switch the grenade off again; neither happens.
  EXPECT_EQ(Played("explosion"), 2);
  EXPECT_TRUE(grenade.gameObject().ActiveSelf());
}

TEST_F(Hazards, APlanetGoesBackFiveUnitsPastTheBirdAndComesBackUnflippedAndLoaded) {
  Glide(0, 0);
  WormPlanet& planet = PlaceWorm(8, true);
  GrenadeLauncher& launcher = *planet.grenadeLauncher;
  GLProjectile& grenade = Grenade(planet);
  Frames();
  // At 8 units the planet is still out of range, so these values describe a weapon that is held
  // and loaded.
  const Vec3 restPosition = launcher.transform().LocalPosition();
  const float restRotation = launcher.transform().LocalRotation();
  const Vec3 loaded = grenade.transform().LocalPosition();
  // Stopping 0.05 short shows that the planet is not sent back early. The assertions that follow
  // make sure the shot and the lost weapon have happened, so that the return has something to
  // undo.
  FlyPast(8 + WormPlanet::kRecycleDistance - 0.05f);
  ASSERT_TRUE(planet.gameObject().ActiveSelf());
  ASSERT_TRUE(grenade.launched);
  ASSERT_FALSE(launcher.rb->FreezeRotation());
  ASSERT_FALSE(manager().gameOver) << "the grenade aimed at where the bird was";
  FlyPast(8 + WormPlanet::kRecycleDistance);
  Frames();
  EXPECT_FALSE(planet.gameObject().ActiveSelf());
  EXPECT_EQ(planet.transform().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_FALSE(launcher.isDownWorm);
  EXPECT_TRUE(launcher.rb->FreezeRotation());
  EXPECT_EQ(launcher.rb->Velocity(), (Vec2{0, 0}));
  EXPECT_EQ(launcher.transform().LocalPosition(), restPosition);
  EXPECT_EQ(launcher.transform().LocalRotation(), restRotation);
  EXPECT_FALSE(grenade.launched);
  EXPECT_EQ(grenade.transform().Parent(), &launcher.transform());
  EXPECT_EQ(grenade.transform().LocalPosition(), loaded);
  EXPECT_EQ(grenade.transform().LocalRotation(), 0);
  EXPECT_TRUE(grenade.gameObject().ActiveSelf());
  EXPECT_EQ(grenade.explosion_PS->transform().Parent(), &grenade.transform());
}

TEST_F(Hazards, FlyingIntoTheWormSquashesItAndTheRunGoesOnWithOneDeathSoundPerTwoSeconds) {
  // Waiting out more than the 2 s limit keeps it from silencing the first death.
  Seconds(2.1);  // no worm has died yet
  Glide(0, 0);
  Hover();
  WormPlanet& first = PlaceWorm(20, false);
  WormPlanet& second = PlaceWorm(30, false);
  // A grenade without speed stays by its worm, so it cannot reach the bird and end the run.
  for (WormPlanet* planet : {&first, &second}) planet->grenadeLauncher->projSpeed = 0;
  Frames();
  // The worm fires (a grenade that stays put) as the bird comes near, then is flown into.
  auto squash = [&](WormPlanet& planet) {
    // 4.9 is just inside the firing distance of 5, so a single frame is enough to launch.
    PutBird({planet.transform().Position().x - 4.9f, 0});
    Frames();
    ASSERT_TRUE(Grenade(planet).launched);
    PutBird(planet.worm->transform().Position().XY() + Vec2{0, 0.5f});
    Frames();
  };
  squash(first);
  Transform& worm = first.worm->transform();
  // Child 0 is the squashed shape; the worm's other children must be hidden in its place.
  EXPECT_TRUE(worm.Child(0).gameObject().ActiveSelf()) << "squashed";
  for (int i = 1; i < worm.ChildCount(); ++i) EXPECT_FALSE(worm.Child(i).gameObject().ActiveSelf());
  EXPECT_FALSE(manager().gameOver);
  EXPECT_EQ(DeathSounds(), 1);
  squash(second);
  // Only a few frames separate the two deaths, well under 2 s, so the total stays at one.
  EXPECT_EQ(DeathSounds(), 1) << "a second worm within 2 s dies quietly";
  EXPECT_FALSE(manager().gameOver);
}

TEST_F(Hazards, ARockEndsTheRunAndCrumblesUntilItsFormationComesBack) {
  GameObject& gate = Place(kRockGate, {4, 0, 0});
  HideBonuses(gate);
  DeadlyRocks& rock = *gate.GetComponentInChildren<DeadlyRocks>();
  // Gliding at the rock's own height makes the bird meet it.
  Glide(0, rock.transform().Position().y);
  for (int i = 0; i < 300 && !manager().gameOver; ++i) Frames();
  EXPECT_TRUE(manager().gameOver);
  EXPECT_FALSE(rock.gameObject().ActiveSelf());
  spawner().EnqueueObj(gate.GetComponent<CoinGroup>()->GetObjectID(), &gate);
  // ActiveSelf reads the rock's own switch, so the result doesn't depend on whether the gate it
  // belongs to is active.
  EXPECT_TRUE(rock.gameObject().ActiveSelf());
}

}  // namespace
}  // namespace plumora::test
