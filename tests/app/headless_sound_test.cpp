#include <gtest/gtest.h>

#include "app/endless_runs.h"
#include "platform/audio/audio_clips.h"

namespace plumora {
namespace {

// A headless run records what it plays and never hears it: no clip is synthesised, however
// much music, ship engine and effects it plays.
TEST(HeadlessPlay, MakesNoSound) {
  EndlessRuns runs({.firstSeed = 5, .longestRun = 2400});
  while (runs.Frames() < 3 * 3600) runs.Frame();
  ASSERT_GT(AudioClips::All().size(), 20u);
  for (const AudioClip* clip : AudioClips::All()) EXPECT_FALSE(clip->IsMade()) << clip->Name();
}

}  // namespace
}  // namespace plumora
