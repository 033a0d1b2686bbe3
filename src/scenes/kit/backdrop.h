#pragma once
// The night sky behind a screen of menus: the main camera over the game's background tile,
// so every screen sits in the world the run flies through.

namespace plumora {

class Engine;
class GameObject;

namespace kit {

/// The main camera, tagged "MainCamera", with the sky behind it.
GameObject* BuildBackdrop(Engine& engine);

}  // namespace kit
}  // namespace plumora
