/*
 * Loads a file into memory under a size limit and finds out which kind of save it is by trying
 * each kind's schema on the bytes. A kind whose schema reads is then put to the loader's own
 * rules, so a result can hold both a graph and a refusal. When no schema fits, a search for root
 * class names picks the error to report.
 */
#include "save_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "progress/power_up_file.h"
#include "services/achievement_file.h"

namespace plumora {
namespace {

// The very rules the game loads the table by.
std::optional<std::string> PowerUpsRefusal(std::span<const std::uint8_t> bytes) {
  PowerUpFileRead read = ReadPowerUpFile(bytes);
  if (read.status == PowerUpFileStatus::Table) return std::nullopt;
  return read.error;
}

std::optional<std::string> AchievementsRefusal(std::span<const std::uint8_t> bytes) {
  AchievementFileRead read = ReadAchievementFile(bytes);
  if (read.data) return std::nullopt;
  return read.error;
}

const SaveFileKind kKinds[] = {
    {"powerups", "power-up table", "PowerUpData", &PowerUpFileSchema, &PowerUpsRefusal},
    {"achievements", "achievement list", "AchievementsData", &AchievementFileSchema, &AchievementsRefusal},
};

// Searches the raw bytes, so it also works on a file too damaged to decode.
bool Mentions(std::span<const std::uint8_t> bytes, std::string_view name) {
  return std::search(bytes.begin(), bytes.end(), name.begin(), name.end()) != bytes.end();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> LoadFileBytes(const std::filesystem::path& path, std::string& error) {
  std::error_code code;
  std::uintmax_t size = std::filesystem::file_size(path, code);
  if (code) {
    error = "cannot read " + path.string() + ": " + code.message();
    return std::nullopt;
  }
  if (size > kMaxSaveFileBytes) {
    error = path.string() + " is " + std::to_string(size) + " bytes, more than any save file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A failed open sets failbit without eofbit, so it is reported here instead of passing for an
  // empty file.
  if (!in.good() && !in.eof()) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  return bytes;
}

SaveFileRead ReadSaveFile(std::span<const std::uint8_t> bytes) {
  SaveFileRead best;
  for (const SaveFileKind& kind : kKinds) {
    NrbfReadResult result = ReadNrbf(bytes, kind.schema());
    if (result.graph) {
      std::optional<std::string> refused = kind.refusal(bytes);
      return {&kind, std::move(result), refused.value_or("")};
    }
    // The first failure is kept until a later kind has the better claim: bytes that name only
    // "AchievementsData" replace the power-up error with the achievement one.
    if (!best.kind || (!Mentions(bytes, best.kind->rootClass) && Mentions(bytes, kind.rootClass))) {
      best = {&kind, std::move(result), {}};
    }
  }
  return best;
}

}  // namespace plumora
