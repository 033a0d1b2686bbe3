/*
 * Drives the bird through the real game scene with scripted taps and keys, then checks where it
 * is, how it moves, and what it shows and plays. Timing is central: a default frame of 0.02 s runs
 * one physics step, while shorter frames let a test look at the bird between steps. The fixture
 * can attach a probe that logs the vertical speed in each step, before gravity has changed it. The
 * colour tests call the change directly and need no flying.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "run/game_manager.h"
#include "run/materials.h"
#include "run/player_controller.h"
#include "scenes/game/game_tuning.h"
#include "support/run_scene.h"

namespace plumora::test {
namespace {

/// Reads the bird's vertical speed in each physics step, after the bird's own step work
/// and before the world moves: what a flap set, untouched by gravity.
class StepProbe : public Behaviour {
 public:
  Ref<Rigidbody2D> body;
  std::vector<float> speeds;

 protected:
  void FixedUpdate() override { speeds.push_back(body->Velocity().y); }
};

class Flight : public RunScene {
 protected:
  StepProbe& Probe() {
    auto* probe = engine().CreateObject("Probe")->AddComponent<StepProbe>();
    probe->body = &body();
    Frames();  // its first frame
    // The frame above may already have logged a speed; dropping it lets a test count steps from
    // zero.
    probe->speeds.clear();
    return *probe;
  }
};

TEST_F(Flight, TheSceneBuildsWithEveryCollaboratorFound) {
  for (const LogLine& line : Log::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  EXPECT_EQ(bird().gameObject().Tag(), "Player");
  // The screen's bottom-left corner as the camera stood when the bird was made.
  EXPECT_FLOAT_EQ(PlayerController::downPoint.x, game_tuning::kCameraLeadX - Camera::Main()->HalfWidth());
  EXPECT_FLOAT_EQ(PlayerController::downPoint.y, -game_tuning::kCameraHalfHeight);
}

TEST_F(Flight, AFlapFlicksTheWingsUpFor018Seconds) {
  Transform& wing = bird().wing1->transform();
  const float rest = wing.LocalRotation();
  Tap();
  Frames();
  EXPECT_EQ(wing.LocalRotation(), rest + 50);
  // Eight frames after the flick began are still short of 0.18 s; the next two reach 0.20 s, so
  // the wing is back at rest.
  Frames(8);  // 0.16 s
  EXPECT_EQ(wing.LocalRotation(), rest + 50);
  Frames(2);
  EXPECT_EQ(wing.LocalRotation(), rest);
}

TEST_F(Flight, TapsThatMustNotFlap) {
  struct Case {
    const char* name;
    bool paused;
    bool inVacuum;
  };
  for (const Case& c : {Case{"paused", true, false}, Case{"in the vacuum", false, true}}) {
    SCOPED_TRACE(c.name);
    // A fresh scene per case keeps the last case's flags and recorded sounds out. The old bird and
    // manager die with it, so both are looked up again.
    Load();
    manager().SetGamePaused(c.paused);
    bird().enteredVacuum = c.inVacuum;
    Tap();
    Frames(3);
    EXPECT_FALSE(bird().didFlap);
    EXPECT_EQ(Played("flap"), 0);
  }
}

TEST_F(Flight, TwoTapsBeforeOneStepGiveOneFlapAtExactlyTheJumpSpeed) {
  StepProbe& probe = Probe();
  // A falling start: a flap that added to the speed instead of replacing it would read kJumpValue
  // - 7.3.
  body().SetVelocity({0, -7.3f});
  Tap();
  Frames(1, 0.005);  // no physics step in these two frames
  Tap();
  Frames(1, 0.005);
  EXPECT_TRUE(bird().didFlap);
  EXPECT_TRUE(probe.speeds.empty());
  // The short frames left 0.005 + 0.005 = 0.010 s pending; 0.015 more makes 0.025 s, enough for
  // one 0.02 s step but not two.
  Frames(1, 0.015);  // one step
  ASSERT_EQ(probe.speeds.size(), 1u);
  EXPECT_EQ(probe.speeds[0], game_tuning::kJumpValue);
  EXPECT_EQ(Played("flap"), 1);
  EXPECT_FALSE(bird().didFlap);
}

TEST_F(Flight, SpaceFlapsAndAFlapLetsAStoppedBirdMoveAgain) {
  bird().move = false;
  const float x = bird().transform().Position().x;
  Frames(3);
  EXPECT_EQ(bird().transform().Position().x, x);
  input().TapKey(Key::Space);
  Frames(2);
  EXPECT_TRUE(bird().move);
  EXPECT_EQ(Played("flap"), 1);
  EXPECT_GT(bird().transform().Position().x, x);
}

TEST_F(Flight, WrapsAtTheEdgesOncePerFrame) {
  // d is the bottom edge and -d the top. A bird 0.01 above the top must land exactly on d: the
  // overshoot is dropped, not carried across.
  const float d = PlayerController::downPoint.y;
  ASSERT_FLOAT_EQ(d, -game_tuning::kCameraHalfHeight);
  struct Case {
    float y;
    float expected;
  };
  // The tests are strict: a bird exactly on an edge stays there.
  const std::array<Case, 4> cases = {{{-d + 0.01f, d}, {d - 0.01f, -d}, {-d, -d}, {d, d}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    Vec3 p = bird().transform().Position();
    bird().transform().SetPosition({p.x, c.y, p.z});
    Frames(1, 0.001);  // no physics step: only the wrap moves the bird up or down
    EXPECT_EQ(bird().transform().Position().y, c.expected);
  }
}

TEST_F(Flight, CameraFollowsTheBirdAtHeightZero) {
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  for (float height : {3.0f, -4.2f}) {
    Vec3 p = bird().transform().Position();
    bird().transform().SetPosition({p.x, height, p.z});
    Frames(5);
    const Vec3 c = camera->transform().Position();
    EXPECT_EQ(c.y, 0);
    EXPECT_FLOAT_EQ(c.x, bird().transform().Position().x + game_tuning::kCameraLeadX);
  }
}

TEST_F(Flight, TheBirdFliesRightAtItsSpeed) {
  const float x = bird().transform().Position().x;
  Seconds(1);
  // 50 frames of 0.02 s at speed 2.3 move it 0.046 each, 2.3 in all; the tolerance absorbs
  // rounding.
  EXPECT_NEAR(bird().transform().Position().x - x, 2.3f, 1e-3f);
  EXPECT_FLOAT_EQ(body().Velocity().x, 0);
}

TEST_F(Flight, ChangeStateDrawsOtherColoursWithTheirChances) {
  // Expected share of each new colour from each colour (rows: from; columns: to).
  const float third = 1.0f / 3;
  const std::array<std::array<float, 4>, 4> chances = {{{0, third, third, third},
                                                        {0.5f, 0, 0.25f, 0.25f},
                                                        {0.25f, 0.25f, 0, 0.5f},
                                                        {third, third, third, 0}}};
  // Over 6000 draws a share of 0.5 has a standard deviation of about 0.0065, so the 0.02 tolerance
  // below is about three of them.
  constexpr int kDraws = 6000;
  for (int from = 0; from < 4; ++from) {
    SCOPED_TRACE(from);
    std::array<int, 4> seen{};
    for (int i = 0; i < kDraws; ++i) {
      // ChangeState overwrites the colour, so it is put back before each draw; otherwise the
      // counts would mix several rows.
      bird().currentColorState = Colors{from};
      bird().ChangeState();
      ++seen[static_cast<std::size_t>(bird().currentColorState)];
    }
    EXPECT_EQ(seen[static_cast<std::size_t>(from)], 0);
    for (std::size_t to = 0; to < 4; ++to) {
      EXPECT_NEAR(static_cast<float>(seen[to]) / kDraws, chances[static_cast<std::size_t>(from)][to], 0.02f) << to;
    }
  }
}

TEST_F(Flight, ChangeStatePaintsTheWingsAndTheIndicator) {
  bird().currentColorState = Colors::Pink;
  bird().ChangeState();
  // The new colour is random, so it is read back after the change to index the materials.
  const auto c = static_cast<std::size_t>(bird().currentColorState);
  EXPECT_EQ(bird().wing1->material, bird().wingMaterials[c]);
  EXPECT_EQ(bird().wing2->material, bird().wingMaterials[c]);
  EXPECT_EQ(manager().colorInfo->GetColor(), Materials::instance->solidColorMaterials[c]->color);
}

}  // namespace
}  // namespace plumora::test
