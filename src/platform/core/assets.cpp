#include "platform/core/assets.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace plumora {

namespace {

// Sizes beyond this are not trusted to pre-size the buffer (a directory reports anything).
constexpr Sint64 kLargestAsset = Sint64{256} << 20;

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

bool IsDirectory(const std::string& dir) {
  std::error_code error;
  return std::filesystem::is_directory(dir, error);
}

std::string FindRoot() {
  if (const char* chosen = std::getenv("PLUMORA_ASSETS"); chosen != nullptr && *chosen != '\0') {
    return WithSlash(chosen);
  }
  if (char* base = SDL_GetBasePath()) {
    const std::string exe = WithSlash(base);
    SDL_free(base);
    for (const std::string& candidate : {exe + "assets", exe + "../share/plumora/assets"}) {
      if (IsDirectory(candidate)) return WithSlash(candidate);
    }
  }
#ifdef PLUMORA_SOURCE_ASSETS
  if (IsDirectory(PLUMORA_SOURCE_ASSETS)) return WithSlash(PLUMORA_SOURCE_ASSETS);
#endif
  return {};
}

std::optional<std::string>& ChosenRoot() {
  static std::optional<std::string> root;
  return root;
}

}  // namespace

const std::string& Assets::Root() {
  std::optional<std::string>& root = ChosenRoot();
  if (!root) root = FindRoot();
  return *root;
}

void Assets::SetRoot(std::string root) {
  ChosenRoot() = root.empty() ? std::optional<std::string>() : std::optional<std::string>(WithSlash(std::move(root)));
}

std::string Assets::Where(std::string_view path) {
  if (path.starts_with('/')) return std::string(path);
  return Root() + std::string(path);
}

SDL_RWops* Assets::Open(std::string_view path) { return SDL_RWFromFile(Where(path).c_str(), "rb"); }

std::optional<std::string> Assets::Read(std::string_view path) {
  SDL_RWops* file = Open(path);
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  const Sint64 size = SDL_RWsize(file);
  if (size > 0 && size <= kLargestAsset) bytes.resize(static_cast<std::size_t>(size));
  // A size the stream does not know (-1) or a short read: read on until the end.
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) bytes.resize(bytes.size() + 4096);
    const std::size_t got = SDL_RWread(file, bytes.data() + have, 1, bytes.size() - have);
    if (got == 0) break;
    have += got;
  }
  bytes.resize(have);
  SDL_RWclose(file);
  // Nothing read from something that claimed a size (or none): a directory, a read error.
  if (have == 0 && size != 0) return std::nullopt;
  return bytes;
}

}  // namespace plumora
