#pragma once
// SQL on a settings file from outside the game, as an editor or another program would reach it.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace plumora::test {

/// Runs `sql` on the SQLite file `file` over a connection of its own (a test failure when
/// it fails).
void RunSql(const std::filesystem::path& file, const std::string& sql);

/// The first column of the first row `sql` gives, as text; "NULL" for a null, "" for no row.
std::string QuerySql(const std::filesystem::path& file, const std::string& sql);

/// The value stored under `key` in the settings file of `directory`, in SQL's own words: the
/// storage class and the text ("integer 250", "text 'x'"), or "missing".
std::string StoredInFile(const std::filesystem::path& directory, const std::string& key);

/// Another program holding the SQLite file `file` locked the way a database tool can (an
/// exclusive transaction in exclusive locking mode), so that no one else may read or write it
/// until this object goes away. The lock is held by a child process of its own.
class ForeignLock {
 public:
  explicit ForeignLock(const std::filesystem::path& file);
  ~ForeignLock();
  ForeignLock(const ForeignLock&) = delete;
  ForeignLock& operator=(const ForeignLock&) = delete;

 private:
  pid_t child_ = -1;
  int release_ = -1;
};

}  // namespace plumora::test
