/*
 * Builds an engine holding scripted input and the local game services, whose view callbacks copy
 * the requested content and the close callback into the fixture and return a bare canvas. Start
 * must come before Frames and the accessors, because it fills the engine and pointers they
 * dereference.
 */
#include "services_fixture.h"

#include "platform/log/log.h"
#include "platform/ui/ui_objects.h"

namespace plumora::test {

LocalNativeServicesDef ServicesTest::GameServices() {
  return {.answerFrames = kAnswerFrames, .settings = LoadNativeServicesSettings()};
}

void ServicesTest::Start(LocalNativeServicesDef def) {
  engine_.reset();
  engine_.emplace();
  auto source = std::make_unique<ScriptedInput>();
  // Taken before the move, which leaves `source` empty; the engine owns the input from then on.
  input_ = source.get();
  engine_->AddModule<Input>(std::move(source));
  def.views = {.leaderboard =
                   [this](Engine& engine, const LeaderboardViewContent& content, std::function<void()> close) {
                     leaderboardShown = content;
                     closeView = std::move(close);
                     return CreateCanvas(engine, "LeaderboardView");
                   },
               .achievements =
                   [this](Engine& engine, const AchievementsViewContent& content, std::function<void()> close) {
                     achievementsShown = content;
                     closeView = std::move(close);
                     return CreateCanvas(engine, "AchievementsView");
                   }};
  services_ = &engine_->AddModule<LocalNativeServices>(std::move(def));
  // Drops what setup logged, so LinesStartingWith counts only lines from after Start.
  Log::ClearCapture();
}

void ServicesTest::Frames(int count) { engine_->RunFrames(count, 1.0 / 60.0); }

int ServicesTest::LinesStartingWith(LogLevel level, std::string_view prefix) {
  int count = 0;
  for (const LogLine& line : Log::Captured()) count += line.level == level && line.text.starts_with(prefix) ? 1 : 0;
  return count;
}

}  // namespace plumora::test
