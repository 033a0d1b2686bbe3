#include "platform/audio/loop_player.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "platform/log/assert.h"

namespace plumora::synth {

namespace {

// Repeats after which an echo has faded below 2^-32 of the sound that made it: well past
// what a float sum of the two keeps (2^-24), so the 16-bit samples come out the same.
int FadeRepeats(float feedback) {
  const float fb = std::clamp(feedback, 0.01f, 0.99f);
  return static_cast<int>(std::ceil(32 * std::numbers::ln2_v<float> / -std::log(fb)));
}

// Keeps `voices` in the score's written order, the order a whole mix adds them in.
void Insert(std::vector<Sounding>& voices, int note, const Voice& voice) {
  auto at = std::find_if(voices.begin(), voices.end(), [note](const Sounding& s) { return s.note > note; });
  voices.insert(at, Sounding{note, voice});
}

void RenderAll(std::vector<Sounding>& voices, float* left, float* right, int frames) {
  for (Sounding& s : voices) s.voice.Render(left, right, frames);
  std::erase_if(voices, [](const Sounding& s) { return s.voice.Done(); });
}

std::int16_t Pcm(float v) {
  // Rounds half away from zero, as a clip made whole rounds.
  return static_cast<std::int16_t>(v + (v >= 0 ? 0.5f : -0.5f));
}

}  // namespace

LoopPlayer::LoopPlayer(const Score& score)
    : score_(&score),
      loopFrames_(FramesIn(score.seconds)),
      delay_(std::max(1, FramesIn(score.echo.delaySeconds))),
      scale_(score.loudest > 0 ? score.peak * 32767.0f / score.loudest : 0.0f) {
  PLUMORA_ASSERT(loopFrames_ > 0, "A score needs a length: set Score::seconds.");
  Prepare(dry_, score.dry);
  Prepare(echoed_, score.echoed);
  lineLeft_.assign(static_cast<std::size_t>(delay_), 0.0f);
  lineRight_.assign(static_cast<std::size_t>(delay_), 0.0f);
  sums_.assign(8 * kBlock, 0.0f);
  mixLeft_.assign(kBlock, 0.0f);
  mixRight_.assign(kBlock, 0.0f);
}

LoopPlayer::LoopPlayer(const Score& score, const LoopStart& start) : LoopPlayer(score) {
  start_ = &start;
  Restart();
}

void LoopPlayer::Prepare(Bus& bus, const std::vector<Note>& notes) const {
  bus.notes = &notes;
  bus.starts.clear();
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const int first = FramesIn(notes[i].start);
    PLUMORA_ASSERT(first >= 0 && first < loopFrames_, "Every note of a score starts inside the loop.");
    PLUMORA_ASSERT(first + Voice(notes[i]).Frames() <= 2 * loopFrames_,
                   "A note of a score rings at most one lap past the loop's end: shorten it or lengthen the loop.");
    bus.starts.emplace_back(first, static_cast<int>(i));
  }
  std::sort(bus.starts.begin(), bus.starts.end());
  // Room for every note at once, in both laps: voices never reallocate while playing.
  bus.current.reserve(notes.size());
  bus.previous.reserve(notes.size());
}

void LoopPlayer::Restart(const LoopStart& start) {
  start_ = &start;
  Restart();
}

void LoopPlayer::Restart() {
  PLUMORA_ASSERT(start_ != nullptr, "Restart plays from a LoopStart: hand the player one with Restart(start).");
  position_ = 0;
  for (Bus* bus : {&dry_, &echoed_}) {
    bus->next = 0;
    bus->current.clear();
  }
  dry_.previous = start_->ringingDry;
  echoed_.previous = start_->ringingEchoed;
  std::copy(start_->lineLeft.begin(), start_->lineLeft.end(), lineLeft_.begin());
  std::copy(start_->lineRight.begin(), start_->lineRight.end(), lineRight_.begin());
  lineAt_ = 0;
}

void LoopPlayer::StartDue(Bus& bus) {
  while (bus.next < bus.starts.size() && bus.starts[bus.next].first == position_) {
    const int note = bus.starts[bus.next++].second;
    const Voice voice((*bus.notes)[static_cast<std::size_t>(note)]);
    // Warming up, a dry note matters only if it is still ringing at the loop's start.
    if (warming_ && &bus == &dry_ && position_ + voice.Frames() <= loopFrames_) continue;
    Insert(bus.current, note, voice);
  }
}

int LoopPlayer::UntilNextStart(const Bus& bus) const {
  return bus.next < bus.starts.size() ? bus.starts[bus.next].first - position_ : INT_MAX;
}

void LoopPlayer::RenderRun(int frames) {
  float* sums = sums_.data();
  std::fill(sums, sums + 8 * kBlock, 0.0f);
  float* dryLeft = sums;
  float* dryRight = sums + kBlock;
  float* tailLeft = sums + 2 * kBlock;
  float* tailRight = sums + 3 * kBlock;
  float* echoLeft = sums + 4 * kBlock;
  float* echoRight = sums + 5 * kBlock;
  float* echoTailLeft = sums + 6 * kBlock;
  float* echoTailRight = sums + 7 * kBlock;
  RenderAll(dry_.current, dryLeft, dryRight, frames);
  RenderAll(dry_.previous, tailLeft, tailRight, frames);
  RenderAll(echoed_.current, echoLeft, echoRight, frames);
  RenderAll(echoed_.previous, echoTailLeft, echoTailRight, frames);

  // Each sample is summed as the whole loop would be: this lap's notes, the lap before's
  // tails added on the wrap; the echo over the echoed notes; the dry notes plus the echo,
  // then the dry tails.
  const EchoDef& echo = score_->echo;
  for (int i = 0; i < frames; ++i) {
    float left = echoLeft[i] + echoTailLeft[i];
    float right = echoRight[i] + echoTailRight[i];
    const auto at = static_cast<std::size_t>(lineAt_);
    const float tapLeft = lineLeft_[at];
    const float tapRight = lineRight_[at];
    if (echo.pingPong) {
      lineLeft_[at] = 0.5f * (left + right) + echo.feedback * tapRight;
      lineRight_[at] = echo.feedback * tapLeft;
    } else {
      lineLeft_[at] = left + echo.feedback * tapLeft;
      lineRight_[at] = right + echo.feedback * tapRight;
    }
    left += echo.wet * tapLeft;
    right += echo.wet * tapRight;
    if (++lineAt_ == delay_) lineAt_ = 0;
    mixLeft_[static_cast<std::size_t>(i)] = (dryLeft[i] + left) + tailLeft[i];
    mixRight_[static_cast<std::size_t>(i)] = (dryRight[i] + right) + tailRight[i];
  }
}

void LoopPlayer::NextLap() {
  for (Bus* bus : {&dry_, &echoed_}) {
    PLUMORA_ASSERT(bus->previous.empty(), "The lap before's notes end inside this lap (Prepare checks it).");
    bus->previous.swap(bus->current);
    bus->next = 0;
  }
  position_ = 0;
}

void LoopPlayer::Render(std::int16_t* out, int frames) {
  PLUMORA_ASSERT(start_ != nullptr || warming_, "A player plays from its start: hand it one with Restart(start).");
  while (frames > 0) {
    StartDue(dry_);
    StartDue(echoed_);
    const int run = std::min({frames, kBlock, loopFrames_ - position_, UntilNextStart(dry_), UntilNextStart(echoed_)});
    RenderRun(run);
    if (out != nullptr) {
      for (int i = 0; i < run; ++i) {
        *out++ = Pcm(mixLeft_[static_cast<std::size_t>(i)] * scale_);
        *out++ = Pcm(mixRight_[static_cast<std::size_t>(i)] * scale_);
      }
    }
    frames -= run;
    position_ += run;
    if (position_ == loopFrames_) NextLap();
  }
}

void LoopPlayer::BeginAt(int position) {
  position_ = position;
  for (Bus* bus : {&dry_, &echoed_}) {
    for (const auto& [first, note] : bus->starts) {
      if (first >= position) break;
      ++bus->next;
      Voice voice((*bus->notes)[static_cast<std::size_t>(note)]);
      const int end = first + voice.Frames();
      if (end <= position || (warming_ && bus == &dry_ && end <= loopFrames_)) continue;
      for (int left = position - first; left > 0; left -= kBlock) {
        std::fill(sums_.begin(), sums_.begin() + 2 * kBlock, 0.0f);
        voice.Render(sums_.data(), sums_.data() + kBlock, std::min(left, kBlock));
      }
      Insert(bus->current, note, voice);
    }
  }
}

LoopStartMaker::LoopStartMaker(const Score& score) : player_(std::make_unique<LoopPlayer>(score)) {
  LoopPlayer& player = *player_;
  player.warming_ = true;
  const int n = player.loopFrames_;
  const int memory = FadeRepeats(score.echo.feedback) * player.delay_;
  int tailsEnd = 0;  // where the last note of the lap before stops ringing
  for (const LoopPlayer::Bus* bus : {&player.dry_, &player.echoed_}) {
    for (const auto& [first, note] : bus->starts) {
      tailsEnd = std::max(tailsEnd, first + Voice((*bus->notes)[static_cast<std::size_t>(note)]).Frames() - n);
    }
  }
  // Both ways end on the lap's turn, where what still rings is "the lap before".
  if (n - memory >= tailsEnd) {
    // From where the echo's memory begins, with the notes sounding there under way: no
    // tail of the lap before rings there.
    player.BeginAt(n - memory);
    left_ = memory;
  } else {
    // The echo remembers further back than the lap less its tails (a short loop, a long
    // echo): whole laps from silence, until what silence left out has faded.
    left_ = (2 + memory / n) * n;
  }
}

LoopStartMaker::~LoopStartMaker() = default;

bool LoopStartMaker::Make(int frames) {
  // Rendering in pieces sums every sample as one long render does.
  const int now = std::min(frames, left_);
  player_->Render(nullptr, now);
  left_ -= now;
  return left_ == 0;
}

LoopStart LoopStartMaker::Take() {
  PLUMORA_ASSERT(left_ == 0 && player_ != nullptr, "Take the start once, when Make says it is made.");
  const LoopPlayer& player = *player_;
  LoopStart start;
  start.ringingDry = player.dry_.previous;
  start.ringingEchoed = player.echoed_.previous;
  const auto oldest = player.lineLeft_.begin() + player.lineAt_;
  start.lineLeft.assign(oldest, player.lineLeft_.end());
  start.lineLeft.insert(start.lineLeft.end(), player.lineLeft_.begin(), oldest);
  const auto oldestRight = player.lineRight_.begin() + player.lineAt_;
  start.lineRight.assign(oldestRight, player.lineRight_.end());
  start.lineRight.insert(start.lineRight.end(), player.lineRight_.begin(), oldestRight);
  player_.reset();
  return start;
}

LoopStart MakeLoopStart(const Score& score) {
  LoopStartMaker maker(score);
  maker.Make(INT_MAX);
  return maker.Take();
}

}  // namespace plumora::synth
