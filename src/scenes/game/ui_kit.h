#pragma once
// The few widget shapes the run's HUD and panels are made of, in the game's look.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace plumora {

class Button;
class Engine;
class GameObject;
class Image;
class Transform;

namespace game_scene {

/// A point anchor at `anchor` of the parent, the widget centred on `position` from it.
RectTransformDef At(Vec2 anchor, Vec2 position, Vec2 size);
/// An image; an empty `sprite` draws a flat rectangle of `color`. Images take no touches
/// unless a control sits on them.
Image* AddImage(Engine& engine, Transform& parent, std::string name, const RectTransformDef& place,
                std::string_view sprite, Color color = {});
/// A text in the game's font.
Text* AddLabel(Engine& engine, Transform& parent, std::string name, const RectTransformDef& place,
               std::string_view text, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter,
               Color color = {});
/// A wide button with a caption and, when given, an icon on its left; `onClick` runs on
/// each click.
Button* AddPillButton(Engine& engine, Transform& parent, std::string name, Vec2 position, std::string_view caption,
                      std::string_view icon, Color face, std::function<void()> onClick);
/// A round button with an icon.
Button* AddRoundButton(Engine& engine, Transform& parent, std::string name, const RectTransformDef& place,
                       std::string_view icon, Color face, std::function<void()> onClick);
/// A panel background centred on the canvas, hidden until the run shows it.
GameObject* AddPanel(Engine& engine, Transform& parent, std::string name, std::string_view title);

}  // namespace game_scene
}  // namespace plumora
