/*
 * Builds the two forms sent to the score board and reads the integers it sends back. Each form
 * turns the score into decimal text once and uses that text both as a field and as hash input, so
 * the two cannot differ. Both parsers share one strict integer reader, which takes a whole field
 * or nothing.
 */
#include "scoreboard/protocol.h"

#include <charconv>
#include <limits>

#include "scoreboard/md5.h"

namespace plumora::scoreboard {

namespace {
std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(part);
  return text;
}

// Plain comparisons work for every char value, while std::isspace follows the locale and is
// undefined for negative ones.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

std::string UploadHash(std::string_view name, std::string_view score, std::string_view secret) {
  return Md5Hex(Concat({name, score, secret}));
}

std::string UpdateHash(std::string_view score, std::string_view secret) {
  return Md5Hex(Concat({secret, score, secret}));
}

FormFields UploadForm(std::string_view name, const ScoreValues& values, std::string_view secret) {
  const std::string score = std::to_string(values.score);
  return {{"name", std::string(name)},
          {"score", score},
          {"gold", std::to_string(values.gold)},
          {"skin", std::to_string(values.skin)},
          {"hash", UploadHash(name, score, secret)}};
}

FormFields UpdateForm(std::int64_t id, const ScoreValues& values, std::string_view secret) {
  const std::string score = std::to_string(values.score);
  return {{"ID", std::to_string(id)},
          {"score", score},
          {"gold", std::to_string(values.gold)},
          {"skin", std::to_string(values.skin)},
          {"hash", UpdateHash(score, secret)}};
}

std::optional<std::int64_t> ParseUploadAnswer(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but not a plus.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "42x" fails the end test. "+-5" kept
  // its plus above and fails as well, as does a number past 64 bits.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<int> ParseSkinNumber(std::string_view field) {
  const std::optional<std::int64_t> number = ParseUploadAnswer(field);
  // Checked on the 64-bit value, before narrowing: 2147483648 gives nothing instead of a wrapped
  // negative number.
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

}  // namespace plumora::scoreboard
