/*
 * Counts the loads of its scene in the stored settings and shows the review question at every
 * fifth one until it has been answered. OnCreate does the counting and the asking; the review and
 * no buttons meet in Answer, while the later button leaves the stored answer alone.
 */
#include "menus/review_reminder.h"

#include <cstdint>

#include "common/scene_refs.h"
#include "common/settings_keys.h"
#include "menus/outside_links.h"
#include "platform/core/system.h"
#include "platform/net/url_opener.h"
#include "platform/storage/stored_settings.h"
#include "sounds/music.h"

namespace plumora {

namespace {

/// The question comes at every this many loads.
constexpr int kLoadsBetweenQuestions = 5;

void PlayUISound() {
  if (Music* music = Music::instance.Get()) music->PlayUISound();
}

}  // namespace

void ReviewReminder::OnCreate() {
  const OutsideLinks& links = CurrentOutsideLinks();
  androidLink = links.androidLink;
  iosLink = links.iosLink;
  // The sum is made in 64 bits, so a stored count at the largest int cannot overflow before Clamp
  // brings it into the key's range.
  const int accesses = keys::appAccesses.Clamp(std::int64_t{StoredSettings::Get(keys::appAccesses)} + 1);
  StoredSettings::Set(keys::appAccesses, accesses);
  // The new count is tested, so the question comes at loads 5, 10, 15 and not at the first.
  if (StoredSettings::Get(keys::reviewed) == 0 && accesses % kLoadsBetweenQuestions == 0) ShowPanel();
}

void ReviewReminder::ShowPanel() { SetActive(reviewReminder_Panel, true); }

void ReviewReminder::Answer(bool review) {
  PlayUISound();
  // Both answers store 1, so a "no" also ends the asking in OnCreate.
  StoredSettings::Set(keys::reviewed, 1);
  SetActive(reviewReminder_Panel, false);
  // The desktop has no store of its own: it goes to the Android store's page.
  if (review) UrlOpener::Open(kBuiltForIOS ? iosLink : androidLink);
}

void ReviewReminder::ReviewButtonPressed() { Answer(true); }
void ReviewReminder::NoButtonPressed() { Answer(false); }

void ReviewReminder::RemindLaterButtonPressed() {
  PlayUISound();
  SetActive(reviewReminder_Panel, false);
}

}  // namespace plumora
