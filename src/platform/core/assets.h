#pragma once
// The one way the game reads its own files (art, catalogues, palette, levels, fonts):
// through SDL's file interface, which also reads from inside an Android or iOS app
// package, relative to an asset root that is found when the game runs.
#include <optional>
#include <string>
#include <string_view>

struct SDL_RWops;

namespace plumora {

/// The game's read-only files, named by paths relative to the asset root
/// ("art/ui/panel.svg", "catalogue/skins.json"); a path that starts with "/" is read as
/// it stands (a tool's argument, a test's file).
class Assets {
 public:
  /// The asset root, found at the first use: the directory named by the environment
  /// variable PLUMORA_ASSETS; else `assets` beside the executable; else
  /// `../share/plumora/assets` from it (an installed game); else the source tree's
  /// assets (a developer's build); else empty, so that paths stay relative and SDL reads
  /// them from the app package of a phone. Ends in "/" unless empty.
  static const std::string& Root();
  /// Reads from `root` from now on (tools and tests); an empty root resolves as at start.
  static void SetRoot(std::string root);
  /// The whole file at `path`, or nothing when it cannot be read (the caller says what it
  /// was for). Reading a file that exists never fails silently into an empty one.
  static std::optional<std::string> Read(std::string_view path);
  /// A read stream on `path` for the engine's loaders (the font), or nullptr; the caller
  /// closes it.
  static SDL_RWops* Open(std::string_view path);
  /// Where `path` is read from, for messages.
  static std::string Where(std::string_view path);
};

}  // namespace plumora
