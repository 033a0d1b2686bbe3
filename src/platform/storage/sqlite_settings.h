#pragma once
#include <filesystem>
#include <memory>
#include <optional>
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
  /// What `Open` gives back. A store without a failure is fully usable; a store with one can
  /// be read but not written (a read-only file); no store means the failure says why.
  struct Opened {
    std::unique_ptr<SqliteSettings> settings;
    std::optional<StoreFailure> failure;
  };

  /// Opens or creates "settings.db" in `directory`; several games starting at once on a fresh
  /// directory all get the one file. A damaged file is moved aside (never deleted) with one
  /// error line, and a fresh file takes its place. A file this game cannot use but that is not
  /// damaged (locked by another program, written by a newer version) is left exactly as found.
  static Opened Open(const std::filesystem::path& directory);

  ~SqliteSettings() override;
  SqliteSettings(const SqliteSettings&) = delete;
  SqliteSettings& operator=(const SqliteSettings&) = delete;

  /// Integers, reals and texts as the file holds them; anything else reads as absent.
  std::optional<StoredValue> Read(std::string_view key) override;
  std::optional<StoreFailure> Write(std::string_view key, const StoredValue& value) override;
  bool Has(std::string_view key) override;
  std::optional<StoreFailure> Delete(std::string_view key) override;
  std::vector<std::pair<std::string, StoredValue>> ReadAll() override;
  bool Save() override;
  /// In the file's own table "scores", beside the settings.
  std::optional<StoreFailure> AddScore(const StoredScore& score, std::size_t keep) override;
  std::vector<StoredScore> Scores() override;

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
  StoreFailure Failure(std::string_view action, std::string_view key, int rc) const;
  void LogFailure(std::string_view action, std::string_view key) const;

  std::filesystem::path file_;
  Database db_;
  Statement select_;
  Statement upsert_;
  Statement delete_;
};

}  // namespace plumora
