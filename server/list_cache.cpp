#include "list_cache.h"

namespace plumora::board_server {

ListCache::ListCache(BoardStore& store) : store_(store) {}

std::shared_ptr<const std::string> ListCache::Top() { return Get(top_, scoreboard::kTopEntries); }

std::shared_ptr<const std::string> ListCache::All() { return Get(all_, 0); }

void ListCache::SetHearing(bool hearing) {
  hearing_ = hearing;
  Changed();
}

std::shared_ptr<const std::string> ListCache::Get(Answer& answer, std::size_t limit) {
  std::lock_guard lock(answer.mutex);
  // Read before the store, so a change that lands during the rebuild forces another one.
  const std::uint64_t changes = changes_.load();
  if (answer.valid && answer.builtAt == changes && hearing_) return answer.text;
  answer.text = std::make_shared<const std::string>(scoreboard::BuildList(store_.Ranked(limit)));
  answer.builtAt = changes;
  answer.valid = true;
  return answer.text;
}

}  // namespace plumora::board_server
