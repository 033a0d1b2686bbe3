/*
 * Turns the JSON text of a level into a LevelLayout, or into one line that names the field and the
 * rule it breaks. LoadLevel fetches the text and ParseLevel parses it; Read then takes the fields
 * in a fixed order, since the pair, distance and score checks build on values read before them.
 * The small readers get a value together with its path in the JSON, and stop at the first broken
 * rule by throwing a Refusal, which ParseLevel turns into the returned message.
 */
#include "levels/level_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "platform/core/assets.h"

namespace plumora {

namespace {

using Json = nlohmann::json;

// The rules of a fair level, measured against the bird: it flies 2.5 units a second, sees
// 3.9 units ahead, and the view spans y in [-5, 5].
/// The first ring comes into view after at least a second of flight.
constexpr float kFirstRingX = 6;
/// Rings leave room above them for the approach and below them for the way out.
constexpr float kRingTop = 2.5f;
// With kRingTop this leaves a band 6 units high, enough for a pair: a lower ring at -3.5 allows
// its brother anywhere from 0 to 2.5.
constexpr float kRingBottom = -3.5f;
constexpr float kMinWidth = 0.15f;
constexpr float kMaxWidth = 0.3f;
constexpr float kMaxTilt = 30;
constexpr float kMinMoveSeconds = 0.5f;
constexpr float kMaxMoveSeconds = 10;
/// The two rings of a pair stand side by side (each checks for a miss at its own x) and so
/// far apart in height that a bird leaving one does not drop onto the other, which lingers
/// for a moment after the pass.
constexpr float kPairMaxDx = 0.5f;
constexpr float kPairMinDy = 3.5f;
/// Between two entries of the colour walk the bird has 1.4 s to reach the next ring, which
/// is painted only when it has passed the one before.
constexpr float kMinRingGap = 3.5f;
/// The missed-ring check runs 1 to 2 units after a ring, before the finish line.
constexpr float kFinishClearance = 3;
// Half a unit inside the view's edge at 5.
constexpr float kCoinReach = 4.5f;
constexpr int kMaxCoinsInLine = 50;
constexpr std::size_t kMaxNameLength = 24;
// The order must match the values of Colors, because Read casts a name's index in this list
// straight to that type.
constexpr const char* kColorNames[] = {"Pink", "LightBlue", "Purple", "Yellow"};

/// A refusal: the field and the rule it breaks.
struct Refusal {
  std::string field;
  std::string rule;
};

[[noreturn]] void Refuse(std::string field, std::string rule) { throw Refusal{std::move(field), std::move(rule)}; }

// %g drops trailing zeros, so a limit reads "0.15" in a message where std::to_string would write
// "0.150000".
std::string Num(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

// Refuses unknown keys, so a misspelt optional field is reported and not silently replaced by its
// default. It also proves that the value is an object, which the lookups after it rely on. An
// empty field name stands for the root.
void OnlyKeys(const Json& object, const std::string& field, std::initializer_list<std::string_view> keys) {
  if (!object.is_object()) Refuse(field.empty() ? "the file" : field, "must be a JSON object");
  for (const auto& [key, value] : object.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      Refuse(field.empty() ? key : field + "." + key, "is not a field of a level of format 1");
    }
  }
}

std::string Path(const std::string& parent, std::string_view key) {
  return parent.empty() ? std::string(key) : parent + "." + std::string(key);
}

const Json& Need(const Json& object, const std::string& parent, std::string_view key) {
  const auto found = object.find(key);
  if (found == object.end()) Refuse(Path(parent, key), "is missing");
  return *found;
}

float Number(const Json& value, const std::string& field) {
  if (!value.is_number()) Refuse(field, "must be a number");
  const double v = value.get<double>();
  // Tested as a double, before narrowing; 1000000 itself still passes.
  if (!std::isfinite(v) || std::fabs(v) > 1e6) Refuse(field, "must be a finite number");
  return static_cast<float>(v);
}

int Integer(const Json& value, const std::string& field) {
  // A number written with a decimal point is refused even when it is whole: 3 passes, 3.0 does
  // not.
  if (!value.is_number_integer()) Refuse(field, "must be a whole number");
  const auto v = value.get<long long>();
  if (v < -1000000 || v > 1000000) Refuse(field, "is out of range");
  return static_cast<int>(v);
}

std::string Text(const Json& value, const std::string& field) {
  if (!value.is_string()) Refuse(field, "must be a text");
  return value.get<std::string>();
}

Vec2 Point(const Json& value, const std::string& field) {
  if (!value.is_array() || value.size() != 2) Refuse(field, "must be a point [x, y]");
  return {Number(value[0], field + "[0]"), Number(value[1], field + "[1]")};
}

float NumberIn(const Json& object, const std::string& parent, std::string_view key, float fallback, float lo, float hi) {
  const auto found = object.find(key);
  // A missing key gives the fallback without a range check, so callers must pass a default that
  // fits.
  if (found == object.end()) return fallback;
  const float v = Number(*found, Path(parent, key));
  // Both limits are allowed. The comparison is made on floats on purpose: a written 0.15 becomes
  // the same float as kMinWidth, while as a double it would lie just below it and be refused.
  if (v < lo || v > hi) Refuse(Path(parent, key), "must be between " + Num(lo) + " and " + Num(hi));
  return v;
}

std::string Picture(const Json& value, const std::string& field) {
  std::string picture = Text(value, field);
  // The length test comes first because size() - 4 would wrap round on a shorter text; 5 also
  // demands at least one character before ".svg".
  if (picture.size() < 5 || picture.compare(picture.size() - 4, 4, ".svg") != 0 || picture.find("..") != std::string::npos ||
      picture.front() == '/') {
    Refuse(field, "must name an SVG picture of the game's art (art/....svg)");
  }
  return picture;
}

void RingHeight(Vec2 at, const std::string& field) {
  if (at.y > kRingTop || at.y < kRingBottom) {
    Refuse(field, "must be between y " + Num(kRingBottom) + " and " + Num(kRingTop) +
                      " (room above a ring to come down into it and below it to leave)");
  }
}

LevelRing ReadRing(const Json& entry, const std::string& field) {
  // Has to come before the contains and [] calls below, which expect an object.
  OnlyKeys(entry, field, {"id", "at", "width", "tilt", "moveTo", "moveSeconds", "brotherRing"});
  LevelRing ring;
  if (entry.contains("id")) ring.id = Text(entry["id"], field + ".id");
  ring.at = Point(Need(entry, field, "at"), field + ".at");
  RingHeight(ring.at, field + ".at");
  // The fallback is the value the new LevelRing already holds, so the defaults live in that type
  // alone.
  ring.width = NumberIn(entry, field, "width", ring.width, kMinWidth, kMaxWidth);
  ring.tilt = NumberIn(entry, field, "tilt", ring.tilt, -kMaxTilt, kMaxTilt);
  if (entry.contains("moveTo")) {
    ring.moveTo = Point(entry["moveTo"], field + ".moveTo");
    // Both ends of the move must keep to the height limits, not just the starting point.
    RingHeight(*ring.moveTo, field + ".moveTo");
  }
  ring.moveSeconds = NumberIn(entry, field, "moveSeconds", ring.moveSeconds, kMinMoveSeconds, kMaxMoveSeconds);
  // Asks the JSON and not ring.moveSeconds, which holds a default even when the level gives none.
  if (entry.contains("moveSeconds") && !ring.moveTo) Refuse(field + ".moveSeconds", "is for a moving ring, which needs moveTo");
  if (entry.contains("brotherRing")) ring.brotherRing = Text(entry["brotherRing"], field + ".brotherRing");
  return ring;
}

// A moving ring takes up the whole stretch between at and moveTo, so distances are measured from
// its nearest and farthest x.
float MinX(const LevelRing& r) { return r.moveTo ? std::min(r.at.x, r.moveTo->x) : r.at.x; }
float MaxX(const LevelRing& r) { return r.moveTo ? std::max(r.at.x, r.moveTo->x) : r.at.x; }

std::string RingField(std::size_t i) { return "rings[" + std::to_string(i) + "]"; }

// Pairs name each other and stand next to each other in the list; the walk takes one entry
// per pair or single ring.
void LinkPairs(LevelLayout& level) {
  const auto& rings = level.rings;
  for (std::size_t i = 0; i < rings.size(); ++i) {
    // Rings without an id may repeat freely; only named ones must be unique, since brotherRing
    // looks them up by name.
    if (rings[i].id.empty()) continue;
    for (std::size_t j = 0; j < i; ++j) {
      if (rings[j].id == rings[i].id) Refuse(RingField(i) + ".id", "\"" + rings[i].id + "\" names another ring already");
    }
  }
  for (std::size_t i = 0; i < rings.size();) {
    const LevelRing& ring = rings[i];
    // The walk holds the index of an entry's first ring. For a pair at 0 and 1 and a single ring
    // at 2 it becomes {0, 2}: three rings, two passes.
    level.walk.push_back(i);
    if (ring.brotherRing.empty()) {
      ++i;
      continue;
    }
    const std::string field = RingField(i) + ".brotherRing";
    if (ring.brotherRing == ring.id) Refuse(field, "a ring cannot be its own brother");
    // The bounds test must stand first, as a pair's first ring may be the last of the list.
    if (i + 1 >= rings.size() || rings[i + 1].id != ring.brotherRing) {
      Refuse(field, "\"" + ring.brotherRing + "\" must be the next ring of the list (a pair's rings stand together in flight order)");
    }
    const LevelRing& brother = rings[i + 1];
    // The test for an empty id catches a nameless ring: its brother's empty brotherRing would
    // otherwise count as naming it back.
    if (brother.brotherRing != ring.id || ring.id.empty()) {
      Refuse(RingField(i + 1) + ".brotherRing", "must name \"" + ring.id + "\" back (a pair's rings name each other)");
    }
    if (std::fabs(brother.at.x - ring.at.x) > kPairMaxDx) {
      Refuse(RingField(i + 1) + ".at", "a pair's rings stand within " + Num(kPairMaxDx) + " units of each other's x");
    }
    if (std::fabs(brother.at.y - ring.at.y) < kPairMinDy) {
      Refuse(RingField(i + 1) + ".at", "a pair's rings stand at least " + Num(kPairMinDy) + " units apart in height");
    }
    // Skips the brother, which was checked here already; taken as an entry of its own, it would
    // look for its partner in the ring after it.
    i += 2;
  }
}

// Checks the walk entry by entry, with a pair merged into one stretch from its lowest to its
// highest x. Needs LinkPairs to have run, which fills the walk and proves that a paired entry has
// a ring at i + 1.
void CheckFlightOrder(const LevelLayout& level) {
  float lastMax = 0;
  for (std::size_t w = 0; w < level.walk.size(); ++w) {
    const std::size_t i = level.walk[w];
    const bool paired = !level.rings[i].brotherRing.empty();
    float lo = MinX(level.rings[i]);
    float hi = MaxX(level.rings[i]);
    if (paired) {
      lo = std::min(lo, MinX(level.rings[i + 1]));
      hi = std::max(hi, MaxX(level.rings[i + 1]));
    }
    const std::string field = RingField(i) + ".at";
    if (w == 0 && lo < kFirstRingX) Refuse(field, "the first ring stands at x " + Num(kFirstRingX) + " or later");
    // Measured from the far end of one entry to the near end of the next: after an entry that ends
    // at x 10, the next may start at 13.5.
    if (w > 0 && lo - lastMax < kMinRingGap) {
      Refuse(field, "stands " + Num(kMinRingGap) + " units after the ring before it at least (rings are listed in flight order)");
    }
    if (hi + kFinishClearance > level.finishX) {
      Refuse(field, "stands behind the finish line (every ring ends " + Num(kFinishClearance) + " units before finishX)");
    }
    // Plain assignment is enough: each accepted entry starts beyond the one before, so its far end
    // is the largest x so far.
    lastMax = hi;
  }
}

LevelCoins ReadCoins(const Json& entry, const std::string& field, float finishX) {
  LevelCoins coins;
  // contains is false for a value that is not an object, so such an entry falls to the other
  // branch, where OnlyKeys refuses it.
  if (entry.contains("at")) {
    OnlyKeys(entry, field, {"at"});
    // A single coin is a line whose ends coincide; count keeps its default.
    coins.from = coins.to = Point(entry["at"], field + ".at");
  } else {
    OnlyKeys(entry, field, {"from", "to", "count"});
    coins.from = Point(Need(entry, field, "from"), field + ".from");
    coins.to = Point(Need(entry, field, "to"), field + ".to");
    coins.count = Integer(Need(entry, field, "count"), field + ".count");
    if (coins.count < 2 || coins.count > kMaxCoinsInLine) {
      Refuse(field + ".count", "a line holds 2 to " + std::to_string(kMaxCoinsInLine) + " coins");
    }
  }
  // Checking the two ends covers a straight line between them, because the allowed area is a
  // rectangle.
  for (const Vec2 p : {coins.from, coins.to}) {
    if (std::fabs(p.y) > kCoinReach || p.x < 0 || p.x > finishX) {
      Refuse(field, "coins lie in the view (|y| at most " + Num(kCoinReach) + ") between the start and the finish line");
    }
  }
  return coins;
}

LevelLayout Read(const Json& root, std::optional<int> fileId) {
  OnlyKeys(root, "", {"format", "id", "name", "startColor", "scoreToAchieve", "finishX", "rings", "coins", "background", "scenery"});
  if (Integer(Need(root, "", "format"), "format") != kLevelFormat) {
    Refuse("format", "this game reads levels of format " + std::to_string(kLevelFormat));
  }
  LevelLayout level;
  level.id = Integer(Need(root, "", "id"), "id");
  if (level.id < 0) Refuse("id", "must be 0 or more");
  // Checked only when the file's name yields an ID; a text under another name may hold any ID from
  // 0 up.
  if (fileId && *fileId != level.id) Refuse("id", "must be the ID in the file's name (" + std::to_string(*fileId) + ")");
  level.name = Text(Need(root, "", "name"), "name");
  if (level.name.empty() || level.name.size() > kMaxNameLength) {
    Refuse("name", "must be 1 to " + std::to_string(kMaxNameLength) + " characters");
  }
  const std::string color = Text(Need(root, "", "startColor"), "startColor");
  const auto* named = std::find(std::begin(kColorNames), std::end(kColorNames), color);
  if (named == std::end(kColorNames)) Refuse("startColor", "must be Pink, LightBlue, Purple or Yellow");
  level.startColor = static_cast<Colors>(named - std::begin(kColorNames));
  // Read ahead of the rings and coins, whose checks compare against it.
  level.finishX = Number(Need(root, "", "finishX"), "finishX");

  const Json& rings = Need(root, "", "rings");
  if (!rings.is_array() || rings.empty()) Refuse("rings", "must be a list of at least one ring");
  for (std::size_t i = 0; i < rings.size(); ++i) level.rings.push_back(ReadRing(rings[i], RingField(i)));
  // The order matters: CheckFlightOrder goes through the walk that LinkPairs builds, and the score
  // limit below uses its length.
  LinkPairs(level);
  CheckFlightOrder(level);

  level.scoreToAchieve = Integer(Need(root, "", "scoreToAchieve"), "scoreToAchieve");
  // Counts walk entries and not rings, since a pair is one pass.
  const int most = MaxLevelScore(static_cast<int>(level.walk.size()));
  if (level.scoreToAchieve < 1 || level.scoreToAchieve > most) {
    Refuse("scoreToAchieve", "must be between 1 and " + std::to_string(most) + ", the most that " +
                                 std::to_string(level.walk.size()) + " clean passes give");
  }

  if (root.contains("coins")) {
    const Json& coins = root["coins"];
    if (!coins.is_array()) Refuse("coins", "must be a list");
    for (std::size_t i = 0; i < coins.size(); ++i) {
      level.coins.push_back(ReadCoins(coins[i], "coins[" + std::to_string(i) + "]", level.finishX));
    }
  }
  if (root.contains("background")) {
    const Json& pieces = root["background"];
    if (!pieces.is_array() || pieces.size() != 2) Refuse("background", "must name the two pieces laid in turn");
    for (std::size_t i = 0; i < 2; ++i) level.background[i] = Picture(pieces[i], "background[" + std::to_string(i) + "]");
  }
  if (root.contains("scenery")) {
    const Json& scenery = root["scenery"];
    if (!scenery.is_array()) Refuse("scenery", "must be a list");
    for (std::size_t i = 0; i < scenery.size(); ++i) {
      const std::string field = "scenery[" + std::to_string(i) + "]";
      OnlyKeys(scenery[i], field, {"picture", "at", "size"});
      level.scenery.push_back({.picture = Picture(Need(scenery[i], field, "picture"), field + ".picture"),
                               .at = Point(Need(scenery[i], field, "at"), field + ".at"),
                               .size = NumberIn(scenery[i], field, "size", 1, 0.1f, 10)});
    }
  }
  return level;
}

// The ID in a name of the form [.../]level_<ID>.json.
std::optional<int> IdOfFile(std::string_view file) {
  const std::size_t slash = file.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
  constexpr std::string_view kPrefix = "level_";
  constexpr std::string_view kSuffix = ".json";
  // Using <= asks for at least one character between prefix and suffix, so "level_.json" has no
  // ID.
  if (name.size() <= kPrefix.size() + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
      name.substr(name.size() - kSuffix.size()) != kSuffix) {
    return std::nullopt;
  }
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The whole middle part must be used up, so "level_7b.json" gives no ID although from_chars
  // reads the 7. The sign test is needed because from_chars accepts a minus.
  if (error != std::errc{} || end != digits.data() + digits.size() || id < 0) return std::nullopt;
  return id;
}

}  // namespace

int MaxLevelScore(int rings) {
  const long long n = rings;
  // Equals 2 + 3 + ... + (n + 1): three passes give 2 + 3 + 4 = 9, and the formula 3 * 6 / 2 = 9.
  // The product is formed in long long, which holds it for every int; from 65535 passes on the
  // result exceeds an int and is capped.
  const long long most = n * (n + 3) / 2;
  return most > 0x7fffffff ? 0x7fffffff : static_cast<int>(most);
}

std::variant<LevelLayout, std::string> ParseLevel(std::string_view text, std::string_view file) {
  const std::string prefix = "level " + std::string(file) + ": ";
  // The false turns off exceptions for bad syntax, which then shows as a discarded value.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) return prefix + "the file: is not valid JSON";
  try {
    return Read(root, IdOfFile(file));
  } catch (const Refusal& refusal) {
    return prefix + refusal.field + ": " + refusal.rule;
  } catch (const Json::exception&) {
    return prefix + "the file: holds a value the level format cannot take";
  }
}

std::string LevelFilePath(int id) { return "levels/level_" + std::to_string(id) + ".json"; }

std::variant<LevelLayout, std::string> LoadLevel(int id) {
  const std::string path = LevelFilePath(id);
  const std::optional<std::string> text = Assets::Read(path);
  if (!text) return "level " + Assets::Where(path) + ": the file: cannot be read";
  // The same location serves the message and the ID check, as IdOfFile cuts off the directories in
  // front of the name.
  return ParseLevel(*text, Assets::Where(path));
}

// Runs the full load and drops the layout; an empty result means that the level can be read and
// keeps the rules.
std::optional<std::string> CheckLevel(int id) {
  auto level = LoadLevel(id);
  if (auto* problem = std::get_if<std::string>(&level)) return std::move(*problem);
  return std::nullopt;
}

std::string LevelSceneName(int id) { return std::to_string(id); }

std::optional<int> LevelOfScene(std::string_view scene) {
  // Accepts the form LevelSceneName writes, so "7" is a level and "07" is not, while a lone "0"
  // is. At most 6 characters keep the number within an int.
  if (scene.empty() || scene.size() > 6 || (scene.size() > 1 && scene.front() == '0')) return std::nullopt;
  int id = 0;
  const auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), id);
  if (error != std::errc{} || end != scene.data() + scene.size()) return std::nullopt;
  return id;
}

}  // namespace plumora
