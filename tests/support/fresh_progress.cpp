/*
 * Points settings and save files at storage that belongs to one test; a data directory that is
 * refused fails the test.
 */
#include "support/fresh_progress.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"

namespace plumora::test {

FreshProgress::FreshProgress() {
  StoredSettings::UseMemory();
  EXPECT_FALSE(DataDirectory::Set(data_.Path())) << "cannot use " << data_.Path() << " as the data directory";
  Log::SetEcho(false);
}

}  // namespace plumora::test
