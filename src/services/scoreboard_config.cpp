/*
 * Settles which board address and secret a score-board screen uses, in layers: the built-in
 * values, then the keys the JSON file gives, then the run's own address, which replaces the
 * address alone. A file is taken whole or not at all, and a refused one leaves a one-line reason
 * beside the values that still stand. Nothing is kept between calls, so each load reads the file
 * again.
 */
#include "services/scoreboard_config.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

namespace plumora {

namespace {
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Why `file` cannot be used, or nothing; fills `config` only from a file that is sound.
std::optional<std::string> ReadInto(const std::filesystem::path& file, ScoreboardConfig& config) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    // Only the position: the parser's own message quotes the text, which may hold the secret.
    return "is not valid JSON (at byte " + std::to_string(e.byte) + ")";
  }
  if (!json.is_object()) return "must hold a JSON object";
  // The keys are read into a copy, so a good "baseUrl" followed by an empty "privateKey" changes
  // neither value in `config`.
  ScoreboardConfig read = config;
  if (auto url = json.find("baseUrl"); url != json.end()) {
    if (!url->is_string()) return "\"baseUrl\" must be a text";
    read.baseUrl = url->get<std::string>();
    if (auto why = CheckBaseUrl(read.baseUrl)) return "\"baseUrl\" " + *why;
  }
  if (auto key = json.find("privateKey"); key != json.end()) {
    if (!key->is_string()) return "\"privateKey\" must be a text";
    read.privateKey = key->get<std::string>();
    if (read.privateKey.empty()) return "\"privateKey\" must not be empty";
  }
  config = std::move(read);
  return std::nullopt;
}
}  // namespace

std::optional<std::string> CheckBaseUrl(std::string_view url) {
  if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) return "must start with http:// or https://";
  // `back()` needs a text that is not empty; the prefix test above has already turned an empty one
  // away.
  if (url.back() != '/') return "must end with \"/\"";
  return std::nullopt;
}

ScoreboardConfig DefaultScoreboardConfig() { return {PLUMORA_SCOREBOARD_URL, PLUMORA_SCOREBOARD_SECRET}; }

ScoreboardConfigLoad LoadScoreboardConfig(const std::filesystem::path& dataDirectory) {
  ScoreboardConfigLoad load{DefaultScoreboardConfig(), std::nullopt};
  const std::filesystem::path file = dataDirectory / kScoreboardConfigFile;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return load;
  if (auto why = ReadInto(file, load.config)) {
    load.error = "scoreboard: " + file.string() + " " + *why + "; using the built-in board";
  }
  return load;
}

ScoreboardConfigLoad LoadScoreboardConfig(const std::filesystem::path& dataDirectory, const ScoreboardAddress* runAddress) {
  ScoreboardConfigLoad load = LoadScoreboardConfig(dataDirectory);
  // `load.error` stays as it is, so a refused file is still reported when the run brings its own
  // address.
  if (runAddress != nullptr) load.config.baseUrl = runAddress->BaseUrl();
  return load;
}

}  // namespace plumora
