#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/synth.h"

namespace plumora::synth {

/// A feedback echo on the notes of a loop that go through it.
struct EchoDef {
  float delaySeconds = 0.25f;
  float feedback = 0.3f;  ///< 0 to 1 (exclusive): each repeat's share of the one before
  float wet = 0.3f;       ///< the echoes' share in the output
  bool pingPong = false;  ///< the repeats bounce between the sides
};

/// A music loop written as notes: `dry` ones go straight out, `echoed` ones through the
/// echo first. Whatever rings past the loop's end (tails, echoes) sounds at its start, as
/// it does while the loop repeats, so the loop joins without a seam. A LoopPlayer plays it
/// as it goes; it is never made whole.
struct Score {
  float seconds = 1;
  /// In the order they are mixed (which fixes the sum of each sample to the last bit).
  std::vector<Note> dry;
  std::vector<Note> echoed;
  EchoDef echo{};
  /// The loudest sample's share of full scale.
  float peak = 0.6f;
  /// The loudest sample of the mixed loop before it is scaled, measured once from a whole
  /// render: the loop is scaled so that sample sits at `peak`.
  float loudest = 1;
};

/// One note of a score sounding, with its place in the score's written order.
struct Sounding {
  int note;
  Voice voice;
};

/// How a loop stands at its start when it has been playing for ever: the notes of the lap
/// before still ringing, and what the echo holds. Made once per score (a stretch of
/// synthesis), shared by every start of it.
struct LoopStart {
  std::vector<Sounding> ringingDry;
  std::vector<Sounding> ringingEchoed;
  /// The echo's line, one delay long, oldest first.
  std::vector<float> lineLeft;
  std::vector<float> lineRight;
};

/// Makes the start of `score`. The echo's memory is run from silence over the last stretch
/// of the loop long enough for anything older to have faded below 2^-32 of it.
LoopStart MakeLoopStart(const Score& score);

class LoopPlayer;

/// Makes the start of a score a stretch at a time, so a thread that draws frames can spread
/// the synthesis over them: the same start, to the last bit, as MakeLoopStart.
class LoopStartMaker {
 public:
  explicit LoopStartMaker(const Score& score);
  ~LoopStartMaker();
  LoopStartMaker(const LoopStartMaker&) = delete;
  LoopStartMaker& operator=(const LoopStartMaker&) = delete;

  /// Synthesises up to `frames` more frames of the warm-up; true once it is all done.
  bool Make(int frames);
  /// The start made.
  /// @warning Only once, after Make returned true.
  LoopStart Take();

 private:
  std::unique_ptr<LoopPlayer> player_;
  int left_ = 0;  // frames of warm-up still to synthesise
};

/// Plays a score as it goes, in 16-bit stereo: sample for sample what the whole loop, mixed
/// at once, wrapped and scaled, would hold. Rendering allocates nothing; the player keeps
/// references to the score and the start, which must outlive it.
class LoopPlayer {
 public:
  LoopPlayer(const Score& score, const LoopStart& start);
  /// A player whose start is still being made: it plays once Restart(start) hands it over.
  explicit LoopPlayer(const Score& score);
  /// Back to the loop's start.
  /// @warning Only once the player has its start.
  void Restart();
  /// Plays from `start` (which must outlive the player) at the loop's start. Allocates nothing.
  void Restart(const LoopStart& start);
  /// Writes the next `frames` frames: left and right in turn.
  void Render(std::int16_t* out, int frames);
  /// Frames in one lap of the loop.
  int LoopFrames() const { return loopFrames_; }

 private:
  friend class LoopStartMaker;
  struct Bus {
    const std::vector<Note>* notes = nullptr;
    std::vector<std::pair<int, int>> starts;  // (first frame, note), by frame
    std::size_t next = 0;                     // the next of `starts` to begin this lap
    std::vector<Sounding> current;            // begun this lap
    std::vector<Sounding> previous;           // begun the lap before, still ringing
  };
  static constexpr int kBlock = 256;

  void Prepare(Bus& bus, const std::vector<Note>& notes) const;
  /// Moves a fresh player to `position` of the lap, the notes sounding there under way.
  void BeginAt(int position);
  /// Begins the notes of `bus` due at the play position.
  void StartDue(Bus& bus);
  /// Frames from the play position to the next note that begins in this lap.
  int UntilNextStart(const Bus& bus) const;
  /// Renders `frames` frames of the loop into the output buffers (no later note begins inside them).
  void RenderRun(int frames);
  void NextLap();

  const Score* score_;
  const LoopStart* start_ = nullptr;
  int loopFrames_;
  int delay_;
  float scale_;
  Bus dry_;
  Bus echoed_;
  int position_ = 0;  // frame within the lap
  std::vector<float> lineLeft_, lineRight_;
  int lineAt_ = 0;  // the line's oldest frame
  // This run's sums: dry and echoed notes of this lap and of the lap before, then the mix.
  std::vector<float> sums_;
  std::vector<float> mixLeft_, mixRight_;
  bool warming_ = false;  // making a LoopStart: only notes that ring into the next lap and the echo count
};

}  // namespace plumora::synth
