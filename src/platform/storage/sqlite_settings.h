#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/settings_backend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plumora {

/// Stored settings in the SQLite file "settings.db": one table, one row per key, WAL journal.
/// Each write is its own transaction, so it survives a killed process once it returns; `Save`
/// checkpoints the journal into the file with a sync, so it also survives a power loss.
class SqliteSettings final : public SettingsBackend {
 public:
  /// What `Open` gives back: the store, or the reason there is none.
  struct Opened {
    std::unique_ptr<SqliteSettings> settings;
    std::string error;
  };

  /// Opens or creates "settings.db" in `directory`. A damaged file is moved aside (never
  /// deleted) with one error line, and a fresh file takes its place.
  static Opened Open(const std::filesystem::path& directory);

  ~SqliteSettings() override;
  SqliteSettings(const SqliteSettings&) = delete;
  SqliteSettings& operator=(const SqliteSettings&) = delete;

  std::optional<StoredValue> Read(std::string_view key) override;
  void Write(std::string_view key, const StoredValue& value) override;
  bool Has(std::string_view key) override;
  void Delete(std::string_view key) override;
  bool Save() override;

  /// The name of the settings file inside the data directory.
  static constexpr const char* kFileName = "settings.db";

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  SqliteSettings() = default;
  void LogFailure(std::string_view action, std::string_view key) const;

  Database db_;
  Statement select_;
  Statement upsert_;
  Statement delete_;
};

}  // namespace plumora
