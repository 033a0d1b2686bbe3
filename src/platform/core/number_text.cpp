#include "platform/core/number_text.h"

#include <cstdio>
#include <cstdlib>

namespace plumora {

std::optional<float> ReadFloat(std::string_view text, std::size_t& used) {
  used = 0;
  // strtof wants a terminated text and takes more forms than a number of a file should be.
  char copy[64];
  std::size_t n = 0;
  while (n < text.size() && n + 1 < sizeof copy &&
         ((text[n] >= '0' && text[n] <= '9') || text[n] == '.' || text[n] == 'e' || text[n] == 'E' ||
          text[n] == '-' || (text[n] == '+' && n > 0))) {
    copy[n] = text[n];
    ++n;
  }
  copy[n] = '\0';
  if (n == 0) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(copy, &end);
  if (end == copy) return std::nullopt;
  used = static_cast<std::size_t>(end - copy);
  return value;
}

std::size_t WriteGeneral(double value, int digits, char* out) {
  const int written = std::snprintf(out, 32, "%.*g", digits, value);
  return written > 0 ? static_cast<std::size_t>(written < 32 ? written : 31) : 0;
}

std::size_t WriteShortest(float value, char* out) {
  // Nine significant digits always read back as the same float.
  for (int digits = 1; digits < 9; ++digits) {
    const std::size_t size = WriteGeneral(value, digits, out);
    if (std::strtof(out, nullptr) == value) return size;
  }
  return WriteGeneral(value, 9, out);
}

}  // namespace plumora
