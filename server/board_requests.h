#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "scoreboard/protocol.h"

namespace plumora::board_server {

/// Why a request is turned away: the HTTP status and the one word of the answer's body.
struct Refusal {
  int status = 400;
  std::string_view word;
};

/// A checked upload.
struct UploadRequest {
  std::string name;
  scoreboard::ScoreValues values;
};

/// A checked update.
struct UpdateRequest {
  std::int64_t id = 0;
  scoreboard::ScoreValues values;
};

/// The sane ranges of the numbers a client sends (the game keeps them as 32-bit integers).
struct ValueLimits {
  std::int64_t maxScore = 2147483647;
  std::int64_t maxGold = 2147483647;
  std::int64_t maxSkin = 9999;
};

/// Checks an upload's URL-encoded form `body` against `secret`: the hash first, so a client
/// without the secret learns nothing more, then the name and the numbers.
std::variant<UploadRequest, Refusal> CheckUpload(std::string_view body, std::string_view secret,
                                                 const ValueLimits& limits = {});
/// Checks an update's form the same way; whether the ID exists is the store's to say.
std::variant<UpdateRequest, Refusal> CheckUpdate(std::string_view body, std::string_view secret,
                                                 const ValueLimits& limits = {});

}  // namespace plumora::board_server
