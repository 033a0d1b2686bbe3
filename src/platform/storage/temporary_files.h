#pragma once
// The game's temporary files in its data directory: the name each one gets, and the clean-up
// of those that a killed process left behind.
#include <filesystem>
#include <string>
#include <string_view>

namespace plumora {

/// The mkstemp template for a temporary file named `prefix` followed by six random letters
/// and digits, inside `directory`.
std::string TemporaryFileTemplate(const std::filesystem::path& directory, std::string_view prefix);

/// True when `name` is `prefix` followed by exactly six of the letters and digits mkstemp
/// draws, so that no name a person gives a file by hand is taken for one of ours by accident.
bool IsTemporaryFileName(std::string_view name, std::string_view prefix);

/// Removes the regular files in `directory` named as IsTemporaryFileName says. Symbolic
/// links and anything that is not a regular file are left alone, and so is a file whose
/// writer still holds its lock (a save going on in another process). Each file that cannot be
/// removed logs one warning line; nothing else is reported, since a leftover costs only space.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& directory, std::string_view prefix);

}  // namespace plumora
