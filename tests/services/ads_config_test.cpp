// The game's identifiers with the ad service: ads.json in the data directory over the
// development ones built in, and the one the ad manager starts the service with.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>

#include "platform/log/log.h"
#include "platform/storage/data_directory.h"
#include "services/ad_scene.h"
#include "services/ads_config.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

// A file is taken whole or not at all: in the sixth case the valid Android ID 4711 is dropped too,
// because the iOS ID beside it is a number. A key that is merely absent keeps its built-in value.
TEST(AdsConfig, TheFileOverridesWhatItNamesAndADamagedOneIsNotUsed) {
  // The table below points into these strings, so `built` must stay alive and unchanged while the
  // cases run.
  const AdsConfig built = DefaultAdsConfig();
  EXPECT_FALSE(built.androidGameId.empty());
  EXPECT_FALSE(built.iosGameId.empty());
  const struct {
    const char* text;  // nullptr: no file
    const char* android;
    const char* ios;
    const char* says;  // nullptr: no error
  } cases[] = {
      {nullptr, built.androidGameId.c_str(), built.iosGameId.c_str(), nullptr},
      {R"({"androidGameId": "4711"})", "4711", built.iosGameId.c_str(), nullptr},
      {R"({"androidGameId": "4711", "iosGameId": "4712"})", "4711", "4712", nullptr},
      {R"({"androidGameId": "4711", )", built.androidGameId.c_str(), built.iosGameId.c_str(), "is not valid JSON"},
      {R"(["4711"])", built.androidGameId.c_str(), built.iosGameId.c_str(), "must hold a JSON object"},
      {R"({"androidGameId": "4711", "iosGameId": 4712})", built.androidGameId.c_str(), built.iosGameId.c_str(),
       "\"iosGameId\" must be a text that is not empty"},
      {R"({"androidGameId": ""})", built.androidGameId.c_str(), built.iosGameId.c_str(),
       "\"androidGameId\" must be a text that is not empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "no file");
    TempDir dir;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the load reads it.
    if (c.text != nullptr) std::ofstream(dir / kAdsConfigFile) << c.text;
    const AdsConfigLoad load = LoadAdsConfig(dir.Path());
    EXPECT_EQ(load.config.androidGameId, c.android);
    EXPECT_EQ(load.config.iosGameId, c.ios);
    // Fatal on a mismatch, because the checks below dereference the error.
    ASSERT_EQ(load.error.has_value(), c.says != nullptr);
    if (c.says != nullptr) {
      EXPECT_NE(load.error->find(c.says), std::string::npos) << *load.error;
      EXPECT_NE(load.error->find(kAdsConfigFile), std::string::npos) << *load.error;
    }
  }
}

TEST(AdsConfig, TheEnvironmentOverridesTheFileAndAnEmptyVariableIsRefused) {
  TempDir dir;
  std::ofstream(dir / kAdsConfigFile) << R"({"androidGameId": "4711", "iosGameId": "4712"})";
  ::setenv("PLUMORA_ANDROID_GAME_ID", "from-env", 1);
  ::setenv("PLUMORA_IOS_GAME_ID", "", 1);
  // The variables are removed right after the load, before any check can end the test, so later
  // tests don't inherit them.
  const AdsConfigLoad load = LoadAdsConfig(dir.Path());
  ::unsetenv("PLUMORA_ANDROID_GAME_ID");
  ::unsetenv("PLUMORA_IOS_GAME_ID");
  EXPECT_EQ(load.config.androidGameId, "from-env");
  // Unlike a damaged file, an empty variable is refused alone: the file's 4712 stays and the other
  // variable still counts.
  EXPECT_EQ(load.config.iosGameId, "4712");
  ASSERT_TRUE(load.error);
  EXPECT_NE(load.error->find("\"PLUMORA_IOS_GAME_ID\" must be a text that is not empty"), std::string::npos) << *load.error;
}

class AdsConfigInGame : public AdScene {};

TEST_F(AdsConfigInGame, TheAdManagerStartsTheServiceWithTheAndroidGameId) {
  // Written before Open, because the ad manager starts the service as the scene comes up.
  std::ofstream(DataDirectory::Path() / kAdsConfigFile) << R"({"androidGameId": "4711", "iosGameId": "4712"})";
  Open("LevelSelector");
  EXPECT_TRUE(ads().IsInitialized());
  // Open clears the captured log before loading the scene, so the count covers this start alone;
  // 4711 rather than 4712 shows which ID was chosen.
  EXPECT_EQ(Log::Count(LogLevel::Info, "ads: the local ad service runs for game 4711"), 1);
  EXPECT_EQ(Log::Count(LogLevel::Info, "ADS RUNNING!"), 1);
}

}  // namespace
}  // namespace plumora::test
