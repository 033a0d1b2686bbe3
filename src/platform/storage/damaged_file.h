#pragma once
// A file the game cannot use is never deleted: it is moved aside under a name of its own, so a
// player (or a support mail) can still recover what it held.
#include <filesystem>
#include <span>
#include <string>

namespace plumora {

/// Renames `file` to the first "<file>.damaged-N" (N = 1, 2, ...) that is free, together with
/// its companions (`file` followed by each suffix in `companions`, such as a database's
/// journal), which move first and only when they exist. A name counts as taken when anything
/// is there or the system cannot tell, so an earlier damaged copy is never replaced. Returns
/// the new path of `file`, or an empty path with the reason in `error`.
std::filesystem::path MoveAsideDamaged(const std::filesystem::path& file, std::span<const char* const> companions,
                                       std::string& error);

}  // namespace plumora
