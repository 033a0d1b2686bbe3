/*
 * Stateless helpers: a volume fade that runs as a routine across frames, and two functions that
 * work on the length of a text.
 */
#include "common/my_utils.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/time/clock.h"

namespace plumora {

Routine MyUtils::FadeOutSound(float timeFadeOut, Ref<AudioSource> aSource, bool fadeOut) {
  AudioSource* source = aSource.Get();
  if (source == nullptr) co_return;
  const float fullVolume = source->Volume();
  if (!fadeOut) source->Play();
  // With 0 seconds the loop body is skipped, so the division by `timeFadeOut` is not reached.
  for (float elapsed = 0; elapsed < timeFadeOut;) {
    elapsed += Time::DeltaTime();
    const float t = std::clamp(elapsed / timeFadeOut, 0.0f, 1.0f);
    source->SetVolume(fadeOut ? fullVolume * (1 - t) : fullVolume * t);
    co_await NextFrame{};
    // The source can vanish while the routine waits, so the handle is looked up again before the
    // pointer is used.
    if ((source = aSource.Get()) == nullptr) co_return;
  }
  source->SetVolume(fullVolume);
  if (fadeOut) source->Stop();
}

std::string MyUtils::NiceFormatNumbers(std::string_view stringToFormat) {
  std::string text(stringToFormat);
  if (text.size() <= 3) return text;
  // Working from the right keeps the earlier insert positions valid.
  for (auto at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > 0; at -= 3) {
    // With "1234567" the marks go in at 4, then at 1.
    text.insert(static_cast<std::size_t>(at), 1, '\'');
  }
  return text;
}

int MyUtils::ReturnSizeForTextField(std::string_view toBeDisplayed) {
  const int length = static_cast<int>(toBeDisplayed.size());
  return length < 7 ? 50 : 80 - 5 * length;
}

}  // namespace plumora
