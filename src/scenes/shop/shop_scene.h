#pragma once

namespace plumora {

class Engine;

/// Registers "SkinShop": the grid of skins, the coins, the buy panel and the way back.
void RegisterSkinShopScene(Engine& engine);

}  // namespace plumora
