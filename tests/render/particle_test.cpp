/*
 * Checks the life of a particle system by counting its particles after a known number of frames:
 * emission by rate and by burst, stopping, the pool limit, time scale, hiding and colour.
 * Lifetimes are given as equal minimum and maximum, which takes chance out of the counts. Apart
 * from the colour test, which draws a picture, the tests just advance the engine.
 */
#include "platform/render/particle_system.h"
#include "platform/time/clock.h"
#include "render_fixture.h"

namespace plumora::test {
namespace {

// At 0.02 s a frame, a rate of 50 per second gives one particle per frame, so counts equal frames.
constexpr double kFrame = 1.0 / 50.0;

class ParticleTest : public RenderTest {
 protected:
  ParticleSystem* System(const ParticleSystemDef& def) {
    return engine.CreateObject("Particles")->AddComponent<ParticleSystem>(def);
  }
};

TEST_F(ParticleTest, PlayStopAndIsPlaying) {
  ParticleSystem* ps = System({.playOnAwake = false, .startLifetime = {1, 1}, .rateOverTime = 50});
  engine.RunFrames(5, kFrame);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);

  ps->Play();
  EXPECT_TRUE(ps->IsPlaying());
  engine.RunFrames(10, kFrame);  // 0.2 s at 50 per second
  EXPECT_EQ(ps->ParticleCount(), 10);

  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsAlive()) << "stopping ends the emission, not the particles out";
  // The oldest particle is about 0.4 s old after these frames, so none of the ten has reached its
  // 1 s life.
  engine.RunFrames(10, kFrame);
  EXPECT_EQ(ps->ParticleCount(), 10);
  engine.RunFrames(45, kFrame);  // past the last one's 1 s life
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());

  ps->Play();
  engine.Frame(kFrame);
  ps->Stop(true);
  EXPECT_EQ(ps->ParticleCount(), 0) << "a clearing stop removes them at once";
}

TEST_F(ParticleTest, AOneShotPlaysItsBurstsAndEndsWhenTheLastParticleDies) {
  ParticleSystem* ps = System({.duration = 0.5f, .looping = false, .startLifetime = {0.1f, 0.1f}, .rateOverTime = 0,
                               .bursts = {{.time = 0, .count = 12}, {.time = 0.2f, .count = 3}}});
  EXPECT_TRUE(ps->IsPlaying()) << "it plays on awake";
  engine.Frame(kFrame);
  EXPECT_EQ(ps->ParticleCount(), 12);
  // Eleven frames make 0.22 s: the first burst ended at 0.1 s, and the second, out at 0.2 s, lives
  // until 0.3 s.
  engine.RunFrames(10, kFrame);
  EXPECT_EQ(ps->ParticleCount(), 3) << "the first burst has died, the second is out";
  EXPECT_TRUE(ps->IsPlaying());
  // Now 0.62 s have passed, beyond both the 0.5 s cycle and the last particle's life.
  engine.RunFrames(20, kFrame);
  EXPECT_FALSE(ps->IsPlaying()) << "the cycle does not loop and nothing is left";
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleTest, ThePoolIsNeverExceeded) {
  // This rate asks for 20 particles a frame, so the pool of 25 is full in the second frame, and
  // the 10 s life frees no place during the test.
  ParticleSystem* ps = System({.startLifetime = {10, 10}, .rateOverTime = 1000, .maxParticles = 25});
  engine.RunFrames(20, kFrame);
  EXPECT_EQ(ps->ParticleCount(), 25);
  EXPECT_EQ(ps->MaxParticles(), 25);
  // A direct Emit is held to the same limit as the rate.
  ps->Emit(100);
  EXPECT_EQ(ps->ParticleCount(), 25);
}

TEST_F(ParticleTest, ParticlesLiveInScaledTime) {
  ParticleSystem* ps = System({.startLifetime = {1, 1}, .rateOverTime = 50});
  engine.GetClock().SetTimeScale(0);
  engine.RunFrames(10, kFrame);
  EXPECT_EQ(ps->ParticleCount(), 0) << "a stopped clock emits nothing";
  engine.GetClock().SetTimeScale(0.5f);
  engine.RunFrames(10, kFrame);  // 0.1 scaled seconds
  EXPECT_EQ(ps->ParticleCount(), 5);
}

TEST_F(ParticleTest, HidingClearsAndShowingPlaysAgain) {
  ParticleSystem* ps = System({.startLifetime = {5, 5}, .rateOverTime = 50});
  engine.RunFrames(5, kFrame);
  ASSERT_GT(ps->ParticleCount(), 0);
  ps->gameObject().SetActive(false);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);
  engine.RunFrames(5, kFrame);
  EXPECT_EQ(ps->ParticleCount(), 0) << "a hidden system does not advance";
  // Activating the object is enough to start it again, with no call to Play.
  ps->gameObject().SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleTest, ColoursFollowStartColourAndColourOverLifetime) {
  ParticleSystem* ps = System({.startSpeed = {0, 0}, .startSize = {1, 1}, .startColor = {1, 0, 0, 1},
                               .colorOverLifetime = Gradient::Constant({0.5f, 1, 1, 1}), .rateOverTime = 0,
                               .bursts = {{.time = 0, .count = 1}}, .bloom = false});
  // The single particle neither moves nor glows, so the centre pixel is its plain colour: start
  // red 1 x 0.5 gives 128, while green and blue stay 0 x 1 = 0.
  DrawFrame();
  EXPECT_TRUE(PixelIs(PixelAt(45, 80), 128, 0, 0));
  ps->SetColor({0, 1, 0, 1});
  EXPECT_EQ(ps->GetColor(), (Color{0, 1, 0, 1})) << "its colour target is the start colour";
}

}  // namespace
}  // namespace plumora::test
