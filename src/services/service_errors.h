#pragma once
#include <string>
#include <string_view>

namespace plumora {

/// A game services' error text as the log lines write it: "NULL" when there is none.
inline std::string_view ErrorOrNull(const std::string& error) {
  return error.empty() ? std::string_view("NULL") : std::string_view(error);
}

}  // namespace plumora
