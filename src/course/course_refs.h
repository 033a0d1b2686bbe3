#pragma once
// How course objects find their collaborators and their colours: the bird through the tag
// "Player", the run's managers through the tag "Managers", materials through the shared
// table. A missing one is logged with the caller's fixed message and play goes on.
#include <memory>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/log/log.h"

namespace plumora {

class Material;
class PlayerController;
struct PowerUp;
enum class EPowerUps : int;

/// The bird's PlayerController, or empty after `missing` is logged at error level.
Ref<PlayerController> FindPlayer(std::string_view missing);

/// The `T` on the object tagged "Managers", or empty after `missing` is logged at error
/// level.
template <typename T>
Ref<T> FindOnManagers(std::string_view missing) {
  T* found = nullptr;
  if (GameObject* managers = FindWithTag("Managers")) found = managers->GetComponent<T>();
  if (found == nullptr) Log::Error(missing);
  return found;
}

/// The material of coloured obstacle parts for colour `state`, or none without a table.
std::shared_ptr<Material> GameMaterial(int state);
/// The flat material of colour `state` (colour lines and the four-colour obstacles).
std::shared_ptr<Material> SolidColorMaterial(int state);

/// The power-up record `which`, as bought: from the power-up manager when one runs (it
/// comes with the menu and outlives scenes), else the first-start table, so that a scene
/// started on its own reads the same values without making a manager that writes files.
const PowerUp& PowerUpRecord(EPowerUps which);

/// Puts `object` and each of its direct children on `layer`.
void SetLayerWithChildren(GameObject& object, int layer);

}  // namespace plumora
