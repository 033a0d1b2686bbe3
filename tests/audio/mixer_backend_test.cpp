#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_backend.h"
#include "platform/audio/vibration.h"
#include "platform/core/engine.h"

namespace plumora {
namespace {

// A registered recipe of this test's own: the platform's registry holds no game sound.
std::vector<std::int16_t> Tone() {
  std::vector<std::int16_t> pcm(2 * AudioClip::kSampleRate / 10);
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>((i / 2) % 100 < 50 ? 3000 : -3000);
  return pcm;
}
constexpr ClipRecipe kTestClips[] = {{"test_tone", Tone}, {"test_loop", Tone, true}};

// SDL's "dummy" driver mixes into nothing, so the real backend runs without a sound card.
TEST(MixerBackend, PlaysOnTheDummyDevice) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  AudioClips::Register(kTestClips);
  std::unique_ptr<MixerBackend> backend = MixerBackend::Open();
  ASSERT_NE(backend, nullptr);
  Engine engine;
  engine.AddModule<Audio>(std::move(backend));
  AudioSource* music = engine.CreateObject("music")->AddComponent<AudioSource>(
      AudioSourceDef{.clip = &AudioClips::Get("test_loop"), .loop = true, .volume = 0.5f});
  music->Play();
  for (int i = 0; i < 40; ++i) AudioSource::PlayClipAtPoint(&AudioClips::Get("test_tone"), {}, 0.8f);  // more than the channels
  music->SetVolume(0.1f);
  music->Pause();
  music->UnPause();
  Vibration::Vibrate();  // no vibrator here: skipped, once told
  engine.RunFrames(3, 1.0 / 60);
  EXPECT_TRUE(music->IsPlaying());
  music->Stop();
}

}  // namespace
}  // namespace plumora
