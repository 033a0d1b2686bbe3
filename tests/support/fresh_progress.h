#pragma once
#include <filesystem>

#include "support/temp_dir.h"

namespace plumora::test {

/// A game's progress kept to one test: stored settings in memory, save files in a fresh data
/// directory (gone with this object), and the log's echo off, so that a test's output shows
/// only its failures.
class FreshProgress {
 public:
  FreshProgress();

  /// The data directory.
  const std::filesystem::path& Path() const { return data_.Path(); }

 private:
  TempDir data_;
};

}  // namespace plumora::test
