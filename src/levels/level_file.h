#pragma once
// A level as data: one JSON file per level, assets/levels/level_<ID>.json, in the format
// described in assets/levels/README.md. The reader is strict: a file that does not read, or
// breaks a rule of a fair level, is refused with one line that names the file, the field
// and the rule. The game and the checker (plumora-level) read levels through it alone.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/colors.h"
#include "platform/core/math.h"

namespace plumora {

/// The version of the level format this game reads.
inline constexpr int kLevelFormat = 1;

/// One ring, in the level's flight order.
struct LevelRing {
  /// Its name, by which its brother names it; may be empty for a ring without a pair.
  std::string id;
  /// Where it stands (a moving ring: one end of its path).
  Vec2 at{};
  /// Its width as the ring's scale x: 0.22 is the run's first ring, smaller is harder.
  float width = 0.22f;
  /// Degrees about the screen axis, counter-clockwise.
  float tilt = 0;
  /// A moving ring glides between `at` and this point, one leg every `moveSeconds`.
  std::optional<Vec2> moveTo;
  float moveSeconds = 2;
  /// The other ring of its pair, by id; empty for a single ring.
  std::string brotherRing;
};

/// A coin, or a straight line of `count` coins from `from` to `to`.
struct LevelCoins {
  Vec2 from{};
  Vec2 to{};
  int count = 1;
};

/// A picture of the sky that scrolls by with the level (a planet, a nebula).
struct LevelScenery {
  std::string picture;
  Vec2 at{};
  /// World units across (its height keeps the picture's proportions).
  float size = 1;
};

/// Everything a level scene is built from.
struct LevelLayout {
  int id = 0;
  /// A short title, shown on the level's HUD.
  std::string name;
  Colors startColor = Colors::Pink;
  int scoreToAchieve = 1;
  /// The finish line's x.
  float finishX = 0;
  std::vector<LevelRing> rings;
  std::vector<LevelCoins> coins;
  /// The two background pieces laid alternately ahead of the bird, by picture.
  std::array<std::string, 2> background{"art/scenery/stars_layer.svg", "art/scenery/stars_layer.svg"};
  std::vector<LevelScenery> scenery;
  /// Indexes into `rings` of the colour walk's entries: each single ring and the first ring
  /// of each pair, in flight order.
  std::vector<std::size_t> walk;
};

/// The highest score `rings` walk entries can give: every pass clean, the multiplier one up
/// each time (2 + 3 + ... + (rings + 1)).
int MaxLevelScore(int rings);

/// The level in `text`, read as the file `file` (for the messages; its level ID is taken
/// from the name when it has the form level_<ID>.json), or the one line that refuses it.
std::variant<LevelLayout, std::string> ParseLevel(std::string_view text, std::string_view file);
/// The asset path of level `id`: "levels/level_<id>.json".
std::string LevelFilePath(int id);
/// Level `id` read from its asset file, or the one line that refuses it.
std::variant<LevelLayout, std::string> LoadLevel(int id);
/// The line that refuses level `id`'s file; none when the game would play it.
std::optional<std::string> CheckLevel(int id);
/// The scene of level `id`: its ID in decimal.
std::string LevelSceneName(int id);
/// The level a scene name stands for ("0", "1", ...); none for every other scene.
std::optional<int> LevelOfScene(std::string_view scene);

}  // namespace plumora
