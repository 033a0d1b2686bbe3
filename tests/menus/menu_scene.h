#pragma once
// A screen of the game in-process on the game's modules, with its settings in memory and a
// data directory of its own, quiet on stderr.
#include <gtest/gtest.h>

#include "support/scene_harness.h"
#include "support/temp_dir.h"

namespace plumora::test {

class MenuScene : public ::testing::Test, public SceneHarness {
 protected:
  void SetUp() override;

 private:
  TempDir data_;
};

}  // namespace plumora::test
