#pragma once
// The game's configuration files in the data directory (links, game IDs, the score board):
// each one JSON object, read the same way.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace plumora {

/// The JSON object that `file` holds, or why it cannot be used, as the end of a sentence
/// about the file ("cannot be read", "is not valid JSON", "must hold a JSON object").
std::variant<nlohmann::json, std::string> ReadConfigObject(const std::filesystem::path& file);

}  // namespace plumora
