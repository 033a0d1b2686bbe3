#pragma once
#include "platform/core/behaviour.h"

namespace plumora {

/// The banner of the main menu: asked for when the menu opens (it shows once the ad service
/// has one) and taken away when the menu goes, so no other screen is covered by it.
class MenuBanner : public Behaviour {
 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace plumora
