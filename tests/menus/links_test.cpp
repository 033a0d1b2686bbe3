// The links out of the game: the review question, the feedback mail, the social profile,
// sharing, and where their addresses come from.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/settings_keys.h"
#include "menus/menu_scene.h"
#include "menus/outside_links.h"
#include "menus/share.h"
#include "menus/ui_manager.h"
#include "platform/log/log.h"
#include "platform/net/url_opener.h"
#include "platform/storage/stored_settings.h"

namespace plumora::test {
namespace {

// What a mail program makes of an escaped link part.
std::string Unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound makes sure two characters follow the percent sign: "%0d" at the very end is still
    // decoded, while a cut-off "%0" is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      // Skips the two hex digits; the loop's own step passes the percent sign.
      i += 2;
    } else {
      // A plus is copied as a plus and not turned into a space, which is why the mail link has to
      // carry its spaces as %20.
      out += text[i];
    }
  }
  return out;
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps line endings as they were written. A file that cannot be opened gives an
  // empty string, so the comparison in the test fails without an exception.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MyEscapeURL, EscapesWhatALinkCannotCarryAndKeepsSpacesAsSpaces) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // The expected hex digits are lower case, and text beyond ASCII is escaped byte by byte: the two
  // UTF-8 bytes of the accented e become %c3%a9. Brackets and ~ _ - . * pass through unchanged.
  for (const Case& c : {Case{"Plumora - Feedback", "Plumora%20-%20Feedback"}, Case{"\r\n", "%0d%0a"},
                        Case{"1 + 1", "1%20%2b%201"}, Case{"(shop, play mode, ...)?", "(shop%2c%20play%20mode%2c%20...)%3f"},
                        Case{"a@b&c=d/e", "a%40b%26c%3dd%2fe"}, Case{"caf\xC3\xA9", "caf%c3%a9"}, Case{"~_-.*", "~_-.*"}}) {
    EXPECT_EQ(UIManager::MyEscapeURL(c.text), c.escaped) << c.text;
  }
}

class Links : public MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    // The opener's record is emptied after the menu has loaded, so each test counts just the links
    // it opens itself.
    UrlOpener::Clear();
  }
};

TEST_F(Links, TheFeedbackMailReachesTheMailAppWithItsSubjectAndBodyIntact) {
  Press("SelectSettings");
  Press("OnEnableContactClicked");
  // Taken after the two presses that lead to the contact panel, whose own clicks would otherwise
  // count against the silent mail button.
  const int clicks = Played("ui_sound");
  Press("SendEmail");
  EXPECT_EQ(Played("ui_sound"), clicks) << "the mail opens without a click";
  ASSERT_EQ(UrlOpener::Opened().size(), 1u);
  const std::string link = UrlOpener::Opened()[0];
  const std::string start = "mailto:support@tessaroo.games?subject=Plumora%20-%20Feedback&body=";
  // rfind with position 0 asks whether the link begins with `start`. It is an ASSERT because the
  // substr below throws when the link is shorter than that.
  ASSERT_EQ(link.rfind(start, 0), 0u) << link;
  EXPECT_EQ(link.find('+'), std::string::npos) << "spaces stay spaces";
  const std::string body = Unescaped(link.substr(start.size()));
  EXPECT_EQ(body.rfind("/ Replace inner text / \r\n\r\n In case of bugs please report them", 0), 0u) << body;
  EXPECT_NE(body.find("section.\r\n\n 1) Where did it happen (shop, play mode, settings, ...)?\r\n"), std::string::npos) << body;
  EXPECT_NE(body.find("We wish you a great day,\r\n Tessaroo Games\r\n\n/ Replace inner text /"), std::string::npos);

  Press("OnInstagramClicked");
  // The profile button does click, so the count goes up by exactly one over both presses.
  EXPECT_EQ(Played("ui_sound"), clicks + 1);
  EXPECT_EQ(UrlOpener::Opened().back(), "instagram://user?username=tessaroo_games");
}

TEST_F(Links, TheReviewQuestionComesEveryFifthLoadUntilAnswered) {
  StoredSettings::Set(keys::reviewed, 0);
  // SetUp has already loaded the menu once with the question marked as answered, so both values
  // are put back before the fifteen loads are counted.
  StoredSettings::Set(keys::appAccesses, 0);  // a fresh install
  std::string seen;
  for (int load = 1; load <= 15; ++load) {
    Load();
    seen += Shown("reviewReminder_Panel") ? "Q" : ".";
    // Putting the question off leaves it unanswered, so it returns at load 10. "No" there stores
    // the answer, and load 15 stays quiet although it is a multiple of five. The load counter
    // itself runs on to 15.
    if (load == 5) Press("RemindLaterButtonPressed");
    if (load == 10) Press("NoButtonPressed");
  }
  EXPECT_EQ(seen, "....Q....Q.....");
  EXPECT_EQ(StoredSettings::Get(keys::appAccesses), 15);
  EXPECT_EQ(StoredSettings::Get(keys::reviewed), 1);
  EXPECT_TRUE(UrlOpener::Opened().empty());
}

TEST_F(Links, AReviewOpensTheStorePageAndIsNeverAskedForAgain) {
  StoredSettings::Set(keys::reviewed, 0);
  // The load adds one, so 4 becomes 5 and the question is due at once.
  StoredSettings::Set(keys::appAccesses, 4);
  Load();
  ASSERT_TRUE(Shown("reviewReminder_Panel"));
  Key(plumora::Key::Return);  // the question's confirm is the review
  EXPECT_FALSE(Shown("reviewReminder_Panel"));
  EXPECT_EQ(StoredSettings::Get(keys::reviewed), 1);
  EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{"market://details?id=com.tessaroo.plumora"});
  // The next load is the tenth, when the question would be due again; the stored answer is what
  // holds it back.
  StoredSettings::Set(keys::appAccesses, 9);
  Load();
  EXPECT_FALSE(Shown("reviewReminder_Panel"));
}

TEST_F(Links, SharingKeepsThePictureAndTheTextAndSaysWhere) {
  Press("ShareScreenShotButtonPressed");
  // The picture and its text must be on disk after these frames, which come on top of the two that
  // Press plays.
  Frames(2);
  const std::filesystem::path picture = DataDir() / "share" / "plumora-1.png";
  EXPECT_TRUE(std::filesystem::exists(picture));
  // The size limit catches a file that was created but holds no real picture.
  EXPECT_GT(std::filesystem::file_size(picture), 1000u);
  EXPECT_EQ(ReadFile(DataDir() / "share" / "plumora-1.txt"),
            "Hey check my highscore on Plumora. \n\n Android: "
            "https://play.google.com/store/apps/details?id=com.tessaroo.plumora\n iOS: https://apps.apple.com/app/plumora");
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Finished sharing"));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Share Result = Completed"));
  ASSERT_TRUE(Shown("sharePanel"));
  EXPECT_NE(TextOf("shareWhere").find(picture.string()), std::string::npos) << TextOf("shareWhere");
  Press("HideSharePanel");
  EXPECT_FALSE(Shown("sharePanel"));

  Press("ShareScreenShotButtonPressed");
  Frames(2);
  // The number in the file name goes up with each share, so the first picture is not overwritten.
  EXPECT_TRUE(std::filesystem::exists(DataDir() / "share" / "plumora-2.png")) << "a second share keeps the first";
}

TEST_F(Links, ASheetClosedWithoutSharingStillSaysSo) {
  Share& share = *Share::Instance();
  // The result is handed in directly, without the share button, to reach the cancelled case. Both
  // log lines are still expected, with the result's name in the second.
  share.FinishedSharing(ShareResult::Cancelled);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Finished sharing"));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Share Result = Cancelled"));
}

// ---- where the links come from ----------------------------------------------------------------

class LinkSettings : public ::testing::Test {
 protected:
  // The environment belongs to the whole test process. Left set, these variables would override
  // the links in tests that run later.
  void TearDown() override {
    unsetenv("PLUMORA_SUPPORT_MAIL");
    unsetenv("PLUMORA_ANDROID_LINK");
  }
  // The stream is a temporary, closed at the end of the statement, so the text is complete on disk
  // before LoadOutsideLinks reads it. A second call replaces the file.
  void WriteFile(const std::string& json) { std::ofstream(dir / kOutsideLinksFile) << json; }

  TempDir dir;
};

TEST_F(LinkSettings, TheDataDirectorysFileOverridesTheBuiltInLinksAndTheEnvironmentBoth) {
  EXPECT_EQ(LoadOutsideLinks(dir.Path()).links.supportMail, OutsideLinks{}.supportMail);
  EXPECT_FALSE(LoadOutsideLinks(dir.Path()).error) << "no file is no error";

  WriteFile(R"({"supportMail": "help@example.org", "iosStorePage": "https://example.org/ios"})");
  OutsideLinksLoad load = LoadOutsideLinks(dir.Path());
  EXPECT_FALSE(load.error);
  EXPECT_EQ(load.links.supportMail, "help@example.org");
  EXPECT_EQ(load.links.iosStorePage, "https://example.org/ios");
  // A key the file leaves out keeps its built-in value.
  EXPECT_EQ(load.links.androidLink, OutsideLinks{}.androidLink);

  setenv("PLUMORA_SUPPORT_MAIL", "team@example.net", 1);
  EXPECT_EQ(LoadOutsideLinks(dir.Path()).links.supportMail, "team@example.net");
}

TEST_F(LinkSettings, AValueThatCouldOpenAnythingElseIsRefused) {
  struct Case {
    const char* file;
    const char* why;
  };
  // The cases cover a wrong scheme, a space inside an address, a mail address with extra header
  // fields, a number in place of text, an unknown key, an array at the top and JSON that breaks
  // off. Each has its own message, so a refusal for the wrong reason fails too.
  for (const Case& c : {Case{R"({"androidLink": "file:///etc/passwd"})", "\"androidLink\" is not a store"},
                        Case{R"({"socialProfile": "https://x.org/a b"})", "\"socialProfile\" is not a store"},
                        Case{R"({"supportMail": "me@x.org?cc=them@y.org"})", "\"supportMail\" is not a plain mail"},
                        Case{R"({"supportMail": 7})", "\"supportMail\" must be a text"},
                        Case{R"({"homePage": "https://x.org"})", "unknown key \"homePage\""},
                        Case{"[1, 2]", "must hold a JSON object"}, Case{"{", "is not valid JSON"}}) {
    WriteFile(c.file);
    const OutsideLinksLoad load = LoadOutsideLinks(dir.Path());
    ASSERT_TRUE(load.error) << c.file;
    EXPECT_NE(load.error->find(c.why), std::string::npos) << *load.error;
    EXPECT_EQ(load.links.supportMail, OutsideLinks{}.supportMail) << "a damaged file is not used at all";
    EXPECT_EQ(load.links.androidLink, OutsideLinks{}.androidLink);
  }
  // The last case left a broken file behind. It has to go, or its error would hide whether the
  // environment value is refused by itself.
  std::filesystem::remove(dir / kOutsideLinksFile);
  setenv("PLUMORA_ANDROID_LINK", "javascript:alert(1)", 1);
  const OutsideLinksLoad load = LoadOutsideLinks(dir.Path());
  // A refused environment value falls back to the built-in link, and the load still reports the
  // error.
  EXPECT_EQ(load.links.androidLink, OutsideLinks{}.androidLink);
  ASSERT_TRUE(load.error);
  EXPECT_NE(load.error->find("PLUMORA_ANDROID_LINK is refused"), std::string::npos) << *load.error;
}

}  // namespace
}  // namespace plumora::test
