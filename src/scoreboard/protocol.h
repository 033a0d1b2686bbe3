#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plumora::scoreboard {

/// The four scripts below the board's base address.
inline constexpr std::string_view kUploadScript = "upload_score_n.php";
inline constexpr std::string_view kUpdateScript = "update_score.php";
inline constexpr std::string_view kDownloadAllScript = "download_scores.php";
inline constexpr std::string_view kDownloadTopScript = "download_scores_top10.php";

/// How many entries the top list holds.
inline constexpr int kTopEntries = 10;

/// A URL-encoded form, fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The values an upload or an update sends besides the name or the ID.
struct ScoreValues {
  std::int64_t score = 0;
  std::int64_t gold = 0;
  std::int64_t skin = 0;
};

/// Hash of an upload: MD5 of the name, then the score in decimal, then the secret.
std::string UploadHash(std::string_view name, std::string_view score, std::string_view secret);
/// Hash of an update: MD5 of the secret, then the score in decimal, then the secret again.
std::string UpdateHash(std::string_view score, std::string_view secret);

/// The upload's form: "name", "score", "gold", "skin", "hash".
FormFields UploadForm(std::string_view name, const ScoreValues& values, std::string_view secret);
/// The update's form: "ID", "score", "gold", "skin", "hash".
FormFields UpdateForm(std::int64_t id, const ScoreValues& values, std::string_view secret);

/// The new entry's ID from an upload's answer: a decimal integer, with white space around
/// it and a sign allowed ("42\n" is 42); nothing when the text is no such number.
std::optional<std::int64_t> ParseUploadAnswer(std::string_view text);
/// A list entry's skin number (its field 4), written as an upload's answer is; nothing when it
/// is no such number or lies outside the range of an int.
std::optional<int> ParseSkinNumber(std::string_view field);

}  // namespace plumora::scoreboard
