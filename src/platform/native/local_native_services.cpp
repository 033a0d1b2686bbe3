/*
 * Plays the part of a phone's game services on one machine: requests are checked and mostly
 * carried out at once, but their answers wait in a queue that BeginFrame runs. A view request
 * passes the shared refusal check, gathers its content, has the game's builder make the root and
 * records it as the one open view. The view's own control, a key or the loss of its root all end
 * in the same closing step, which queues the closed callback. EndFrame must follow BeginFrame in
 * each frame, since it ends the period in which a just-closed view still counts as showing.
 */
#include "platform/native/local_native_services.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"

namespace plumora {

namespace {

constexpr const char* kSignedOut = "the local player is not signed in";
constexpr const char* kOffline = "the game services cannot be reached (offline)";
constexpr const char* kAnotherView = "another view of the game services is open";

/// Days a week's scores go back, counting today.
constexpr int kWeekDays = 7;
// Typed as time_t so that multiplying by a number of days is done in that type, not in int.
constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;

bool Configured(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// The body reads `def_`, since `def` has been moved from by then. An achievement ID listed twice
// gets one progress entry, because emplace leaves an existing key alone.
LocalNativeServices::LocalNativeServices(LocalNativeServicesDef def)
    : def_(std::move(def)), self_(std::make_shared<LocalNativeServices*>(this)) {
  for (const AchievementSetting& achievement : def_.settings.achievements) progress_.emplace(achievement.globalId, 0.0f);
}

// ---- the local player ----------------------------------------------------------------------

void LocalNativeServices::SignIn(NativeCompletion completion) {
  signingIn_.push_back(std::move(completion));
  // The completion is queued before this test, so a second caller shares the answer already on its
  // way instead of posting another.
  if (signInUnderWay_ || !def_.answers) return;
  signInUnderWay_ = true;
  answers_.Post([this](const NativeResult&) { FinishSignIn(); }, {}, def_.answerFrames);
}

void LocalNativeServices::FinishSignIn() {
  signInUnderWay_ = false;
  signedIn_ = def_.online;
  const NativeResult result{.success = def_.online, .error = def_.online ? "" : kOffline};
  // The list is emptied before any completion runs: one that calls SignIn again would otherwise
  // grow the vector being walked. With the flag already cleared, that call starts a sign-in of its
  // own.
  std::vector<NativeCompletion> waiting;
  waiting.swap(signingIn_);
  for (NativeCompletion& done : waiting) {
    if (done) done(result);
  }
}

void LocalNativeServices::SignOut(NativeCompletion completion) {
  if (!def_.answers) return;
  answers_.Post(
      [this, completion = std::move(completion)](const NativeResult& result) {
        // The player stays signed in until the answer is due, so a score reported in the frames
        // between is still accepted.
        signedIn_ = false;
        if (completion) completion(result);
      },
      {.success = true}, def_.answerFrames);
}

std::string LocalNativeServices::LocalUserDescription() const {
  if (!signedIn_) return "nobody is signed in";
  return def_.playerAlias + " (the player profile of this computer)";
}

// With `answers` off the completion is dropped, but work done before this call stands: ReportScore
// has already stored its score.
void LocalNativeServices::Answer(NativeCompletion completion, NativeResult result) {
  if (def_.answers) answers_.Post(std::move(completion), std::move(result), def_.answerFrames);
}

// ---- leaderboards --------------------------------------------------------------------------

void LocalNativeServices::ReportScore(std::string_view leaderboardId, std::int64_t score, NativeCompletion completion) {
  if (!signedIn_) return Answer(std::move(completion), {.error = kSignedOut});
  if (!Configured(def_.settings.leaderboards, leaderboardId)) {
    return Answer(std::move(completion), {.error = "no leaderboard \"" + std::string(leaderboardId) + "\" is configured"});
  }
  StoredSettings::AddScore({.board = std::string(leaderboardId), .score = score, .date = Today()}, def_.keptScores);
  Answer(std::move(completion), {.success = true});
}

void LocalNativeServices::ShowLeaderboardView(std::string_view leaderboardId, LeaderboardTimeScope scope,
                                              NativeViewClosed closed) {
  if (std::optional<std::string> refused = CannotShow(static_cast<bool>(def_.views.leaderboard))) {
    return TellClosed(std::move(closed), std::move(*refused));
  }
  // The earliest day to show. A week asked for on the 10th starts at Today(6), the 4th, which
  // makes seven days with both ends counted; all time uses an empty text, which no date sorts
  // before.
  const std::string since = scope == LeaderboardTimeScope::Today ? Today()
                            : scope == LeaderboardTimeScope::Week ? Today(kWeekDays - 1)
                                                                 : std::string();
  LeaderboardViewContent content{.player = def_.playerAlias, .scope = scope};
  const std::vector<StoredScore> scores = StoredSettings::Scores();
  // Each configured board is filled, not just the one asked for; an ID that matches none leaves
  // `content.shown` at its default.
  for (std::size_t i = 0; i < def_.settings.leaderboards.size(); ++i) {
    LeaderboardBoard board{.globalId = def_.settings.leaderboards[i]};
    // Scores come best first; ISO days compare as their texts do.
    for (const StoredScore& kept : scores) {
      if (kept.board != board.globalId || kept.date < since) continue;
      // The rank is taken from the entries already added, so it counts within the time scope: if
      // the best score is too old, the second best gets rank 1.
      board.entries.push_back({static_cast<int>(board.entries.size()) + 1, kept.score, kept.date});
    }
    if (board.globalId == leaderboardId) content.shown = i;
    content.boards.push_back(std::move(board));
  }
  Open(def_.views.leaderboard(Engine::Current(), content, Closer()), std::move(closed));
}

// ---- achievements --------------------------------------------------------------------------

void LocalNativeServices::ReportAchievementProgress(std::string_view achievementId, float percentage,
                                                    NativeCompletion completion) {
  if (!signedIn_) return Answer(std::move(completion), {.error = kSignedOut});
  auto found = progress_.find(achievementId);
  if (found == progress_.end()) {
    return Answer(std::move(completion),
                  {.error = "no achievement \"" + std::string(achievementId) + "\" is configured"});
  }
  // Must come before the clamp: comparisons with NaN are false, so it would leave the stored value
  // as it was and still be answered as a success.
  if (std::isnan(percentage)) return Answer(std::move(completion), {.error = "the percentage is not a number"});
  // With 40 stored, a report of 25 keeps 40 and a report of 130 stores 100.
  found->second = std::max(found->second, std::clamp(percentage, 0.0f, 100.0f));
  Answer(std::move(completion), {.success = true});
}

void LocalNativeServices::ShowAchievementsView(NativeViewClosed closed) {
  if (std::optional<std::string> refused = CannotShow(static_cast<bool>(def_.views.achievements))) {
    return TellClosed(std::move(closed), std::move(*refused));
  }
  AchievementsViewContent content{.player = def_.playerAlias};
  for (const AchievementSetting& setting : def_.settings.achievements) {
    // The lookup cannot miss, because the constructor made an entry for each of these settings and
    // none is ever erased.
    content.achievements.push_back({setting.globalId, setting.numberOfSteps, progress_.find(setting.globalId)->second});
  }
  Open(def_.views.achievements(Engine::Current(), content, Closer()), std::move(closed));
}

// ---- views ---------------------------------------------------------------------------------

std::optional<std::string> LocalNativeServices::CannotShow(bool hasBuilder) const {
  if (!signedIn_) return std::string(kSignedOut);
  if (view_) return std::string(kAnotherView);
  if (!hasBuilder) return std::string("this game has no look for that view");
  return std::nullopt;
}

void LocalNativeServices::TellClosed(NativeViewClosed closed, std::string error) {
  if (!def_.answers || !closed) return;
  // Posted without `answerFrames`, so it takes the default of one frame however slow the other
  // answers are set to be.
  answers_.Post([closed = std::move(closed)](const NativeResult& result) { closed(result.error); },
                {.error = std::move(error)});
}

void LocalNativeServices::Open(GameObject* root, NativeViewClosed closed) {
  if (root == nullptr) return TellClosed(std::move(closed), "the view could not be built");
  // A view stays over every scene until it is closed, as a phone's does.
  Engine::Current().DontDestroyOnLoad(*root);
  view_ = OpenView{.root = root, .closed = std::move(closed)};
}

std::function<void()> LocalNativeServices::Closer() {
  // Captures a weak pointer instead of `this`, because the view's root can still hold the closer
  // after these services are destroyed; the lock then fails and the call does nothing.
  return [self = std::weak_ptr<LocalNativeServices*>(self_)] {
    if (std::shared_ptr<LocalNativeServices*> live = self.lock()) (*live)->CloseView();
  };
}

void LocalNativeServices::CloseView() {
  if (!view_) return;
  // The view is taken out and `view_` reset first, so a repeated close returns at the top and
  // `closed` is posted only once.
  OpenView view = std::move(*view_);
  view_.reset();
  viewClosedThisFrame_ = true;
  if (GameObject* root = view.root.Get()) {
    root->SetActive(false);  // gone from this frame's picture, not only from the next
    Engine::Current().Destroy(root);
  }
  TellClosed(std::move(view.closed), "");
}

void LocalNativeServices::BeginFrame() {
  // Due answers run before the keys are read. CloseView posts for the next frame number, so in the
  // other order RunDue would reach that number at once and call `closed` within the same frame.
  answers_.RunDue();
  if (view_ && (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back))) CloseView();
}

void LocalNativeServices::EndFrame() {
  if (view_ && !view_->root) CloseView();
  // Cleared after the check above, which may itself close a view and set the flag; otherwise the
  // view would count as showing through the next frame too.
  viewClosedThisFrame_ = false;
  share_.EndFrame();
}

// ---- sharing -------------------------------------------------------------------------------

void LocalNativeServices::ShowShareSheet(ShareContent content, std::function<void(ShareResult)> completion) {
  share_.Show(std::move(content), std::move(completion));
}

// Gives the local calendar day as year-month-day with leading zeros, so that comparing two texts
// compares the days. The text needs 11 of the 16 bytes, its terminator included.
std::string LocalNativeServices::Today(int daysBack) const {
  const std::time_t when = def_.clock() - daysBack * kSecondsPerDay;
  std::tm local{};
  localtime_r(&when, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace plumora
