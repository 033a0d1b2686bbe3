#include <gtest/gtest.h>

#include <vector>

#include "platform/storage/stored_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "progress/main_game_manager.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "support/run_scene.h"

namespace plumora::test {
namespace {

using Scoring = RunScene;

float BadgeX(GameManager& manager) {
  return manager.circleMultiplierUI->GetComponent<RectTransform>()->anchoredPosition.x;
}

Color FlameColor(GameManager& manager) { return manager.fireCombo->GetComponent<Image>()->GetColor(); }

TEST_F(Scoring, ThreeCleanPassesScoreTwoThreeFourAndShowX4) {
  GameManager& gm = manager();
  EXPECT_FALSE(gm.circleMultiplierUI->ActiveSelf());
  EXPECT_FALSE(gm.fireCombo->ActiveSelf());
  const std::vector<int> scores = {2, 5, 9};
  for (int expected : scores) {
    gm.ComboPoint();
    gm.UpdateScore();
    EXPECT_EQ(gm.score, expected);
  }
  EXPECT_EQ(TextOf("Points"), "X4");
  EXPECT_EQ(TextOf("scoreText_UI"), "9");
  EXPECT_TRUE(gm.fireCombo->ActiveSelf());
  // Only the third combo (points 4) plays the long-combo sound; the second and third fire.
  EXPECT_EQ(Played("birdOnFireFinalComboScore_Sfx"), 1);
  EXPECT_EQ(Played("birdOnFireComboScore_Sfx"), 2);
  EXPECT_EQ(Played("comboPoint"), 3);
  EXPECT_EQ(Played("normalPoint"), 3);
  EXPECT_EQ(bird().activatedParticle, 2);

  // A plain obstacle adds the multiplier without raising it; a rim touch resets it.
  gm.UpdateScore();
  EXPECT_EQ(gm.score, 13);
  gm.ResetCombo();
  gm.UpdateScore();
  EXPECT_EQ(gm.score, 14);
  EXPECT_FALSE(gm.circleMultiplierUI->ActiveSelf());
  EXPECT_FALSE(gm.fireCombo->ActiveSelf());
  EXPECT_EQ(bird().activatedParticle, 0);
}

TEST_F(Scoring, TheFirstComboAfterAResetIsSmokeTheNextFire) {
  GameManager& gm = manager();
  const Color black{0, 0, 0, 1};
  const Color fire{1, 201.0f / 255.0f, 0, 1};
  for (int round = 0; round < 2; ++round) {
    gm.ComboPoint();
    EXPECT_EQ(FlameColor(gm), black);
    gm.ComboPoint();
    EXPECT_EQ(FlameColor(gm), fire);
    gm.ResetCombo();
  }
}

TEST_F(Scoring, TheBadgeMovesTenPointsPerNewScoreDigit) {
  GameManager& gm = manager();
  const float start = BadgeX(gm);
  struct Step {
    int setScore;
    int points;
    float shift;
  };
  // 8 -> 9 keeps one digit; 9 -> 10 gains one; 99 -> 101 another; 999 -> 1001 another.
  for (const Step& s : {Step{8, 1, 0}, Step{9, 1, 30}, Step{99, 2, 60}, Step{999, 2, 90}}) {
    gm.SetScore(s.setScore);
    gm.points = s.points;
    gm.UpdateScore();
    EXPECT_EQ(BadgeX(gm), start + s.shift) << s.setScore;
  }
}

TEST_F(Scoring, SpeedRisesPastEachMilestoneBelow180) {
  GameManager& gm = manager();
  struct Step {
    int setScore;  // before the scored obstacle (points 1)
    float speed;   // the bird's speed after it
  };
  const std::vector<Step> steps = {
      {29, 2.3f},   // 30 is not past 30
      {30, 2.4f},   // 31
      {40, 2.4f},   // 41: next milestone is 60
      {120, 2.5f},  // 121: a jump takes one milestone per scored obstacle...
      {121, 2.6f},  // 122: ...and the skipped ones at the next ones
      {178, 2.7f},  // 179
      {179, 2.7f},  // 180 is too late
      {200, 2.7f},
  };
  for (const Step& s : steps) {
    gm.SetScore(s.setScore);
    gm.UpdateScore();
    EXPECT_NEAR(bird().GetMovementSpeed(), s.speed, 1e-5f) << s.setScore;
  }
}

TEST_F(Scoring, NothingScoresOnceTheRunIsOver) {
  GameManager& gm = manager();
  gm.SetGameOver(true);
  gm.ComboPoint();
  gm.UpdateScore();
  EXPECT_EQ(gm.score, 0);
  EXPECT_EQ(gm.points, 1);
  gm.GotCoin();  // coins still count
  EXPECT_EQ(gm.newCollectedCoins, 1);
}

TEST_F(Scoring, CoinsAreStoredAtOnceAndShownGrouped) {
  StoredSettings::SetInt("currency", 12340);
  Load();
  Seconds(0.5);  // the coin sequence counts from the game's start: begin clear of it
  EXPECT_EQ(TextOf("currencyInGameText"), "12'340");
  manager().GotCoin(5);
  EXPECT_EQ(manager().newCollectedCoins, 5);
  EXPECT_EQ(StoredSettings::GetInt("currency", 0), 12345);
  EXPECT_EQ(TextOf("currencyInGameText"), "12'345");
  manager().GotCoin();
  EXPECT_EQ(StoredSettings::GetInt("currency", 0), 12346);
  EXPECT_EQ(Played("coin_audio_0"), 1);
  EXPECT_EQ(Played("coin_audio_1"), 1);
}

}  // namespace
}  // namespace plumora::test
