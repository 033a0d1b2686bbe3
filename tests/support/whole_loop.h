#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/loop_player.h"

namespace plumora::test {

/// The loop of `score` made whole, as a clip once was: every note mixed into its buffer,
/// what rings past the end wrapped to the start, the echo run round the loop, scaled to
/// its peak by its loudest sample (which `loudest`, when given, receives). What a
/// LoopPlayer plays must equal this, lap after lap.
std::vector<std::int16_t> WholeLoop(const synth::Score& score, float* loudest = nullptr);

/// `frames` frames of `score` through a LoopPlayer from its start, rendered `block`
/// frames at a time.
std::vector<std::int16_t> PlayedLoop(const synth::Score& score, const synth::LoopStart& start, int frames,
                                     int block = 1024);

}  // namespace plumora::test
