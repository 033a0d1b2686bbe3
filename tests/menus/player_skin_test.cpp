// The selected skin on the birds outside the shop: the run's bird, and a bird picture of UI
// images as the menu shows it.
#include <gtest/gtest.h>

#include <string>

#include "common/persistent_managers.h"
#include "common/settings_keys.h"
#include "menus/player_skin_home.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/image.h"
#include "scenes/kit/bird_picture.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/widgets.h"
#include "support/fresh_progress.h"
#include "support/scene_harness.h"

namespace plumora::test {
namespace {

constexpr const char* kWing = "art/bird/wing.svg";

class SkinnedBirds : public ::testing::Test, public SceneHarness {
 protected:
  std::string SpriteOf(std::string_view object) {
    const Sprite* sprite = Object(object).GetComponent<SpriteRenderer>()->sprite;
    return sprite != nullptr ? sprite->Name() : "";
  }

  FreshProgress progress_;
};

// Skin 7 is the robot with wings of its own, skin 1 the ninja without; a number the
// catalogue lacks leaves the classic bird.
TEST_F(SkinnedBirds, TheRunsBirdWearsTheSelectedSkinAndTheDefaultWingsWhereItHasNone) {
  struct Case {
    int selected;
    const char* body;
    const char* wings;
  };
  for (const Case c : {Case{7, "art/skins/robot.svg", "art/skins/robot_wing.svg"},
                       Case{1, "art/skins/ninja.svg", kWing}, Case{99, "art/skins/classic.svg", kWing}}) {
    SCOPED_TRACE(c.selected);
    StoredSettings::Set(keys::selectedSkin, c.selected);
    Restart();
    Log::ClearCapture();
    LoadScene("Game");
    EXPECT_EQ(SpriteOf("Body"), c.body);
    EXPECT_EQ(SpriteOf("WingFront"), c.wings);
    EXPECT_EQ(SpriteOf("WingBack"), c.wings);
    EXPECT_EQ(Log::Count(LogLevel::Warning,
                         "skins: the selected skin 99 is not in the catalogue; the bird keeps its own look"),
              c.selected == 99 ? 1 : 0);
  }
}

// A bird picture whose wings show another picture than the default, so that "left as they
// are" can be told from "set to the default".
class BirdPicture : public SkinnedBirds {
 protected:
  PlayerSkinHome& Show(int selected, bool homepage) {
    StoredSettings::Set(keys::selectedSkin, selected);
    Restart();
    engine().RegisterScene("Picture", [this, homepage](Engine& e) {
      Engine::BuildScope build(e);
      EnsurePersistentManagers(e);
      const kit::BirdPicture bird = kit::AddBirdPicture(kit::BuildCanvas(e), {.name = "bird"});
      bird.backWing->SetSprite("art/skins/ghost_wing.svg");
      bird.frontWing->SetSprite("art/skins/ghost_wing.svg");
      dead_ = kit::AddImage(bird.body->transform(), "dead", kit::At(kit::kCentre, {}, {10, 10}), "art/skins/classic_dead.svg");
      skin_ = bird.body->transform().Parent()->gameObject().GetComponent<PlayerSkinHome>();
      skin_->homepage = homepage;
      skin_->completeDeadBody = dead_;
    });
    Log::ClearCapture();
    LoadScene("Picture");
    return *skin_;
  }
  std::string SpriteOf(std::string_view object) { return Object(object).GetComponent<Image>()->GetSprite()->Name(); }

  Image* dead_ = nullptr;
  PlayerSkinHome* skin_ = nullptr;
};

TEST_F(BirdPicture, TheMenusBirdWearsTheSkinAndKeepsItsWingsWhereTheSkinHasNone) {
  Show(7, true);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Selected Skin: 7"));
  EXPECT_EQ(SpriteOf("completeBody"), "art/skins/robot.svg");
  EXPECT_EQ(SpriteOf("leftWing"), "art/skins/robot_wing.svg");
  EXPECT_EQ(SpriteOf("rightWing"), "art/skins/robot_wing.svg");

  Show(1, true);
  EXPECT_EQ(SpriteOf("completeBody"), "art/skins/ninja.svg");
  EXPECT_EQ(SpriteOf("leftWing"), "art/skins/ghost_wing.svg");
  EXPECT_EQ(SpriteOf("rightWing"), "art/skins/ghost_wing.svg");
}

TEST_F(BirdPicture, TheDeadBirdsPictureShowsOnlyTheSkinsDeadBird) {
  Show(2, false);
  EXPECT_EQ(SpriteOf("dead"), "art/skins/cat_dead.svg");
  EXPECT_EQ(SpriteOf("completeBody"), "art/skins/classic.svg");
  EXPECT_EQ(SpriteOf("rightWing"), "art/skins/ghost_wing.svg");
}

}  // namespace
}  // namespace plumora::test
