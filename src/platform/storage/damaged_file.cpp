/*
 * Moves a file and its companions to one unused numbered name, companions before the file, and
 * stops at the first rename that fails.
 */
#include "platform/storage/damaged_file.h"

#include <system_error>

#include "platform/log/log.h"

namespace plumora {
namespace {

// The link itself is examined, so a dangling link counts as taken.
bool IsFree(const std::string& name) {
  std::error_code ec;
  return std::filesystem::symlink_status(name, ec).type() == std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path MoveAsideDamaged(const std::filesystem::path& file, std::span<const char* const> companions,
                                       std::string& error) {
  const std::string base = file.string();
  std::string target;
  auto allFree = [&] {
    for (const char* suffix : companions) {
      if (!IsFree(target + suffix)) return false;
    }
    return IsFree(target);
  };
  // One number serves the whole set: if only "a.damaged-1-wal" exists, "a" and "a-wal" both take
  // number 2 and still match by name.
  for (int n = 1;; ++n) {
    target = base + ".damaged-" + std::to_string(n);
    if (allFree()) break;
  }
  auto move = [&](const char* suffix) {
    std::string from = base + suffix;
    if (IsFree(from)) return true;
    std::error_code ec;
    std::filesystem::rename(from, target + suffix, ec);
    if (ec) error = Log::Format("cannot rename {0}: {1}", from, ec.message());
    return !ec;
  };
  for (const char* suffix : companions) {
    if (!move(suffix)) return {};
  }
  if (!move("")) return {};
  return target;
}

}  // namespace plumora
