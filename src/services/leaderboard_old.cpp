// The score board's requests: the name's upload on a first visit, the entry's update on the
// later ones, then the two downloads. The tables they fill are in leaderboard_tables.cpp.
#include "services/leaderboard_old.h"

#include <limits>

#include "common/scene_names.h"
#include "common/scene_refs.h"
#include "common/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/net/http_client.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "platform/ui/text_field.h"
#include "progress/main_game_manager.h"
#include "scoreboard/player_name.h"
#include "scoreboard/protocol.h"
#include "services/board_texts.h"
#include "services/scoreboard_config.h"

namespace plumora {

namespace {

using namespace scoreboard;

// What the board is sent: the best score, the coins and the skin, as stored.
struct Progress {
  int score;
  int gold;
  int skin;
};
Progress StoredProgress() {
  return {StoredSettings::Get(keys::Highscore), StoredSettings::Get(keys::currency),
          StoredSettings::Get(keys::selectedSkin)};
}

// The board's settings for this visit; a configuration file that cannot be used is reported
// (without the secret) and the built-in board stands.
ScoreboardConfig BoardConfig(const Engine& engine) {
  const auto* runAddress = engine.GetModule<ScoreboardAddress>();
  if (!DataDirectory::IsSet()) {
    ScoreboardConfig config = DefaultScoreboardConfig();
    if (runAddress != nullptr) config.baseUrl = runAddress->BaseUrl();
    return config;
  }
  ScoreboardConfigLoad load = LoadScoreboardConfig(DataDirectory::Path(), runAddress);
  if (load.error) Log::Warning(*load.error);
  return std::move(load.config);
}

}  // namespace

void LeaderboardOld::Start() {
  Engine& engine = gameObject().GetEngine();
  http_ = engine.GetModule<HttpClient>();
  PLUMORA_ASSERT(http_ != nullptr, "The score board talks through the HttpClient module: add it (AddFrontEndModules does)");
  ScoreboardConfig config = BoardConfig(engine);
  baseUrl = std::move(config.baseUrl);
  privateKey = std::move(config.privateKey);

  const MainGameManager* store = MainGameManager::instance.Get();
  DisplayCurrency(store != nullptr ? store->currency : StoredSettings::Get(keys::currency));
  OnIdFetched.AddListener([self = Ref<LeaderboardOld>(this)] {
    if (LeaderboardOld* board = self.Get()) board->IDFetched();
  });
  if (StoredSettings::Get(keys::DatabaseSetName) == -1) {
    SetActive(setUpName_panel, true);
    return;
  }
  SetActive(setUpName_panel, false);
  ID = StoredSettings::Get(keys::ID);
  const Progress progress = StoredProgress();
  StartRoutine(UpdatePlayerEntry(progress.score, progress.gold, progress.skin));
}

void LeaderboardOld::DisplayCurrency(int val) { SetText(currencyText, std::to_string(val)); }

void LeaderboardOld::ChooseName() {
  const TextField* field = player_name.Get();
  const std::string name = field != nullptr ? field->GetText() : std::string();
  switch (CheckChosenName(name)) {
    case NameChoice::TooLong: return Warn(board_texts::kTooLong);
    case NameChoice::Empty: return Warn(board_texts::kEmpty);
    case NameChoice::Accepted: break;
  }
  // What the board would refuse anyway is refused here, where the player can mend it.
  if (const std::string_view why = board_texts::NameWarning(CheckBoardName(name)); !why.empty()) return Warn(why);
  const Progress progress = StoredProgress();
  StartRoutine(Upload(name, progress.score, progress.gold, progress.skin));
  SetActive(setUpName_panel, false);
}

void LeaderboardOld::GoToMainMenu() {
  Log::Info("TRIGGER");
  OnIdFetched.RemoveAllListeners();
  LoadScene(scenes::kMenu);
}

void LeaderboardOld::Warn(std::string_view why) {
  SetActive(setUpName_panel, true);
  if (Text* warning = maxLengthText_warning.Get()) {
    warning->SetText(why);
    warning->gameObject().SetActive(true);
  }
}

Routine LeaderboardOld::Upload(std::string name, int score, int gold, int skin) {
  Log::Info("Trying to upload...");
  HttpRequest request = http_->Post(baseUrl + std::string(kUploadScript), UploadForm(name, {score, gold, skin}, privateKey));
  Sending();
  const HttpAnswer answer = co_await request;
  Answered(answer);
  idFetched_ = false;
  if (!answer.Ok()) {
    Log::Info("www.error: ", answer.error);
    Warn(board_texts::UploadFailed(answer));
  } else {
    Log::Info("No error :) www.text, id: ", board_texts::Logged(answer.text));
    const std::optional<std::int64_t> id = ParseUploadAnswer(answer.text);
    if (id && *id >= std::numeric_limits<int>::min() && *id <= std::numeric_limits<int>::max()) {
      ID = static_cast<int>(*id);
      idFetched_ = true;
    } else {
      Log::Info("String could not be parsed.");
      Warn(board_texts::kNotSaved);
    }
  }
  if (OnIdFetched.ListenerCount() > 0) {
    Log::Info("Finished fetching ID, calling IDFetch() with event.");
    OnIdFetched.Invoke();
  }
}

void LeaderboardOld::IDFetched() {
  Log::Info("IDFetched() call, ID is: ", ID);
  // Only an entry the board took is kept: a name whose upload failed is asked for again,
  // instead of tying every later visit to an entry that does not exist.
  if (idFetched_) {
    StoredSettings::Set(keys::ID, ID);
    StoredSettings::Set(keys::DatabaseSetName, 1);
  }
  StartRoutine(DownloadAll());
  StartRoutine(DownloadTop10());
}

Routine LeaderboardOld::UpdatePlayerEntry(int score, int gold, int skin) {
  Log::Info("Trying to update entry with ID: ", ID, " ...");
  HttpRequest request = http_->Post(baseUrl + std::string(kUpdateScript), UpdateForm(ID, {score, gold, skin}, privateKey));
  Sending();
  const HttpAnswer answer = co_await request;
  Answered(answer);
  if (!answer.Ok()) {
    Log::Info("www.error: ", answer.error);
  } else {
    Log::Info(board_texts::Logged(answer.text));
  }
  StartRoutine(DownloadAll());
  StartRoutine(DownloadTop10());
}

Routine LeaderboardOld::DownloadAll() {
  Log::Info("Trying to download all...");
  return Download(kDownloadAllScript, &LeaderboardOld::DisplayPlayerPosition);
}

Routine LeaderboardOld::DownloadTop10() {
  Log::Info("Trying to download top10...");
  Log::Info("ID: ", ID);
  return Download(kDownloadTopScript, &LeaderboardOld::DisplayTop10);
}

Routine LeaderboardOld::Download(std::string_view script, void (LeaderboardOld::*show)(std::string_view)) {
  HttpRequest request = http_->Get(baseUrl + std::string(script));
  Sending();
  const HttpAnswer answer = co_await request;
  if (!answer.Ok()) {
    Log::Info(answer.error);
  } else {
    // Reading a big board's list takes milliseconds: a table whose list came in the same
    // frame as the other's waits for the next, so the two never add up in one frame.
    if (tableFrame_ == Time::FrameCount()) co_await NextFrame{};
    tableFrame_ = Time::FrameCount();
    (this->*show)(answer.text);
  }
  // The spinner turns until the table is there.
  Answered(answer);
}

void LeaderboardOld::Sending() {
  ++inFlight_;
  SetActive(spinner, true);
}

void LeaderboardOld::Answered(const HttpAnswer& answer) {
  --inFlight_;
  SetActive(spinner, inFlight_ > 0);
  if (answer.Ok()) return;
  if (Text* line = statusLine.Get()) {
    line->SetText(board_texts::StatusLine(answer));
    line->gameObject().SetActive(true);
  }
}

}  // namespace plumora
