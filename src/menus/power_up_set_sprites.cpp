/*
 * Copies the current picture of two power-ups from their manager to the run's images, once at
 * start, so a level changed later is not followed here.
 */
#include "menus/power_up_set_sprites.h"

#include "platform/ui/image.h"
#include "progress/power_up.h"
#include "progress/power_ups_manager.h"

namespace plumora {

namespace {

void ShowCurrentPicture(Image* image, EPowerUps which) {
  const PowerUpsManager* powerUps = PowerUpsManager::RegisteredInstance();
  if (image == nullptr || powerUps == nullptr) return;  // the scene's own picture stays
  const SpriteAsset* picture = powerUps->CurrentPicture(static_cast<int>(which));
  // A level without a picture keeps the image the scene gave it.
  if (picture != nullptr && !picture->empty()) image->SetSprite(*picture);
}

}  // namespace

void PowerUpSetSprites::Start() {
  ShowCurrentPicture(slowMotionImage.Get(), EPowerUps::SlowMotionTime);
  ShowCurrentPicture(burstFrontImage.Get(), EPowerUps::BurstPower);
}

}  // namespace plumora
