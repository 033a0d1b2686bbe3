#pragma once
// The "SkinShop" scene in-process on the game's modules, with its settings in memory and a
// catalogue of the test's choosing.
#include <gtest/gtest.h>

#include <vector>

#include "progress/catalogue.h"
#include "support/fresh_progress.h"
#include "support/scene_harness.h"

namespace plumora {

class GameObject;
class SkinShop;
class Text;

namespace test {

class ShopScene : public ::testing::Test, public SceneHarness {
 protected:
  /// Opens the shop on the game's own catalogue, or on `skins` with the levels of the game.
  void Open();
  void Open(std::vector<Skin> skins);

  SkinShop& shop();
  /// The button made for skin `id` (named by its ID under the list).
  GameObject& SkinButton(int id);
  /// The price or "CHOOSE" label of skin `id`.
  Text& Label(int id);
  /// Whether skin `id`'s selection mark shows.
  bool Marked(int id);

 private:
  FreshProgress progress_;
};

/// `count` skins of the game's art, costing 100 x (i + 1); those in `unlocked` come unlocked.
std::vector<Skin> Skins(int count, std::vector<int> unlocked = {0});

}  // namespace test
}  // namespace plumora
