/*
 * Shows the stored skin on a bird built from UI images, with `homepage` choosing between the whole
 * bird and the dead one; without a usable skin the images stay unchanged.
 */
#include "menus/player_skin_home.h"

#include "common/settings_keys.h"
#include "menus/selected_skin.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/image.h"
#include "progress/catalogue.h"

namespace plumora {

void PlayerSkinHome::Start() {
  Log::Info("Selected Skin: ", StoredSettings::Get(keys::selectedSkin));
  UpdatePlayerSkin();
}

void PlayerSkinHome::UpdatePlayerSkin() {
  const Skin* skin = StoredSelectedSkin();
  if (skin == nullptr) return;
  if (!homepage) {
    // This form sets the one image and returns, so the body and wing references can stay unset for
    // it.
    if (Image* dead = completeDeadBody.Get()) dead->SetSprite(skin->dead_complete);
    return;
  }
  if (Image* body = completeBody.Get()) body->SetSprite(skin->complete);
  if (skin->wings.empty()) return;
  for (const Ref<Image>& wing : {leftWing, rightWing}) {
    if (Image* w = wing.Get()) w->SetSprite(skin->wings);
  }
}

}  // namespace plumora
