#pragma once
// An engine with the desktop's game services and nothing else of the game's front end, for
// the services and their managers: the game's configured leaderboards and achievements, views
// that keep what they were asked to show, settings in memory and a fresh data directory.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/input/scripted_input.h"
#include "platform/native/local_native_services.h"
#include "support/fresh_progress.h"

namespace plumora::test {

class ServicesTest : public ::testing::Test {
 protected:
  /// Frames a request takes to answer.
  static constexpr int kAnswerFrames = 2;

  /// The services as the game configures them, answering after kAnswerFrames.
  static LocalNativeServicesDef GameServices();
  /// A fresh engine with scripted input and `def`'s services; the views record what they
  /// show.
  void Start(LocalNativeServicesDef def = GameServices());
  void Frames(int count = 1);

  /// Captured log lines at `level` that start with `prefix`.
  static int LinesStartingWith(LogLevel level, std::string_view prefix);

  Engine& engine() { return *engine_; }
  ScriptedInput& input() { return *input_; }
  LocalNativeServices& services() { return *services_; }
  const std::filesystem::path& Data() const { return progress_.Path(); }

  /// What the last view shown showed.
  std::optional<LeaderboardViewContent> leaderboardShown;
  std::optional<AchievementsViewContent> achievementsShown;
  /// Closes the open view as its close control would.
  std::function<void()> closeView;

 private:
  FreshProgress progress_;
  std::optional<Engine> engine_;
  LocalNativeServices* services_ = nullptr;
  ScriptedInput* input_ = nullptr;
};

}  // namespace plumora::test
