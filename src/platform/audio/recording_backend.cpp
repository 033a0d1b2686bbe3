/*
 * Turns audio calls into a bounded list of events that Count and Last search. Every event passes
 * through Record, which stamps its frame. What is logged for a source hangs on its entry in
 * heard_: StartSource adds it, StopSource removes it, and without one a pause or stop leaves no
 * trace.
 */
#include "platform/audio/recording_backend.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace plumora {

namespace {
constexpr std::size_t kHeardReserve = 64;

std::int64_t CurrentFrame() { return Engine::HasCurrent() ? Engine::Current().GetClock().FrameCount() : 0; }
}  // namespace

RecordingBackend::RecordingBackend() {
  events_.reserve(kCapacity);
  heard_.reserve(kHeardReserve);
}

void RecordingBackend::Record(const AudioEvent& event) {
  // At 4096 events the oldest 2048 go and the rest move down, so a pointer from Last may then show
  // another event.
  if (events_.size() == kCapacity) events_.erase(events_.begin(), events_.begin() + kCapacity / 2);
  events_.push_back(event);
  events_.back().frame = CurrentFrame();
}

std::vector<RecordingBackend::Heard>::iterator RecordingBackend::FindHeard(std::uint32_t source) {
  return std::find_if(heard_.begin(), heard_.end(), [source](const Heard& h) { return h.source == source; });
}

void RecordingBackend::PlayOneShot(const AudioClip& clip, Vec3 position, float volume) {
  Record({.type = AudioEventType::OneShot, .clip = &clip, .volume = volume, .position = position});
}

void RecordingBackend::StartSource(std::uint32_t source, const AudioClip& clip, bool loop, float volume,
                                   Vec3 position) {
  // Logs the old sound's stop even if the new start is silent, and keeps one entry per id, as
  // FindHeard expects.
  StopSource(source);
  if (volume <= 0) return;
  heard_.push_back({source, &clip});
  Record({.type = AudioEventType::SourceStarted, .clip = &clip, .volume = volume, .position = position,
          .loop = loop, .source = source});
}

void RecordingBackend::SetSourceVolume(std::uint32_t /*source*/, float /*volume*/) {
  // Fades change the volume every frame; the source itself tells its volume.
}

void RecordingBackend::PauseSource(std::uint32_t source, bool paused) {
  auto heard = FindHeard(source);
  if (heard == heard_.end()) return;
  // Paused state isn't kept, so pausing twice records two events.
  Record({.type = paused ? AudioEventType::SourcePaused : AudioEventType::SourceResumed, .clip = heard->clip,
          .source = source});
}

void RecordingBackend::StopSource(std::uint32_t source) {
  auto heard = FindHeard(source);
  if (heard == heard_.end()) return;
  // Copied first, since erase invalidates the iterator.
  const AudioClip* clip = heard->clip;
  heard_.erase(heard);
  Record({.type = AudioEventType::SourceStopped, .clip = clip, .source = source});
}

void RecordingBackend::Vibrate() { Record({.type = AudioEventType::Vibration}); }

int RecordingBackend::Count(AudioEventType type, std::string_view clip) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
    // Vibrations have no clip, so they match only an empty name.
    return e.type == type && (clip.empty() || (e.clip != nullptr && e.clip->Name() == clip));
  }));
}

const AudioEvent* RecordingBackend::Last(AudioEventType type) const {
  auto last = std::find_if(events_.rbegin(), events_.rend(), [&](const AudioEvent& e) { return e.type == type; });
  return last == events_.rend() ? nullptr : &*last;
}

// heard_ stays, so a source already playing still records its later stop.
void RecordingBackend::Clear() { events_.clear(); }

}  // namespace plumora
