#include "menu_scene.h"

#include "platform/log/log.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"

namespace plumora::test {

void MenuScene::SetUp() {
  StoredSettings::UseMemory();
  ASSERT_FALSE(DataDirectory::Set(data_.Path()));
  Log::SetEcho(false);
  Log::ClearCapture();
}

}  // namespace plumora::test
