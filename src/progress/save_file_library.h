#pragma once

namespace plumora {

/// The library name both save files ("/powerups", "/achievements") carry: the module that
/// defined their record classes when the files were first written. Keeping it lets every
/// version of the game, and .NET's own reader, compare and read the files as they are.
inline constexpr const char* kSaveFileLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace plumora
