// The music as the sound device hears it: a loop synthesised as it plays, in the mixer's
// callback's pieces of 1024 frames, from the start of its score (made once, before timing).
// The time is for one second of music (10 ms: the music takes 1% of a core while it plays);
// the allocations column shows the callback allocates nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/audio_clips.h"
#include "platform/audio/loop_player.h"
#include "sounds/game_sounds.h"
#include "support/alloc_counter.h"

namespace plumora {
namespace {

constexpr int kPiece = 1024;

void BM_SecondOfMusicAsItPlays(benchmark::State& state, const char* name) {
  RegisterGameSounds();
  const AudioClip& clip = AudioClips::Get(name);
  synth::LoopPlayer player(clip.LoopScore(), clip.LoopStartState());
  std::vector<std::int16_t> out(2 * kPiece);
  bench::TimeFramesCountingAllocations(state, [&] {
    for (int done = 0; done < AudioClip::kSampleRate; done += kPiece) player.Render(out.data(), kPiece);
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK_CAPTURE(BM_SecondOfMusicAsItPlays, Menu, "menuMusic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SecondOfMusicAsItPlays, Game, "gameMusic")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumora
