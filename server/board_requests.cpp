/*
 * Turns the URL-encoded body of an upload or an update into a typed request, or into the Refusal
 * of the first check that fails. Both entry points parse the form, compare its hash with one
 * computed from the sent text and the secret, and only then read the remaining fields. No state is
 * kept between calls.
 */
#include "board_requests.h"

#include <charconv>
#include <map>
#include <optional>

#include <httplib.h>

#include "scoreboard/md5.h"
#include "scoreboard/player_name.h"

namespace plumora::board_server {

namespace {
constexpr Refusal kBadForm{400, "form"};
constexpr Refusal kBadHash{403, "hash"};
constexpr Refusal kBadName{400, "name"};

// The decoded fields, or nothing when one appears twice (which of two would the hash cover?).
std::optional<std::map<std::string, std::string>> ParseForm(std::string_view body) {
  httplib::Params params;
  httplib::detail::parse_query_text(std::string(body), params);
  std::map<std::string, std::string> fields;
  for (auto& [name, value] : params) {
    // Params is a multimap and can hold two values for one name; emplace fails on the second.
    if (!fields.emplace(name, value).second) return std::nullopt;
  }
  return fields;
}

// Null means the field is absent, while an empty field gives a pointer to an empty string. The
// pointer is into `fields` and lives no longer than it.
const std::string* Field(const std::map<std::string, std::string>& fields, const char* name) {
  auto it = fields.find(name);
  return it == fields.end() ? nullptr : &it->second;
}

// Plain decimal digits (no sign, no space) within [min, max].
std::optional<std::int64_t> Number(const std::string* text, std::int64_t min, std::int64_t max) {
  // The largest int64 has 19 digits. A 19-digit text can still overflow, such as all nines, and
  // from_chars reports that below.
  if (text == nullptr || text->empty() || text->size() > 19) return std::nullopt;
  // Needed because from_chars accepts a leading minus and stops without an error at the first
  // non-digit, reading "12x" as 12.
  for (char c : *text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || value < min || value > max) return std::nullopt;
  return value;
}

// Score, gold and skin, which both forms send alike.
std::optional<Refusal> ReadValues(const std::map<std::string, std::string>& fields, const ValueLimits& limits,
                                  scoreboard::ScoreValues& values) {
  const auto score = Number(Field(fields, "score"), 0, limits.maxScore);
  if (!score) return Refusal{400, "score"};
  const auto gold = Number(Field(fields, "gold"), 0, limits.maxGold);
  if (!gold) return Refusal{400, "gold"};
  const auto skin = Number(Field(fields, "skin"), 0, limits.maxSkin);
  if (!skin) return Refusal{400, "skin"};
  // Written only once all three have passed, so a refusal leaves `values` as it was.
  values = {*score, *gold, *skin};
  return std::nullopt;
}

bool HashMatches(const std::map<std::string, std::string>& fields, const std::string& expected) {
  const std::string* hash = Field(fields, "hash");
  return hash != nullptr && scoreboard::HashesEqual(*hash, expected);
}
}  // namespace

std::variant<UploadRequest, Refusal> CheckUpload(std::string_view body, std::string_view secret,
                                                 const ValueLimits& limits) {
  const auto fields = ParseForm(body);
  if (!fields) return kBadForm;
  const std::string* name = Field(*fields, "name");
  const std::string* score = Field(*fields, "score");
  if (name == nullptr || score == nullptr) return kBadHash;  // nothing to check a hash against
  // The score is hashed as sent, not as parsed: "007" keeps its zeros here, though Number later
  // reads it as 7.
  if (!HashMatches(*fields, scoreboard::UploadHash(*name, *score, secret))) return kBadHash;
  if (scoreboard::CheckBoardName(*name) != scoreboard::NameFault::None) return kBadName;
  UploadRequest request{*name, {}};
  if (auto refusal = ReadValues(*fields, limits, request.values)) return *refusal;
  return request;
}

std::variant<UpdateRequest, Refusal> CheckUpdate(std::string_view body, std::string_view secret,
                                                 const ValueLimits& limits) {
  const auto fields = ParseForm(body);
  if (!fields) return kBadForm;
  const std::string* score = Field(*fields, "score");
  // The null test must come first, as the hash is computed from *score.
  if (score == nullptr || !HashMatches(*fields, scoreboard::UpdateHash(*score, secret))) return kBadHash;
  // The lookup is case-sensitive, so a field named "id" counts as missing. Zero is refused here,
  // before a store is asked.
  const auto id = Number(Field(*fields, "ID"), 1, std::numeric_limits<std::int64_t>::max());
  if (!id) return Refusal{400, "id"};
  UpdateRequest request{*id, {}};
  if (auto refusal = ReadValues(*fields, limits, request.values)) return *refusal;
  return request;
}

}  // namespace plumora::board_server
