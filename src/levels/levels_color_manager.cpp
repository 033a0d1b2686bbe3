#include "levels/levels_color_manager.h"

#include "levels/levels_game_manager.h"
#include "levels/levels_ring.h"
#include "platform/core/engine.h"
#include "platform/random/random.h"

namespace plumora {

namespace {
// The other ring's colour once the first took the bird's colour `p`: any but Yellow for a
// Yellow bird, any but Pink for a Pink one, and for the middle colours one above or below.
int OtherThan(int p, bool above) {
  if (p == static_cast<int>(Colors::Yellow)) return Random::Range(0, 3);
  if (p == static_cast<int>(Colors::Pink)) return Random::Range(1, 4);
  return above ? Random::Range(p + 1, kColorCount) : Random::Range(0, p);
}
}  // namespace

void Levels_ColorManager::OnCreate() {
  if (instance && instance.Get() != this) {
    gameObject().GetEngine().Destroy(this);
    return;
  }
  instance = this;
}

void Levels_ColorManager::AdjustNextElementColor(int colorState) {
  if (elemIndex >= static_cast<int>(linearListOfGameElements.size())) return;
  GameObject* entry = linearListOfGameElements[static_cast<std::size_t>(elemIndex)].Get();
  if (entry == nullptr || !entry->CompareTag("Ring")) return;
  if (auto* ring = entry->GetComponent<Levels_Ring>()) {
    if (Levels_Ring* brother = ring->brotherRing.Get()) {
      ChangeColorOfRingWithBrother(*ring, *brother, colorState);
    } else {
      ring->ChangeColorState(colorState);
    }
  }
  ++elemIndex;
}

void Levels_ColorManager::ChangeColorOfRingWithBrother(Levels_Ring& r1, Levels_Ring& r2, int playerColorState) {
  const bool secondTakesColor = Random::Range(0, 2) == 1;
  Levels_Ring& mine = secondTakesColor ? r2 : r1;
  Levels_Ring& other = secondTakesColor ? r1 : r2;
  mine.ChangeColorState(playerColorState);
  // The other ring keeps its colour unless it is the bird's; either way it now shows it.
  const bool same = other.currentColorState == mine.currentColorState;
  other.ChangeColorState(same ? OtherThan(playerColorState, secondTakesColor) : static_cast<int>(other.currentColorState));
}

int Levels_ColorManager::ComputeMaxPossibleScoreWithoutComboNow() const {
  const Levels_GameManager* gm = Levels_GameManager::instance.Get();
  long long result = (gm != nullptr ? gm->score : 0) + 1;
  long long k = 1;
  for (std::size_t i = static_cast<std::size_t>(elemIndex); i < linearListOfGameElements.size(); ++i) {
    const GameObject* entry = linearListOfGameElements[i].Get();
    if (entry != nullptr && entry->CompareTag("Ring")) {
      result += k + 1;
      ++k;
    }
  }
  return result > 0x7fffffff ? 0x7fffffff : static_cast<int>(result);
}

}  // namespace plumora
