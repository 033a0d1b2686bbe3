#pragma once
// The autopilot in a level scene: the same taps a player makes, aimed down through the
// ring of the bird's colour that the colour walk painted last, clean through the middle so
// the combos meet the level's target. It takes the revive when offered, resumes the pause
// the revive ends in, and stops at the completion or game-over panel.
#include <string_view>
#include <vector>

namespace plumora {

class Button;
class Engine;
class ScriptedInput;

/// Taps the centre of the shown button called `name`, if there is one, where a player
/// would touch it. `buttons` is scratch space kept by the caller.
void ClickButton(Engine& engine, ScriptedInput& input, std::vector<Button*>& buttons, std::string_view name);

/// Plays this frame's input for the level scene in `engine`; false when no level is loaded.
/// `buttons` is scratch space kept by the caller, so a frame allocates nothing.
bool FlyLevel(Engine& engine, ScriptedInput& input, std::vector<Button*>& buttons);

}  // namespace plumora
