/*
 * Flies the bird out of the view and back, and checks when the two border bars arm, close, count
 * flaps and open again. Leaving the view sets checkBorders; coming back to the middle turns that
 * into bordersActive and closes the bars, and enough flaps reopen them. The fixture places the
 * bird by hand and lets a few frames pass so that the game reacts. The bars' state is read from
 * their physics layer, and the number of flaps needed comes from the power-up level bought.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/physics_layers.h"
#include "course/block_borders.h"
#include "modes_scene.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "progress/power_up.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "scenes/game/game_tuning.h"

namespace plumora::test {
namespace {

class Borders : public ModesScene {
 protected:
  void SetUp() override {
    // The base set-up comes first, because clearing the course needs the loaded scene's spawner.
    ModesScene::SetUp();
    ClearCourse();
  }
  BlockBorders& borders() { return *bird().blockBorders.Get(); }
  std::string Counter() { return TextOf("counterText"); }
  /// The bird climbs out of the top of the view: it comes back at the bottom edge.
  void LeaveAtTheTop() {
    // downPoint.y is the bottom edge and negative, so its negation is the top edge. The bird
    // starts 0.05 below that and its upward speed of 4 carries it across.
    PutBirdAt(-PlayerController::downPoint.y - 0.05f, 4);
    Frames(2);
  }
  /// Back in the middle of the view, where the bars close.
  void ComeBackIn() {
    PutBirdAt(0, 0);
    Frames(2);
  }
  void PutBirdAt(float y, float vy) {
    Vec3 p = BirdAt();
    p.y = y;
    bird().transform().SetPosition(p);
    body().SetVelocity({0, vy});
  }
  /// A tap, and the physics step after it that carries out the flap; then the bird is put
  /// back at `y`.
  void Flap(float y = 0) {
    Tap();
    Frames(2);
    PutBirdAt(y, 0);
  }
  bool BarsClosed() {
    // Both bars must be on the layer. With one bar on each layer, BarsClosed and BarsOpen are both
    // false, so neither is simply the opposite of the other.
    return borders().blockUp->Layer() == kClosedBorderLayer && borders().blockDown->Layer() == kClosedBorderLayer;
  }
  bool BarsOpen() { return borders().blockUp->Layer() == kPassedLayer && borders().blockDown->Layer() == kPassedLayer; }
};

TEST_F(Borders, LeavingTheViewArmsThemAndComingBackClosesTheBars) {
  EXPECT_FALSE(Shown("warningSignObject"));
  LeaveAtTheTop();
  EXPECT_TRUE(borders().checkBorders);
  EXPECT_TRUE(Shown("warningSignObject"));
  EXPECT_EQ(Log::Count(LogLevel::Info, "Check for Borders"), 1);
  EXPECT_TRUE(BarsOpen());
  ComeBackIn();
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "BLOCK BORDERS - TRIGGER ENTERED!"));
  EXPECT_TRUE(borders().bordersActive);
  EXPECT_FALSE(borders().checkBorders);
  EXPECT_TRUE(BarsClosed());
  EXPECT_EQ(borders().bordersAnimator->CurrentStateName(), "Closing");
  // Waiting on shows that the sound belongs to the closing itself and is not repeated while the
  // bars stay shut.
  Frames(20);
  EXPECT_EQ(Played("blockinBars_IN"), 1);
}

struct FlapCase {
  const char* name;
  int level;
  int needed;
  std::vector<std::string> counter;  // after each flap until they open
};

TEST_F(Borders, FlapsCountDownAndTheLastOneOpensTheBars) {
  // At level 0 three flaps are needed: the counter goes from 3 to 2 to 1, and the third flap opens
  // the bars and sets it back to 3. At level 2 the only flap needed does both at once, so the
  // counter reads 1 before and after.
  for (const FlapCase& c : {FlapCase{"level 0", 0, 3, {"2 flaps", "1 flaps", "3 flaps"}},
                            FlapCase{"level 2", 2, 1, {"1 flaps"}}}) {
    SCOPED_TRACE(c.name);
    BuyLevel(EPowerUps::BlockBorderFlaps, c.level);
    // BuyLevel loads the scene anew, so the course has to be cleared again.
    ClearCourse();
    EXPECT_EQ(borders().numOfNeededFlaps, c.needed);
    LeaveAtTheTop();
    ComeBackIn();
    EXPECT_EQ(Counter(), std::to_string(c.needed) + " flaps");
    for (std::size_t i = 0; i < c.counter.size(); ++i) {
      // Checked before each flap, so the bars cannot have opened earlier than on the last one.
      EXPECT_TRUE(BarsClosed());
      Flap();
      EXPECT_EQ(Counter(), c.counter[i]);
    }
    EXPECT_TRUE(BarsOpen());
    EXPECT_FALSE(borders().bordersActive);
    EXPECT_FALSE(Shown("warningSignObject"));
    EXPECT_EQ(borders().bordersAnimator->CurrentStateName(), "Opening");
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Number of flaps needed: " + std::to_string(c.needed)));
  }
}

TEST_F(Borders, AtTheTopLevelTheyNeverArm) {
  BuyLevel(EPowerUps::BlockBorderFlaps, 3);
  ClearCourse();
  LeaveAtTheTop();
  ComeBackIn();
  Flap();
  EXPECT_FALSE(borders().checkBorders);
  EXPECT_FALSE(borders().bordersActive);
  EXPECT_FALSE(Shown("warningSignObject"));
  EXPECT_EQ(Log::Count(LogLevel::Info, "Check for Borders"), 0);
  // The flap is not even counted while the borders are unarmed.
  EXPECT_EQ(borders().numOfFlaps, 0);
}

TEST_F(Borders, EnoughFlapsBeforeComingBackDisarmThemWithoutClosing) {
  LeaveAtTheTop();
  // After each flap the bird is put 0.1 above the bottom edge, away from the middle where the bars
  // would close.
  for (int i = 0; i < 3; ++i) Flap(PlayerController::downPoint.y + 0.1f);
  EXPECT_FALSE(borders().checkBorders);
  ComeBackIn();
  EXPECT_FALSE(borders().bordersActive);
  EXPECT_TRUE(BarsOpen());
  EXPECT_EQ(borders().bordersAnimator->CurrentStateName(), "Open");
}

TEST_F(Borders, AClosedBarKillsAndAnOpenOneIsFlownThrough) {
  for (bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    // The closed round ends the game, so each round needs a fresh scene.
    Load();
    ClearCourse();
    if (closed) {
      LeaveAtTheTop();
      ComeBackIn();
      Frames(20);  // slid in
    } else {
      // An open bar put where a closed one stands: still on the layer the bird passes.
      Vec3 at = borders().blockDown->transform().LocalPosition();
      at.y = -game_tuning::kBorderClosedY;
      borders().blockDown->transform().SetLocalPosition(at);
    }
    // One unit above the bottom edge and falling at 8, the bird meets the lower bar within the ten
    // frames.
    PutBirdAt(PlayerController::downPoint.y + 1, -8);
    Frames(10);
    EXPECT_EQ(manager().gameOver, closed);
  }
}

}  // namespace
}  // namespace plumora::test
