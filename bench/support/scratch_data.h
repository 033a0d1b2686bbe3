#pragma once
#include <filesystem>

namespace plumora::bench {

/// What a bench that plays whole scenes runs in: settings in memory, save files in a fresh
/// data directory of its own (removed afterwards) and the log's echo off.
class ScratchData {
 public:
  ScratchData();
  ~ScratchData();
  ScratchData(const ScratchData&) = delete;
  ScratchData& operator=(const ScratchData&) = delete;

 private:
  std::filesystem::path dir_;
};

}  // namespace plumora::bench
