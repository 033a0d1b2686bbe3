#pragma once
// The pieces of the "TutorialGame" screen, laid out in canvas units: each page shows its
// lesson acted out with the game's own pictures in the upper half of the screen, and its
// title and a few words under it.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/ui/rect_transform.h"

namespace plumora {

class GameObject;
class Transform;

namespace tutorial_scene {

/// Where a page's lesson is acted out: its centre, from the page's centre.
inline constexpr Vec2 kStage{0, 300};
/// A box of `size` centred `offset` from the lesson's centre.
RectTransformDef OnStage(Vec2 offset, Vec2 size);

/// The lessons, one builder per page, in the order the pages come.
void BuildFlapLesson(Transform& page);
void BuildColourLesson(Transform& page);
void BuildColourChangeLesson(Transform& page);
void BuildComboLesson(Transform& page);
void BuildCoinLesson(Transform& page);
void BuildPowerUpLesson(Transform& page);

/// The page's title and its few words under the lesson.
void AddPageText(Transform& page, std::string_view title, std::string_view words);
/// Plays `clip` over and over on the page while it shows, from its start each time the
/// page comes in.
void AddLesson(GameObject& page, AnimationClip clip);
/// A track of `property` on the object at `path` below the page.
AnimationTrack Keys(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
/// Swells to `peak` times the size and back, `length` seconds from each of `starts`
/// (in order, each done before the next).
AnimationTrack Pops(std::string path, std::initializer_list<float> starts, float length, float peak);

}  // namespace tutorial_scene
}  // namespace plumora
