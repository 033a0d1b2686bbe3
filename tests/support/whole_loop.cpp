/*
 * Renders a score in two ways that tests can compare: mixed whole in one buffer, or streamed block
 * by block through a LoopPlayer.
 */
#include "support/whole_loop.h"

#include <algorithm>

namespace plumora::test {

std::vector<std::int16_t> WholeLoop(const synth::Score& score, float* loudest) {
  synth::Mix dry(score.seconds);
  synth::Mix echoed(score.seconds);
  for (const synth::Note& note : score.dry) dry.Play(note);
  for (const synth::Note& note : score.echoed) echoed.Play(note);
  echoed.Wrap(score.seconds);
  echoed.Echo(score.echo.delaySeconds, score.echo.feedback, score.echo.wet, score.echo.pingPong, true);
  // The echoed notes join only after their echo has run, so the dry notes get none.
  dry.Add(echoed, 1);
  dry.Wrap(score.seconds);
  if (loudest != nullptr) *loudest = dry.Loudest();
  return dry.ToPcm(score.peak);
}

std::vector<std::int16_t> PlayedLoop(const synth::Score& score, const synth::LoopStart& start, int frames,
                                     int block) {
  synth::LoopPlayer player(score, start);
  std::vector<std::int16_t> out(static_cast<std::size_t>(2 * frames));
  for (int done = 0; done < frames; done += block) {
    // Two samples per frame, hence the doubled offset. The last block may be short: 2500 frames in
    // blocks of 1024 render as 1024, 1024 and 452.
    player.Render(out.data() + 2 * done, std::min(block, frames - done));
  }
  return out;
}

}  // namespace plumora::test
