#pragma once
#include <string>

namespace plumora {

class Engine;
class WidgetFinder;

/// The screen as input scripts see it, for `dump` lines, `--dump-ui` and tests: one JSON
/// object with the scene, the frame, the time scale and every visible widget, in drawing
/// order:
///
///   {"scene": "Game", "frame": 120, "time_scale": 1, "widgets": [
///     {"path": "Canvas/HUD/Pause", "name": "Pause", "kind": "button",
///      "rect": [24, 40, 96, 96], "color": [1, 1, 1, 1], "sprite": "art/ui/button_round.svg",
///      "interactable": true}, ...]}
///
/// `rect` is [x, y, w, h] in reference units (1080 x 1920 over the whole screen, origin
/// top-left), so the centre of a rect is where a scripted tap presses the widget. `text`
/// comes with texts and fields, `value` with sliders (their value), scrolling lists (1 at
/// the top) and images that show a share of themselves (the fill amount), `sprite` with
/// images (null for a flat rectangle). `color` is [r, g, b, a] from 0 to 1 as drawn.
/// `finder` is refreshed for the dump.
std::string DumpScreen(Engine& engine, WidgetFinder& finder);

/// Writes DumpScreen to `path` (replacing it); false after one error line.
bool WriteScreenDump(Engine& engine, WidgetFinder& finder, const std::string& path);

}  // namespace plumora
