/*
 * Switches the log, settings and data directory to bench use for as long as the object lives.
 */
#include "support/scratch_data.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "platform/log/log.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"

namespace plumora::bench {

ScratchData::ScratchData() {
  Log::SetEcho(false);
  StoredSettings::UseMemory();
  std::string pattern = (std::filesystem::temp_directory_path() / "plumora-bench-XXXXXX").string();
  // mkdtemp fills in the X's in place, so `pattern` then holds the real path; on failure dir_
  // stays empty and nothing is removed later.
  if (::mkdtemp(pattern.data()) != nullptr) {
    dir_ = pattern;
    if (auto problem = DataDirectory::Set(dir_)) Log::Error("bench: " + *problem);
  }
}

ScratchData::~ScratchData() {
  std::error_code ignored;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  Log::SetEcho(true);
}

}  // namespace plumora::bench
