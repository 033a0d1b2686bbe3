/*
 * Reads a whole file and parses it, returning failures as text instead of throwing them.
 */
#include "common/config_file.h"

#include <fstream>
#include <sstream>

namespace plumora {

std::variant<nlohmann::json, std::string> ReadConfigObject(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string("cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // The `false` turns exceptions off: a syntax error gives a discarded value, tested next.
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) return std::string("is not valid JSON");
  if (!json.is_object()) return std::string("must hold a JSON object");
  return json;
}

}  // namespace plumora
