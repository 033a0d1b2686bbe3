/*
 * Makes a uniquely named directory and removes it on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace plumora::test {

TempDir::TempDir() {
  // mkdtemp writes the final name over the X's, so it needs a modifiable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "plumora-test-XXXXXX").string();
  char* made = ::mkdtemp(pattern.data());
  path_ = made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace plumora::test
