#pragma once
// The pieces the "Menu" recipe assembles, one builder per file. Every number is in canvas
// units of the 1080 x 1920 reference (one unit of the menu's layout is one canvas unit).
#include <functional>
#include <string_view>

#include "platform/core/handle.h"

#include "scenes/kit/call.h"
#include "scenes/kit/widgets.h"

namespace plumora {

class Button;
class Engine;
class ReviewReminder;
class Transform;
class UIManager;

namespace kit {
class ScreenKeys;
}

namespace menu_scene {

/// A round button with its caption under it (`captionSize` canvas units high).
Button* AddCaptionedButton(Transform& parent, const kit::RoundButtonDef& def, std::string_view caption,
                           int captionSize);

/// The camera and the night sky behind the menu, with drifting stars.
void BuildSky(Engine& engine);
/// The main screen: coins, title, high score, the bird, Play and the ways to the other
/// screens, and the storage notice.
void BuildHome(Engine& engine, Transform& canvas, UIManager& ui, kit::ScreenKeys& keys);
/// The settings with their tutorial, about and contact dialogs.
void BuildSettings(Transform& canvas, UIManager& ui, kit::ScreenKeys& keys);
/// The power-up list and the detail panel of one power-up.
void BuildPowerUps(Engine& engine, Transform& canvas, UIManager& ui, kit::ScreenKeys& keys);
/// The first-run tutorial question, the review question and the shared-picture notice.
void BuildQuestions(Transform& canvas, UIManager& ui, ReviewReminder& reminder, kit::ScreenKeys& keys);
/// The coin count over everything, so a purchase shows at once whatever is open.
void BuildCoinCounter(Transform& canvas, UIManager& ui);

}  // namespace menu_scene
}  // namespace plumora
