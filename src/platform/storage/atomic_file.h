#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace plumora {

/// Replaces the file at `path` with `bytes` so that a crash or power loss leaves either the old
/// file or the new one, never a mix: a temporary file in the same directory is written and
/// synced, renamed over the target, and the directory is synced. Any failed step is a failed
/// save: one error line, false, no temporary file left, and (up to the rename) the old file
/// untouched. A failed close or directory sync after the rename reports false with the new file
/// in place.
/// Temporary files that earlier saves of `path` left when they were killed are removed first.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// Removes the temporary files that saves of `path` killed before their rename left beside it
/// (see RemoveLeftoverTemporaryFiles). Worth calling when the file is loaded, since a file
/// that is rarely saved would otherwise keep them for a long time.
void RemoveInterruptedSaves(const std::filesystem::path& path);

/// The whole content of the regular file at `path`, or nothing when it cannot be read. A missing
/// file gives nothing quietly (absence is an answer the caller words); any other failure, a
/// file larger than `maxBytes` included, logs one error line.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

/// True when a regular file exists at `path`.
bool FileExists(const std::filesystem::path& path);

}  // namespace plumora
