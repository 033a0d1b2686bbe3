/*
 * Builds the bird as three UI images under one root, made in the order back wing, body, front
 * wing, which is the order they overlap in. Wing offsets and sizes are scaled to the caller's box.
 */
#include "scenes/kit/bird_picture.h"

#include "common/bird_look.h"
#include "menus/player_skin_home.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/widgets.h"

namespace plumora::kit {

namespace {

Image* AddWing(Transform& bird, const char* name, const WingPlacement& at, float unit, Color color) {
  Image* wing = AddImage(bird, name, At(kCentre, {at.offset.x * unit, at.offset.y * unit}, Square(kWingSize * unit)),
                         kDefaultWingPicture, color);
  wing->transform().SetLocalRotation(at.rotation);
  return wing;
}

}  // namespace

// The scale comes from the box's width alone while the body stretches to the whole box, so keep
// the box square or the wings no longer fit the body.
BirdPicture AddBirdPicture(Transform& parent, const BirdPictureDef& def) {
  // Canvas units per world unit: the body's box is the skin picture's world size.
  const float unit = def.place.sizeDelta.x / kBirdSpriteSize;
  GameObject* root = CreateUIObject(parent.gameObject().GetEngine(), def.name, parent, def.place);
  BirdPicture bird;
  bird.backWing = AddWing(root->transform(), "leftWing", kBackWing, unit, def.wings);
  bird.body = AddImage(root->transform(), "completeBody", Stretched(), kDefaultSkinPicture);
  bird.frontWing = AddWing(root->transform(), "rightWing", kFrontWing, unit, def.wings);
  if (def.wearsSelectedSkin) {
    auto* skin = root->AddComponent<PlayerSkinHome>();
    skin->completeBody = bird.body;
    skin->leftWing = bird.backWing;
    skin->rightWing = bird.frontWing;
  }
  return bird;
}

}  // namespace plumora::kit
