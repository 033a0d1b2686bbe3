/*
 * Checks what AudioSource, one-shot clips and Vibration send to the audio backend, and how a
 * source keeps its own playing time. The fixture gives the engine an Audio module with a
 * RecordingBackend, which notes events instead of the test having to listen. Tests call a source,
 * step the engine in frames of 0.1 s, then compare the recorded events and the source's Time and
 * IsPlaying. The last test leaves the module out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_backend.h"
#include "platform/audio/vibration.h"
#include "platform/core/engine.h"

namespace plumora {
namespace {

constexpr double kFrame = 0.1;  // seconds: the clips below last a few frames

// A clip of `seconds` of quiet noise; the recording only needs its name and length.
std::unique_ptr<AudioClip> MakeClip(const char* name, float seconds) {
  // Counts sample frames, each holding one sample per channel, hence the multiplication by
  // kChannels below.
  const auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
  return std::make_unique<AudioClip>(name, std::vector<std::int16_t>(frames * AudioClip::kChannels, 100));
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move, which leaves the unique_ptr empty. The module owns the backend from
    // then on, and this pointer is only for looking at it.
    recording = backend.get();
    engine.AddModule<Audio>(std::move(backend));
    host = engine.CreateObject("music");
    // Away from the origin, so that a recorded position shows it came from the object.
    host->transform().SetPosition({1, 2, 0});
  }

  AudioSource* AddSource(const AudioClip& clip, bool loop, float volume = 1, bool mute = false) {
    return host->AddComponent<AudioSource>(AudioSourceDef{.clip = &clip, .loop = loop, .volume = volume, .mute = mute});
  }

  // The clips are declared before the engine and so destroyed after it; sources are given plain
  // pointers to them.
  std::unique_ptr<AudioClip> beep = MakeClip("beep", 0.25f);
  std::unique_ptr<AudioClip> tune = MakeClip("tune", 0.35f);
  Engine engine;
  RecordingBackend* recording = nullptr;
  GameObject* host = nullptr;
};

TEST_F(AudioTest, OneShotsAreRecordedWithVolumePositionAndFrame) {
  struct Case {
    float volume;
    bool heard;
    float recorded;
  };
  // Volumes above 1 are held at 1, and those of 0 or less record no event at all.
  const Case cases[] = {{1.0f, true, 1.0f}, {0.35f, true, 0.35f}, {2.0f, true, 1.0f}, {0.0f, false, 0}, {-1.0f, false, 0}};
  for (const Case& c : cases) {
    recording->Clear();
    // Moves the frame number on for each case, so an event stamped with an old number would not
    // match.
    engine.Frame(kFrame);
    AudioSource::PlayClipAtPoint(beep.get(), {3, -4, 0}, c.volume);
    ASSERT_EQ(recording->Count(AudioEventType::OneShot, "beep"), c.heard ? 1 : 0) << c.volume;
    if (!c.heard) continue;
    const AudioEvent& e = recording->Events().back();
    EXPECT_FLOAT_EQ(e.volume, c.recorded);
    EXPECT_EQ(e.position, (Vec3{3, -4, 0}));
    EXPECT_EQ(e.frame, engine.GetClock().FrameCount());
  }
  recording->Clear();
  AudioSource::PlayClipAtPoint(nullptr, {}, 1);  // a clip the scene forgot: nothing
  EXPECT_TRUE(recording->Events().empty());
}

TEST_F(AudioTest, AMutedOrSilentSourcePlaysOnUnheard) {
  AudioSource* muted = AddSource(*tune, true, 1, true);
  AudioSource* silent = AddSource(*beep, false, 0);
  muted->Play();
  silent->Play();
  EXPECT_TRUE(muted->IsPlaying());
  EXPECT_TRUE(silent->IsPlaying());
  engine.RunFrames(2, kFrame);
  // Two frames of 0.1 s: time advances although nothing is heard.
  EXPECT_FLOAT_EQ(muted->Time(), 0.2f);
  muted->Stop();
  engine.RunFrames(3, kFrame);
  EXPECT_FALSE(silent->IsPlaying());  // reached the end unheard
  // Not even the Stop call or the end of the clip is recorded, as the backend was never told of a
  // start.
  EXPECT_TRUE(recording->Events().empty());
}

TEST_F(AudioTest, ALoopingSourcePlaysOnUntilStopped) {
  AudioSource* music = AddSource(*tune, true, 0.6f);
  // One frame before Play, so that the start is stamped with frame 1.
  engine.Frame(kFrame);
  music->Play();
  const AudioEvent* started = recording->Last(AudioEventType::SourceStarted);
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(started->clip, tune.get());
  EXPECT_TRUE(started->loop);
  EXPECT_FLOAT_EQ(started->volume, 0.6f);
  EXPECT_EQ(started->position, (Vec3{1, 2, 0}));
  EXPECT_EQ(started->frame, 1);

  engine.RunFrames(5, kFrame);  // 0.5 s: past the 0.35 s clip, round again
  EXPECT_TRUE(music->IsPlaying());
  // 0.5 s less one round of 0.35 s leaves 0.15 s: the wrap keeps the remainder instead of starting
  // from 0.
  EXPECT_NEAR(music->Time(), 0.15f, 1e-4f);
  EXPECT_EQ(recording->Count(AudioEventType::SourceStopped), 0);

  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(recording->Count(AudioEventType::SourceStopped, "tune"), 1);
  // One start and one stop; going round the loop adds no event.
  EXPECT_EQ(recording->Events().size(), 2u);
}

TEST_F(AudioTest, ASourceThatDoesNotLoopStopsAtTheEndOfItsClip) {
  AudioSource* source = AddSource(*beep, false);
  source->Play();
  engine.RunFrames(2, kFrame);
  EXPECT_TRUE(source->IsPlaying());
  engine.Frame(kFrame);  // 0.3 s > 0.25 s
  EXPECT_FALSE(source->IsPlaying());
  // The end of the clip resets the time to 0 instead of leaving it at 0.25 s.
  EXPECT_EQ(source->Time(), 0.0f);
  const AudioEvent* stopped = recording->Last(AudioEventType::SourceStopped);
  ASSERT_NE(stopped, nullptr);
  EXPECT_EQ(stopped->frame, 3);
}

TEST_F(AudioTest, PlayingAgainRestartsAndANewClipStops) {
  AudioSource* source = AddSource(*tune, true);
  source->Play();
  engine.RunFrames(2, kFrame);
  source->Play();
  EXPECT_EQ(source->Time(), 0.0f);
  // Play on a playing source first stops it, so two starts come with one stop.
  EXPECT_EQ(recording->Count(AudioEventType::SourceStarted, "tune"), 2);
  EXPECT_EQ(recording->Count(AudioEventType::SourceStopped, "tune"), 1);

  // Changing the clip stops the old one, the second stop, and does not start the new one.
  source->SetClip(beep.get());
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(recording->Count(AudioEventType::SourceStopped, "tune"), 2);
}

TEST_F(AudioTest, PausingHoldsTheSourceWhereItIs) {
  AudioSource* source = AddSource(*tune, false);
  source->Play();
  engine.Frame(kFrame);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // Long enough to pass the end of the 0.35 s clip if the pause did not hold the time at 0.1 s.
  engine.RunFrames(5, kFrame);
  EXPECT_FLOAT_EQ(source->Time(), 0.1f);
  source->UnPause();
  engine.Frame(kFrame);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.2f);
  EXPECT_EQ(recording->Count(AudioEventType::SourcePaused, "tune"), 1);
  EXPECT_EQ(recording->Count(AudioEventType::SourceResumed, "tune"), 1);
}

TEST_F(AudioTest, SourcesRunOnRealTimeWhenTheGameIsPaused) {
  AudioSource* source = AddSource(*tune, true);
  source->Play();
  // Game time stands still from here, yet the source must still reach 0.2 s.
  engine.GetClock().SetTimeScale(0);
  engine.RunFrames(2, kFrame);
  EXPECT_FLOAT_EQ(source->Time(), 0.2f);
}

TEST_F(AudioTest, DeactivatingTheObjectStopsItsSource) {
  AudioSource* source = AddSource(*tune, true);
  source->Play();
  host->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(recording->Count(AudioEventType::SourceStopped, "tune"), 1);
  source->Play();  // inactive: refused with a warning
  EXPECT_FALSE(source->IsPlaying());
  // Still the first start: the refused Play recorded nothing.
  EXPECT_EQ(recording->Count(AudioEventType::SourceStarted), 1);
}

TEST_F(AudioTest, VolumeAndMuteChangesReachAPlayingSource) {
  AudioSource* source = AddSource(*tune, true, 0.5f);
  source->Play();
  source->SetVolume(0.25f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
  source->SetMute(true);
  EXPECT_TRUE(source->IsPlaying());
  source->SetVolume(3);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  // Volume and mute act on the playing source, without a stop and a new start; the volume of 3 was
  // held at 1.
  EXPECT_EQ(recording->Count(AudioEventType::SourceStarted), 1);
}

TEST_F(AudioTest, VibrationsAreRecorded) {
  engine.Frame(kFrame);
  Vibration::Vibrate();
  Vibration::Vibrate();
  // Both calls fall in one frame and are not merged.
  EXPECT_EQ(recording->Count(AudioEventType::Vibration), 2);
  EXPECT_EQ(recording->Last(AudioEventType::Vibration)->frame, 1);
}

// Uses no fixture, as that would add the module. A source then refuses to start, and the static
// calls and a frame must still run through.
TEST(AudioWithoutModule, NothingPlaysAndNothingBreaks) {
  auto clip = MakeClip("beep", 0.1f);
  Engine engine;
  AudioSource* source = engine.CreateObject("s")->AddComponent<AudioSource>(AudioSourceDef{.clip = clip.get()});
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  AudioSource::PlayClipAtPoint(clip.get(), {}, 1);
  Vibration::Vibrate();
  engine.Frame(kFrame);
}

}  // namespace
}  // namespace plumora
