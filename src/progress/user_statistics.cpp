#include "progress/user_statistics.h"

#include "common/saturating.h"
#include "common/settings_keys.h"
#include "platform/storage/stored_settings.h"

namespace plumora {

namespace {

/// Each count and its key, in the order they are read and written.
constexpr std::pair<const StoredInt*, int UserStatistics::*> kCounts[] = {
    {&keys::flap, &UserStatistics::Flap},
    {&keys::swish, &UserStatistics::Swish},
    {&keys::sliding_ring, &UserStatistics::SlidingRing},
    {&keys::ship_mode, &UserStatistics::ShipMode},
    {&keys::kill_woplan, &UserStatistics::KillWoplan},
    {&keys::double_coins, &UserStatistics::DoubleCoins},
    {&keys::revive, &UserStatistics::Revive},
};

}  // namespace

void UserStatistics::UpdateFlaps() { Flap = SaturatingAdd(Flap, 1); }

void UserStatistics::Start() {
  for (const auto& [key, count] : kCounts) this->*count = StoredSettings::Get(*key);
  loaded_ = true;
}

void UserStatistics::OnApplicationPause(bool paused) {
  // The lifecycle saves the settings right after this.
  if (paused) Store();
}

void UserStatistics::OnApplicationQuit() {
  Store();
  StoredSettings::Save();
}

void UserStatistics::Store() {
  if (!loaded_) return;
  for (const auto& [key, count] : kCounts) StoredSettings::Set(*key, this->*count);
}

}  // namespace plumora
