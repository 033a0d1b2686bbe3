/*
 * Holds one process-wide path that stays empty until Set succeeds. Set makes the given path
 * absolute, creates the directory, proves that a file can be made in it and stores the path last,
 * so a refused path leaves the earlier one in force. Path and File read that same state and need
 * Set to come first. Default only asks SDL for a location and stores nothing.
 */
#include "platform/storage/data_directory.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_files.h"

namespace plumora {
namespace {

std::filesystem::path& Current() {
  static std::filesystem::path current;
  return current;
}

// The explicit length 3 keeps the NUL in the searched set; a plain literal would end before it.
// Names such as "a..b" are refused too.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// A directory can look writable by its mode bits and still refuse a file (a read-only mount,
// a full quota), so the check is to create one.
constexpr std::string_view kProbePrefix = ".plumora-write-check-";

// mkstemp writes the name it chose into the probe string, which unlink then needs.
std::optional<std::string> WriteProbe(const std::filesystem::path& directory) {
  std::string probe = TemporaryFileTemplate(directory, kProbePrefix);
  int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    return Log::Format("data directory {0} is not writable: {1}", directory.string(), std::strerror(errno));
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> DataDirectory::Default() {
  char* pref = SDL_GetPrefPath("Plumora", "Plumora");
  if (pref == nullptr) {
    Log::Error(Log::Format("storage: the system has no data directory for the game: {0}", SDL_GetError()));
    return std::nullopt;
  }
  std::filesystem::path path(pref);
  SDL_free(pref);
  // SDL ends the path with a separator; the game's file names bring their own.
  return path.has_filename() ? path : path.parent_path();
}

std::optional<std::string> DataDirectory::Set(const std::filesystem::path& path) {
  if (path.empty()) return std::string("data directory is an empty path");
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return Log::Format("data directory {0} cannot be resolved: {1}", path.string(), ec.message());
  // "/x/saves/" has no file name after its last separator, so its parent, "/x/saves", is taken.
  if (!absolute.has_filename()) absolute = absolute.parent_path();

  // Kept apart from the status error: it only words the message, while what is found at the path
  // decides.
  std::error_code createError;
  std::filesystem::create_directories(absolute, createError);
  std::filesystem::file_status status = std::filesystem::status(absolute, ec);
  if (!std::filesystem::is_directory(status)) {
    if (std::filesystem::exists(status)) return Log::Format("data directory {0} is not a directory", absolute.string());
    return Log::Format("data directory {0} cannot be created: {1}", absolute.string(), createError.message());
  }
  if (std::optional<std::string> error = WriteProbe(absolute)) return error;
  // A start killed between creating and removing its probe left the probe behind.
  RemoveLeftoverTemporaryFiles(absolute, kProbePrefix);
  Current() = std::move(absolute);
  return std::nullopt;
}

bool DataDirectory::IsSet() { return !Current().empty(); }

const std::filesystem::path& DataDirectory::Path() {
  PLUMORA_ASSERT(IsSet(), "DataDirectory used before DataDirectory::Set: set it at start-up (Default() or --data-dir)");
  return Current();
}

std::filesystem::path DataDirectory::File(std::string_view name) {
  // Joining an absolute name would drop the directory, so one leading "/" goes: "/powerups"
  // becomes "powerups", while "//x" leaves "/x", which fails the check.
  std::string_view plain = name.starts_with('/') ? name.substr(1) : name;
  PLUMORA_ASSERT(IsPlainFileName(plain),
                 "DataDirectory::File takes one file name such as \"/powerups\": no \"..\", no other separators");
  return Path() / plain;
}

}  // namespace plumora
