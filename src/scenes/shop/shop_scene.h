#pragma once
#include <vector>

#include "platform/render/renderer.h"

namespace plumora {

class Engine;

/// Registers "SkinShop": the grid of skins, the coins, the buy panel and the way back.
void RegisterSkinShopScene(Engine& engine);

/// The pictures of the shop's first frame at the sizes it draws them on a canvas of `scale`
/// screen pixels per unit (the skins of the progress store, their cards and tags), for a
/// screen to warm while it waits for the player to open the shop.
std::vector<WarmPicture> SkinShopWarmUp(float scale);

}  // namespace plumora
