/*
 * Stacks the wall's parts over the visible height and deals a colour to each. Start copies the
 * view corner first, because the stacking takes both the size and the position of the parts from
 * it.
 */
#include "course/four_color_line.h"

#include <cmath>

#include "course/color_deal.h"
#include "course/color_mark.h"
#include "course/course_refs.h"
#include "course/four_color_line_collision.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "run/player_controller.h"

namespace plumora {

void FourColorLine::Start() {
  _initialScale = transform().LocalScale();
  downPoint = PlayerController::downPoint;
  SetTransformsOfColorObjects();
  RandomizeColors();
}

void FourColorLine::SetTransformsOfColorObjects() {
  // A quarter of the view height, with the view taken as centred on y = 0: downPoint.y = -5 gives
  // q = 2.5.
  const float q = std::fabs(downPoint.y) * 2 * 0.25f;
  const float h = line != nullptr ? line->WorldSize().y : 0.0f;
  const float s = transform().LocalScale().y;
  const Vec3 own = transform().Position();
  const int last = static_cast<int>(colorObjects.size()) - 1;
  float y = 0;
  // Works upwards from the last part; with q = 2.5 the centres are -3.75, -1.25, 1.25 and 3.75.
  for (int i = last; i >= 0; --i) {
    GameObject* part = colorObjects[static_cast<std::size_t>(i)].Get();
    // Moves on before the null check, so a missing part leaves a gap instead of shifting those
    // above it.
    y = i == last ? downPoint.y + q * 0.5f : y + q;
    if (part == nullptr) continue;
    part->transform().SetPosition({own.x, y, own.z});
    // Without a picture, or with a zero scale, the part keeps its scale and nothing is divided by
    // zero.
    if (h * s > 0) {
      Vec3 scale = part->transform().LocalScale();
      // Cancels the picture height and the wall's own scale: h = 1, s = 2 and q = 2.5 give 1.25.
      scale.y = q / (h * s);
      part->transform().SetLocalScale(scale);
    }
  }
}

void FourColorLine::RandomizeColors() {
  DealColors(static_cast<int>(colorObjects.size()), [this](int i, int color) {
    GameObject* part = colorObjects[static_cast<std::size_t>(i)].Get();
    auto* collision = part != nullptr ? part->GetComponent<FourColorLineCollision>() : nullptr;
    if (collision == nullptr) {
      // A part that cannot take a colour keeps its look and its old colour.
      Log::Info("Error: No FourColorLineCollision found in child.");
      return;
    }
    if (auto* sr = part->GetComponent<SpriteRenderer>()) sr->material = SolidColorMaterial(color);
    collision->ChangeState(color);
  });
}

void FourColorLine::SetInitialScale() {
  transform().SetPosition({0, 0, 0});
  transform().SetLocalScale(_initialScale);
  transform().SetRotation(0);
}

}  // namespace plumora
