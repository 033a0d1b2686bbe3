#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/storage/settings_backend.h"

namespace plumora {

/// Stored settings that last as long as the process: the backend of unit tests, and where the
/// settings go on when their file cannot be used.
class MemorySettings final : public SettingsBackend {
 public:
  std::optional<StoredValue> Read(std::string_view key) override;
  /// Never fails.
  std::optional<StoreFailure> Write(std::string_view key, const StoredValue& value) override;
  bool Has(std::string_view key) override;
  /// Never fails.
  std::optional<StoreFailure> Delete(std::string_view key) override;
  std::vector<std::pair<std::string, StoredValue>> ReadAll() override;
  /// Nothing to flush; always true.
  bool Save() override;
  /// Never fails.
  std::optional<StoreFailure> AddScore(const StoredScore& score, std::size_t keep) override;
  std::vector<StoredScore> Scores() override;

 private:
  std::map<std::string, StoredValue, std::less<>> values_;
  /// In the order Scores gives them.
  std::vector<StoredScore> scores_;
};

}  // namespace plumora
