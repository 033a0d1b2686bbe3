/*
 * Builds the long-lived manager objects that scenes share and fills in what they need: catalogues,
 * pictures, audio sources and clips. Each manager has its own existence test, so a repeated call
 * adds just those still missing. The sounds are registered first, because the audio manager is
 * then wired from them by name. The first three managers are created and then filled; the rest are
 * set up inside a build scope that holds their creation back until the wiring is done.
 */
#include "common/persistent_managers.h"

#include <string_view>
#include <utility>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "progress/catalogue.h"
#include "progress/main_game_manager.h"
#include "progress/power_ups_manager.h"
#include "progress/user_statistics.h"
#include "services/achievements_manager.h"
#include "services/leader_board_manager.h"
#include "services/video_ad_manager.h"
#include "sounds/game_sounds.h"
#include "sounds/music.h"

namespace plumora {

namespace {

/// The music sits under the effects, so a flap is always heard over it.
constexpr float kMusicVolume = 0.6f;

/// Each clip field of the audio manager and the library clip it plays.
constexpr std::pair<const AudioClip* Music::*, std::string_view> kClips[] = {
    {&Music::menuMusic, "menuMusic"},
    {&Music::gameMusic, "gameMusic"},
    {&Music::ui_sound, "ui_sound"},
    {&Music::launch_missile, "launch_missile"},
    {&Music::explosion, "explosion"},
    {&Music::wormDie1, "wormDie1"},
    {&Music::wormDie2, "wormDie2"},
    {&Music::wormLaugh, "wormLaugh"},
    {&Music::vacuumSfx, "vacuumSfx"},
    {&Music::magnetSfx, "magnetSfx"},
    {&Music::slowMotionSfx, "slowMotionSfx"},
    {&Music::record, "record"},
    {&Music::buyBird_Sfx, "buyBird_Sfx"},
    {&Music::ShipFly_Sfx, "ShipFly_Sfx"},
    {&Music::ship_arrival_sfx, "ship_arrival_sfx"},
    {&Music::ship_gone_sfx, "ship_gone_sfx"},
    {&Music::powerUpUpgrade, "powerUpUpgrade"},
    {&Music::flap, "flap"},
    {&Music::comboPoint, "comboPoint"},
    {&Music::birdOnFireComboScore_Sfx, "birdOnFireComboScore_Sfx"},
    {&Music::birdOnFireFinalComboScore_Sfx, "birdOnFireFinalComboScore_Sfx"},
    {&Music::normalPoint, "normalPoint"},
    {&Music::burst_sfx, "burst_sfx"},
    {&Music::blockinBars_IN, "blockinBars_IN"},
    {&Music::blockinBars_OUT, "blockinBars_OUT"},
    {&Music::burstChargeFilled, "burstChargeFilled"},
    {&Music::HitEdgeRing_Sfx, "HitEdgeRing_Sfx"},
};
// BuildMusic takes names up to the size of `coin_audio`, so this list must be at least that long.
constexpr std::string_view kCoinClips[] = {"coin_audio_0", "coin_audio_1", "coin_audio_2", "coin_audio_3"};

void BuildMusic(Engine& engine) {
  GameObject* object = engine.CreateObject("Music");
  auto* music = object->AddComponent<AudioSource>(AudioSourceDef{
      .clip = &AudioClips::Get("gameMusic"), .loop = true, .volume = kMusicVolume});
  // A second source gives the ship sound its own volume, so a fade on it leaves the music alone.
  auto* ship = object->AddComponent<AudioSource>(AudioSourceDef{.loop = true});
  auto* manager = object->AddComponent<Music>();
  // The object holds two sources of one type, so the manager is handed each of them directly.
  manager->audioSource = music;
  manager->audioSource_Ship = ship;
  // Each row pairs a member pointer with a clip name: the "flap" row sets `manager->flap`. A clip
  // field without a row is not filled by this loop.
  for (const auto& [field, name] : kClips) manager->*field = &AudioClips::Get(name);
  for (std::size_t i = 0; i < manager->coin_audio.size(); ++i) manager->coin_audio[i] = &AudioClips::Get(kCoinClips[i]);
}

}  // namespace

void EnsurePersistentManagers(Engine& engine) {
  RegisterGameSounds();
  if (!MainGameManager::instance) {
    auto* store = engine.CreateObject("MainGameManager")->AddComponent<MainGameManager>();
    store->skins = LoadSkins();
    store->levels = LoadLevels();
  }
  if (!Music::instance) BuildMusic(engine);
  if (PowerUpsManager::RegisteredInstance() == nullptr) {
    auto* powerUps = engine.CreateObject("PowerUpsManager")->AddComponent<PowerUpsManager>();
    powerUps->dontDestroyBetweenScenes = true;
    powerUps->powerUpSprites = LoadPowerUpSprites();
  }
  // Those below are wired before their creation, which moves them out of the scene.
  Engine::BuildScope build(engine);
  if (UserStatistics::RegisteredInstance() == nullptr) {
    // The flag is set while `build` is still open, so it is already in place when the manager's
    // creation runs.
    engine.CreateObject("UserStatistics")->AddComponent<UserStatistics>()->dontDestroyBetweenScenes = true;
  }
  // The game services' managers: the sign-in at start, then the achievement list.
  if (LeaderBoardManager::RegisteredInstance() == nullptr) {
    engine.CreateObject("LeaderBoardManager")->AddComponent<LeaderBoardManager>()->dontDestroyBetweenScenes = true;
  }
  if (AchievementsManager::RegisteredInstance() == nullptr) {
    engine.CreateObject("AchievementsManager")->AddComponent<AchievementsManager>()->dontDestroyBetweenScenes = true;
  }
  if (!VideoAdManager::instance) engine.CreateObject("VideoAdManager")->AddComponent<VideoAdManager>();
}

}  // namespace plumora
