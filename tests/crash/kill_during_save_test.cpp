// A game killed at any moment finds its stored settings and its power-up file whole at the
// next start. A child process writes them round after round with the game's own storage
// code; the test kills it with SIGKILL after a random number of microseconds, then opens
// everything as the next start would and checks that each file holds the round before or
// the round being written, never part of one, and never less than a round already finished;
// and that the temporary files of killed saves are cleared away instead of piling up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>
#include <set>
#include <thread>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "progress/power_up_file.h"
#include "progress/power_ups_manager.h"
#include "save_rounds.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

namespace fs = std::filesystem;

struct KillCase {
  const char* name;
  std::uint32_t seed;
  int kills;
  /// The child checkpoints the settings every this many rounds; 0 leaves it all to the journal.
  int saveEvery;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const KillCase& kill, std::ostream* out) { *out << kill.name; }

constexpr KillCase kCases[] = {
    {"journal_only", 11, 100, 0},
    {"checkpoint_every_round", 12, 100, 1},
    {"checkpoint_every_fourth_round", 13, 100, 4},
};

// Kill delays spread evenly over the orders of magnitude from 1 us to 20 ms: from inside the
// round's first write to several rounds in.
constexpr double kLongestDelayUs = 20'000;

std::chrono::microseconds KillDelay(std::mt19937& random) {
  // mt19937's numbers are specified exactly, so each seed gives the same delays everywhere.
  double unit = static_cast<double>(random()) / 4294967296.0;
  return std::chrono::microseconds(static_cast<std::int64_t>(std::exp(unit * std::log(kLongestDelayUs))));
}

/// The rounds the files hold after a kill.
struct Rounds {
  std::int32_t setting = 0;
  std::int32_t text = 0;
  std::int32_t file = 0;
};

/// What a killed child got done.
struct ChildRun {
  std::int32_t started = 0;
  /// The last round it reported complete, if any.
  std::optional<std::int32_t> finished;
};

class KillDuringSave : public testing::TestWithParam<KillCase> {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // No connection may cross a fork: each child and each check opens its own.
    StoredSettings::UseMemory();
  }
  void TearDown() override {
    StoredSettings::UseMemory();
    Log::SetEcho(true);
  }

  /// Starts a writing child, kills it `delay` after it is ready, and collects its reports.
  ChildRun KillAChild(std::chrono::microseconds delay) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipe";
      return {};
    }
    pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      RunWritingChild(dir_.Path(), fds[1], GetParam().saveEvery);
    }
    ::close(fds[1]);
    ChildRun run;
    pollfd ready{.fd = fds[0], .events = POLLIN, .revents = 0};
    bool started = child > 0 && ::poll(&ready, 1, 5000) == 1 && ::read(fds[0], &run.started, 4) == 4;
    if (started) std::this_thread::sleep_for(delay);
    if (child > 0) ::kill(child, SIGKILL);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    std::int32_t round = 0;
    while (::read(fds[0], &round, 4) == 4) run.finished = round;
    ::close(fds[0]);
    EXPECT_TRUE(started) << "the child never got ready";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended on its own, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1)
        << " (ChildExit in save_rounds.h)";
    return run;
  }

  /// Opens the settings and reads the power-up file as the next start would.
  Rounds Inspect() {
    Rounds rounds;
    Log::ClearCapture();
    EXPECT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
    rounds.setting = StoredSettings::GetInt(kRoundKey, 0);
    std::optional<std::int32_t> text = RoundOfText(StoredSettings::GetString(kTextKey, ""));
    StoredSettings::UseMemory();
    EXPECT_TRUE(text.has_value()) << "the text setting is no round's whole text";
    rounds.text = text.value_or(-1);
    for (const LogLine& line : Log::Captured()) {
      EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }

    const fs::path file = dir_ / kPowerUpFile;
    if (FileExists(file)) {
      std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(file, 1 << 20);
      PowerUpFileRead read = ReadPowerUpFile(bytes.value_or(std::vector<std::uint8_t>{}));
      EXPECT_EQ(read.status, PowerUpFileStatus::Table) << read.error;
      std::optional<std::int32_t> round = read.data ? RoundOfTable(*read.data) : std::nullopt;
      EXPECT_TRUE(round.has_value()) << "the power-up file holds no round's table";
      rounds.file = round.value_or(-1);
    }
    return rounds;
  }

  /// The temporary files that saves killed between creating and renaming them left behind.
  std::set<std::string> TemporaryFiles() {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.Path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".damaged"), std::string::npos) << "the settings were moved aside: " << name;
      if (name.starts_with(std::string(".") + kPowerUpFile + ".tmp-")) names.insert(name);
    }
    return names;
  }

  /// Starts the game once more on what the kills left, as far as loading the power-ups.
  void LoadPowerUpsAsTheGame() {
    StoredSettings::SetInt("InitPowerUps", 1);
    ASSERT_EQ(DataDirectory::Set(dir_.Path()), std::nullopt);
    Log::ClearCapture();
    Engine engine;
    PowerUpsManager::Instance();
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Power Ups Loaded from " + (dir_ / kPowerUpFile).string()));
  }

  TempDir dir_;
};

TEST_P(KillDuringSave, EveryFileHoldsTheOldOrTheNewRound) {
  std::mt19937 random(GetParam().seed);
  Rounds before;
  int insideRound = 0;
  std::set<std::string> leftoversSeen;
  for (int kill = 0; kill < GetParam().kills && !HasFailure(); ++kill) {
    const std::chrono::microseconds delay = KillDelay(random);
    SCOPED_TRACE(testing::Message() << "kill " << kill << " after " << delay.count() << " us");
    ChildRun run = KillAChild(delay);
    SCOPED_TRACE(testing::Message() << "the child started at round " << run.started);
    Rounds after = Inspect();
    // Each round writes the setting, then the text, then the file.
    EXPECT_LE(after.file, after.text);
    EXPECT_LE(after.text, after.setting);
    EXPECT_LE(after.setting, after.file + 1);
    if (run.finished) {
      EXPECT_GE(after.file, *run.finished) << "a round the child had finished was lost";
    }
    EXPECT_GE(after.setting, before.setting);
    EXPECT_GE(after.file, before.file);
    // A round half written, or a file save cut before its rename (which may be the rewrite
    // of a round already whole): either way the kill landed inside the writes.
    // Each save first removes what the saves killed before it left, so however many kills
    // there were, at most the one of the last save is there.
    const std::set<std::string> leftovers = TemporaryFiles();
    EXPECT_LE(leftovers.size(), 1u) << "leftovers of killed saves pile up";
    bool leftNewTemporaryFile = false;
    for (const std::string& name : leftovers) leftNewTemporaryFile |= leftoversSeen.insert(name).second;
    if (after.file != after.setting || after.text != after.setting || leftNewTemporaryFile) ++insideRound;
    before = after;
  }
  // A few more kills until one leaves a temporary file, for the load to clear away.
  for (int extra = 0; extra < 100 && TemporaryFiles().empty() && !HasFailure(); ++extra) KillAChild(KillDelay(random));
  ASSERT_FALSE(TemporaryFiles().empty()) << "no kill left a temporary file";
  LoadPowerUpsAsTheGame();
  EXPECT_EQ(TemporaryFiles(), std::set<std::string>{}) << "loading the file leaves no leftover beside it";
  // The kills must land inside the writes, not only between rounds, or this proves nothing.
  EXPECT_GT(insideRound, 0) << "no kill landed inside a round";
  EXPECT_GT(before.setting, 1) << "the children never got past their first round";
}

std::string CaseName(const testing::TestParamInfo<KillCase>& kill) { return kill.param.name; }

INSTANTIATE_TEST_SUITE_P(Kills, KillDuringSave, testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace plumora::test
