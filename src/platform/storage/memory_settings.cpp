/*
 * Keeps the settings in a map and the scores in one vector, with no file behind either. AddScore
 * holds the vector ordered by board and, within a board, from the highest score down; Scores
 * relies on that and returns a plain copy.
 */
#include "platform/storage/memory_settings.h"

#include <algorithm>

namespace plumora {

std::optional<StoredValue> MemorySettings::Read(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::optional<StoreFailure> MemorySettings::Write(std::string_view key, const StoredValue& value) {
  values_.insert_or_assign(std::string(key), value);
  return std::nullopt;
}

bool MemorySettings::Has(std::string_view key) { return values_.find(key) != values_.end(); }

std::optional<StoreFailure> MemorySettings::Delete(std::string_view key) {
  auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
  return std::nullopt;
}

std::vector<std::pair<std::string, StoredValue>> MemorySettings::ReadAll() { return {values_.begin(), values_.end()}; }

bool MemorySettings::Save() { return true; }

std::optional<StoreFailure> MemorySettings::AddScore(const StoredScore& score, std::size_t keep) {
  auto sameBoard = [&](const StoredScore& kept) { return kept.board == score.board; };
  // A score the board already holds skips only the insertion; the trim below still runs, so a
  // smaller limit takes effect.
  const bool known = std::any_of(scores_.begin(), scores_.end(),
                                 [&](const StoredScore& kept) { return sameBoard(kept) && kept.score == score.score; });
  if (!known) {
    // Before the first of its board that it beats, or after its board's last.
    auto at = std::find_if(scores_.begin(), scores_.end(), [&](const StoredScore& kept) {
      return kept.board > score.board || (sameBoard(kept) && kept.score < score.score);
    });
    scores_.insert(at, score);
  }
  std::size_t seen = 0;
  // Counts the board's scores from the best down: with 50 and 30 kept, adding 40 puts it before
  // 30, and a limit of 2 then drops 30.
  std::erase_if(scores_, [&](const StoredScore& kept) { return sameBoard(kept) && ++seen > keep; });
  return std::nullopt;
}

std::vector<StoredScore> MemorySettings::Scores() { return scores_; }

}  // namespace plumora
