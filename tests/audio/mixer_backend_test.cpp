#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/loop_player.h"
#include "platform/audio/mixer_backend.h"
#include "platform/audio/vibration.h"
#include "platform/core/engine.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

// Registered recipes of this test's own: the platform's registry holds no game sound.
std::vector<std::int16_t> Tone() {
  std::vector<std::int16_t> pcm(2 * AudioClip::kSampleRate / 10);
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>((i / 2) % 100 < 50 ? 3000 : -3000);
  return pcm;
}
synth::Score Tune() {
  return {.seconds = 0.25f,
          .dry = {{.start = 0.2f, .length = 0.1f, .frequency = 330, .wave = synth::Wave::Triangle, .volume = 0.6f}},
          .echoed = {{.start = 0.01f, .length = 0.05f, .frequency = 990, .pan = 0.4f}},
          .echo = {.delaySeconds = 0.01f, .feedback = 0.3f, .wet = 0.4f, .pingPong = true},
          .loudest = 0.5f};
}
constexpr ClipRecipe kTestClips[] = {{"test_tone", Tone}, {"test_loop", Tone}, {.name = "test_tune", .score = Tune}};

void RegisterOnce() {
  static const bool registered = (AudioClips::Register(kTestClips), true);
  (void)registered;
}

// SDL's "dummy" driver mixes into nothing, so the real backend runs without a sound card.
TEST(MixerBackend, PlaysOnTheDummyDevice) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  RegisterOnce();
  std::unique_ptr<MixerBackend> backend = MixerBackend::Open();
  ASSERT_NE(backend, nullptr);
  Engine engine;
  engine.AddModule<Audio>(std::move(backend));
  GameObject* host = engine.CreateObject("music");
  AudioSource* music = host->AddComponent<AudioSource>(
      AudioSourceDef{.clip = &AudioClips::Get("test_tune"), .loop = true, .volume = 0.5f});
  AudioSource* engineHum = host->AddComponent<AudioSource>(
      AudioSourceDef{.clip = &AudioClips::Get("test_loop"), .loop = true, .volume = 0.5f});
  music->Play();
  engineHum->Play();
  for (int i = 0; i < 40; ++i) AudioSource::PlayClipAtPoint(&AudioClips::Get("test_tone"), {}, 0.8f);  // more than the channels
  for (AudioSource* source : {music, engineHum}) {
    source->SetVolume(0.1f);
    source->Pause();
    source->UnPause();
  }
  Vibration::Vibrate();  // no vibrator here: skipped, once told
  engine.RunFrames(3, 1.0 / 60);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(engineHum->IsPlaying());
  music->SetClip(&AudioClips::Get("test_loop"));  // a source going from a music loop to an effect
  music->Play();
  engineHum->Stop();
  music->Stop();
}

// What SDL's "disk" driver writes is what the speakers would get: `seconds` of it while
// `play` runs, from the first sound on.
std::vector<std::int16_t> FromFirstSound(std::vector<std::int16_t> samples) {
  const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t v) { return v != 0; });
  samples.erase(samples.begin(), samples.begin() + ((first - samples.begin()) & ~std::ptrdiff_t{1}));
  return samples;
}
std::vector<std::int16_t> Heard(const std::function<void(Engine&)>& play, double seconds) {
  test::TempDir dir;
  const std::string file = (dir / "out.raw").string();
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
  SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  RegisterOnce();
  {
    std::unique_ptr<MixerBackend> backend = MixerBackend::Open();
    if (backend == nullptr) return {};
    Engine engine;
    engine.AddModule<Audio>(std::move(backend));
    play(engine);
    const auto wanted = static_cast<std::uintmax_t>(seconds * AudioClip::kSampleRate * 4 + 16384);
    for (int i = 0; i < 400; ++i) {
      std::error_code ignored;
      if (std::filesystem::file_size(file, ignored) >= wanted) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> out;
  std::int16_t s = 0;
  while (in.read(reinterpret_cast<char*>(&s), 2)) out.push_back(s);
  return FromFirstSound(out);
}

// The device takes the game's 16-bit stereo, so what it hears is the samples themselves at
// the mixer's volume (scale v of 128, truncated), the music loop as its player makes it.
TEST(MixerBackend, TheDeviceHearsTheSamplesAsTheyAre) {
  const auto atVolume = [](std::int16_t s, int volume) { return static_cast<std::int16_t>(s * volume / 128); };
  RegisterOnce();
  const AudioClip& tone = AudioClips::Get("test_tone");
  const std::vector<std::int16_t> oneShot = Heard([&](Engine&) { AudioSource::PlayClipAtPoint(&tone, {}, 1); }, 0.1);
  ASSERT_GE(oneShot.size(), tone.Samples().size());
  EXPECT_TRUE(std::equal(tone.Samples().begin(), tone.Samples().end(), oneShot.begin()));

  const AudioClip& tune = AudioClips::Get("test_tune");
  const std::vector<std::int16_t> music = Heard(
      [&](Engine& engine) {
        engine.CreateObject("music")
            ->AddComponent<AudioSource>(AudioSourceDef{.clip = &tune, .loop = true, .volume = 0.5f})
            ->Play();
      },
      0.6);
  const int frames = 2 * tune.Frames() + 100;  // round the loop twice
  ASSERT_GE(music.size(), static_cast<std::size_t>(2 * frames));
  std::vector<std::int16_t> played(static_cast<std::size_t>(2 * frames));
  synth::LoopPlayer(tune.LoopScore(), tune.LoopStartState()).Render(played.data(), frames);
  for (std::int16_t& s : played) s = atVolume(s, 64);
  played = FromFirstSound(played);
  int differ = 0;
  for (std::size_t i = 0; i < played.size(); ++i) differ += music[i] != played[i];
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace plumora
