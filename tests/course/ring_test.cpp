/*
 * Flies the bird through, into and past pairs of rings and checks score, combo, death and the
 * return to the pool. A test places a pair 3 units ahead, has it painted, and takes the ring of
 * the bird's colour; it then drives the bird with set positions and velocities and runs frames
 * until the ring has reacted. Some tests set a ring's flags directly to start from the state that
 * an earlier touch would leave.
 */
#include <gtest/gtest.h>

#include "common/physics_layers.h"
#include "course/ring.h"
#include "course_scene.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora::test {
namespace {

class Rings : public CourseScene {
 protected:
  void SetUp() override {
    CourseScene::SetUp();
    ClearCourse();
  }

  // A pair 3 units ahead of the bird, painted for it and through its first frame; returns
  // the ring of the bird's colour.
  Ring& PaintedPair(bool hard) {
    Ring& top = PlacePair(hard, bird().transform().Position().x + 3, 1.5f, -1.5f);
    PaintNext();
    Frames();
    return BirdsRing(top);
  }
};

// The combo rises before the points are added: from 1 it goes to 2, 3 and 4, which gives totals of
// 2, 5 and 9. Each round places a new pair ahead of where the bird now is.
TEST_F(Rings, ThreeCleanPassesScoreTwoThreeFourAndShowX4) {
  for (int expected : {2, 5, 9}) {
    Ring& ring = PaintedPair(false);
    DropThrough(ring);
    Seconds(0.5);
    EXPECT_TRUE(ring.gotPoint);
    EXPECT_EQ(manager().score, expected);
  }
  EXPECT_EQ(TextOf("Points"), "X4");
  EXPECT_FALSE(manager().gameOver);
}

TEST_F(Rings, EasyRingsScoreEitherWay) {
  for (bool fromBelow : {false, true}) {
    Ring& ring = PaintedPair(false);
    // The score carries over from the first direction to the second, so each pass is compared with
    // the value just before it.
    const int before = manager().score;
    fromBelow ? RiseThrough(ring) : DropThrough(ring);
    Seconds(0.4);
    EXPECT_GT(manager().score, before) << fromBelow;
    EXPECT_TRUE(ring.muteCollisionRing);
  }
  EXPECT_FALSE(manager().gameOver);
}

// The same upward pass that scores on an easy ring is fatal here. `gotInWithDown` stays false
// because the bird never entered from above.
TEST_F(Rings, HardRingEnteredFromBelowEndsTheRun) {
  Ring& ring = PaintedPair(true);
  RiseThrough(ring);
  Seconds(0.3);
  EXPECT_TRUE(manager().gameOver);
  EXPECT_EQ(manager().score, 0);
  EXPECT_FALSE(ring.gotInWithDown);
}

TEST_F(Rings, HardRingPassedDownwardScores) {
  Ring& ring = PaintedPair(true);
  DropThrough(ring);
  Seconds(0.4);
  EXPECT_EQ(manager().score, 2);
  EXPECT_FALSE(manager().gameOver);
}

// Going back out through the top neither scores nor kills at once. The entry stays recorded, and
// the run ends only when the bird is 3 units past the pair without a point.
TEST_F(Rings, HardRingEnteredFromAboveAndLeftUpwardKillsOnlyOncePastThePair) {
  Ring& ring = PaintedPair(true);
  const Vec3 at = ring.transform().Position();
  // A short dip into the upper trigger and back up.
  PutBird({at.x - 0.2f, at.y + 0.8f}, {0, -2});
  Frames(4);
  body().SetVelocity({0, 4});
  Frames(10);
  EXPECT_TRUE(ring.gotInWithDown);
  EXPECT_FALSE(ring.gotPoint);
  EXPECT_FALSE(manager().gameOver);
  // Hold the bird level above both rings until it is 3 units past them.
  for (int frame = 0; frame < 200 && bird().transform().Position().x < at.x + 2.95f; ++frame) {
    // Repeated each frame, because gravity would otherwise pull the bird down towards the rings.
    // The loop stops at 2.95 units, just short of the limit, and the three frames after it carry
    // the bird across.
    PutBird({bird().transform().Position().x, 4});
    Frames();
  }
  EXPECT_FALSE(manager().gameOver);
  PutBird({bird().transform().Position().x, 4});
  Frames(3);
  EXPECT_TRUE(manager().gameOver);
}

TEST_F(Rings, AnEasyRingLeftOnTheSideItWasEnteredGivesNothing) {
  Ring& ring = PaintedPair(false);
  const Vec3 at = ring.transform().Position();
  PutBird({at.x - 0.2f, at.y + 0.75f}, {0, -2});
  Frames(4);
  // Turns the bird round before it reaches the far side, so it leaves through the top, where it
  // came in.
  body().SetVelocity({0, 5});
  Frames(12);
  EXPECT_FALSE(ring.gotPoint);
  EXPECT_EQ(manager().score, 0);
  EXPECT_FALSE(manager().gameOver);
}

// Both rings are checked for points, so a pass through the wrong colour must not credit its
// partner either.
TEST_F(Rings, PassingThroughTheOtherColourEndsTheRun) {
  Ring& top = PlacePair(false, bird().transform().Position().x + 3, 1.5f, -1.5f);
  PaintNext();
  Frames();
  DropThrough(OtherRing(top));
  Seconds(0.4);
  EXPECT_TRUE(manager().gameOver);
  EXPECT_FALSE(top.gotPoint);
  EXPECT_FALSE(top.brotherRing->gotPoint);
}

// Runs the same rim hit twice. Unmuted, it marks the ring, stops the bird, plays the sound and
// drops the combo; muted, it leaves all of that unchanged.
TEST_F(Rings, ARimTouchStopsTheBirdAndResetsTheComboUnlessTheRingIsMuted) {
  for (bool muted : {false, true}) {
    ClearCourse();
    sound().Clear();
    // Lifts the points from 1 to 2 so that a reset can be seen: 1 after a counted touch, still 2
    // on a muted ring.
    manager().ComboPoint();
    Ring& ring = PaintedPair(false);
    ring.muteCollisionRing = muted;  // as an easy ring that has scored
    const Vec3 at = ring.transform().Position();
    // Onto the right end of the rim.
    PutBird({at.x + 0.4f, at.y + 0.7f}, {0, -3});
    Seconds(0.3);
    EXPECT_EQ(ring.touchedBad, !muted);
    EXPECT_EQ(ring.playerTouchedCheckBackBound, !muted);
    EXPECT_EQ(bird().lastTouchedRing.Get() == &ring, !muted);
    EXPECT_EQ(bird().move, muted);
    EXPECT_EQ(manager().points, muted ? 2 : 1);
    EXPECT_EQ(Played("HitEdgeRing_Sfx"), muted ? 0 : 1);
    // Clears the combo and the remembered ring so that the second round does not start from the
    // first one's results.
    manager().ResetCombo();
    bird().lastTouchedRing.Reset();
  }
}

// The pass still counts, but for the basic 1 point instead of 2, and the combo stays at 1. The
// first effect shows and the last one does not.
TEST_F(Rings, AfterARimTouchAPassScoresWithoutComboOrSwishEffect) {
  Ring& ring = PaintedPair(false);
  ring.touchedBad = true;  // as a rim touch leaves it
  DropThrough(ring);
  Seconds(0.4);
  EXPECT_EQ(manager().score, 1);
  EXPECT_EQ(manager().points, 1);
  EXPECT_TRUE(ring.particleEffects.front()->ActiveSelf());
  EXPECT_FALSE(ring.particleEffects.back()->ActiveSelf());
}

TEST_F(Rings, DriftingMoreThanThreeUnitsBackAfterARimTouchEndsTheRun) {
  Ring& ring = PaintedPair(false);
  // Switches on the check for drifting back, as a rim touch does. The limit of 3 units is
  // bracketed by 2.9 and 3.1.
  ring.playerTouchedCheckBackBound = true;
  const Vec3 at = ring.transform().Position();
  PutBird({at.x - 2.9f, at.y + 2});
  // With `move` off the bird does not fly forward, so it keeps the distance just set. It is set
  // again after the second placement.
  bird().move = false;
  Frames(2);
  EXPECT_FALSE(manager().gameOver);
  PutBird({at.x - 3.1f, at.y + 2});
  bird().move = false;
  Frames(2);
  EXPECT_TRUE(manager().gameOver);
  EXPECT_FALSE(ring.playerTouchedCheckBackBound);  // both rings reset before the end
}

TEST_F(Rings, TheBrotherGoesBackAtOnceAndTheScoredRingAfterThreeTenthsOfASecond) {
  Ring& ring = PaintedPair(false);
  Ring& brother = *ring.brotherRing;
  DropThrough(ring);
  int frames = 0;
  while (!ring.gotPoint && frames++ < 50) Frames();
  // The pass is seen in the physics step; the ring's frame that follows finishes it.
  ASSERT_TRUE(ring.gotPoint);
  EXPECT_TRUE(ring.callEndPointOnce);
  EXPECT_FALSE(brother.gameObject().ActiveSelf());
  EXPECT_TRUE(ring.gameObject().ActiveSelf());
  EXPECT_EQ(ring.gameObject().Layer(), kPassedLayer);
  EXPECT_GT(ring.transform().LocalScale().y, 1);  // it grows until it goes
  // Pins the delay to the frame: after 14 frames of 0.02 s, 0.28 s, the ring is still there, and
  // the 15th makes 0.30 s and puts it away.
  Frames(14);
  EXPECT_TRUE(ring.gameObject().ActiveSelf());
  Frames();
  EXPECT_FALSE(ring.gameObject().ActiveSelf());
  // A pooled ring is used again, so its flags, layers and scale must be back at their starting
  // values or the next pair would begin as already passed.
  EXPECT_FALSE(ring.gotPoint);
  EXPECT_FALSE(ring.scaleRingBeforeDie);
  EXPECT_EQ(ring.gameObject().Layer(), kDefaultLayer);
  for (Transform* child : ring.transform().Children()) EXPECT_EQ(child->gameObject().Layer(), kDefaultLayer);
  EXPECT_EQ(ring.transform().LocalScale().y, 1);
  EXPECT_EQ(spawner()._objectsInScene, 0);
}

TEST_F(Rings, FlyingPastAPairKillsThreeToFourUnitsBeyondIt) {
  Ring& ring = PaintedPair(false);
  const float x = ring.transform().Position().x;
  // The height of 4 keeps the bird clear of both rings, so distance alone decides. 2.95 leaves
  // room for one frame of flight before the limit at 3.
  PutBird({x + 2.95f, 4});
  Frames();
  EXPECT_FALSE(manager().gameOver);
  PutBird({x + 3.2f, 4});
  Frames();
  EXPECT_TRUE(manager().gameOver);
}

}  // namespace
}  // namespace plumora::test
