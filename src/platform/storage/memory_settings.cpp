#include "platform/storage/memory_settings.h"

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

}  // namespace plumora
