// What every lesson of the tutorial is made of: its words and its looping animation.
#include "common/theme.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "scenes/kit/widgets.h"
#include "scenes/tutorial/tutorial_parts.h"

namespace plumora::tutorial_scene {

using namespace kit;

// Offsets count from the lesson's centre, so a builder's {180, 190} lands at {180, 490} from the
// page's centre.
RectTransformDef OnStage(Vec2 offset, Vec2 size) { return At(kCentre, kStage + offset, size); }

void AddPageText(Transform& page, std::string_view title, std::string_view words) {
  const Theme& theme = GetTheme();
  AddLabel(page, "Title", At(kCentre, {0, -250}, {1000, 120}), title, {.fontSize = theme.fonts.title - 6, .color = theme.highlight});
  AddLabel(page, "Words", At(kCentre, {0, -420}, {900, 220}), words,
           {.fontSize = theme.fonts.label - 2, .alignment = TextAnchor::UpperCenter, .bold = false, .wrap = true});
}

void AddLesson(GameObject& page, AnimationClip clip) {
  auto* animator = page.AddComponent<Animator>();
  animator->updateMode = AnimatorUpdateMode::Unscaled;
  // Paths in the clip start from the object that holds this Animator, so a lesson names its parts
  // from the page down, as in "Badge/X2".
  animator->AddState({.name = "Lesson", .clip = std::move(clip), .loop = true});
}

AnimationTrack Keys(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
  return {.path = std::move(path), .property = property, .keys = std::move(keys)};
}

// Each start gives three keys: start 0.8, length 0.35 and peak 1.3 put the scale at 1 at 0.8 s, at
// 1.3 at 0.94 s and back at 1 at 1.15 s. Keys are appended as they come and not sorted, so
// overlapping or unordered starts would put the key times out of order.
AnimationTrack Pops(std::string path, std::initializer_list<float> starts, float length, float peak) {
  AnimationTrack track{.path = std::move(path), .property = AnimatedProperty::LocalScale};
  for (const float start : starts) {
    track.keys.push_back({.time = start, .value = Vec3{1, 1, 1}});
    track.keys.push_back({.time = start + length * 0.4f, .value = Vec3{peak, peak, 1}, .ease = Ease::EaseOut});
    track.keys.push_back({.time = start + length, .value = Vec3{1, 1, 1}, .ease = Ease::EaseInOut});
  }
  return track;
}

}  // namespace plumora::tutorial_scene
