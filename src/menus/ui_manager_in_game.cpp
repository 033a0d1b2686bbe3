/*
 * Readies the shared sound controls in play scenes and supplies their game music.
 */
#include "menus/ui_manager_in_game.h"

#include "sounds/music.h"

namespace plumora {

void UIManagerInGame::Start() { ShowSoundSettings(); }

void UIManagerInGame::PlaySceneMusic() {
  if (Music* music = Music::instance.Get()) music->PlayGameMusic();
}

}  // namespace plumora
