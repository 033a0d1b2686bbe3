#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/reader.h"

namespace plumora {

/// One of the game's save files.
struct SaveFileKind {
  const char* name;         /// its file name without the slash: "powerups"
  const char* description;  /// for messages: "power-up table"
  const char* rootClass;
  const NrbfSchema& (*schema)();
  /// Why the game's own loader refuses the bytes, if it does.
  std::optional<std::string> (*refusal)(std::span<const std::uint8_t> bytes);
};

/// A file read as the kind whose root class it names.
struct SaveFileRead {
  const SaveFileKind* kind = nullptr;
  NrbfReadResult result;
  /// Why the game would not load a file that reads (empty when it would).
  std::string refused;
};

/// Largest file the tool reads; save files are a few kilobytes.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 16u << 20;

/// The whole file, or nothing with the reason in `error`.
std::optional<std::vector<std::uint8_t>> LoadFileBytes(const std::filesystem::path& path, std::string& error);
/// Reads the bytes as each kind in turn and keeps the first that reads, with the game's own
/// verdict on it. When none reads, the error is the one of the kind whose root class name the
/// bytes contain (else the first).
SaveFileRead ReadSaveFile(std::span<const std::uint8_t> bytes);

}  // namespace plumora
