#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/nrbf/graph.h"
#include "platform/nrbf/schema.h"

namespace plumora {

/// Most member and element values one file may hold. Far beyond any save file, and what
/// keeps a short file of absent-element runs from making the reader allocate without end.
inline constexpr std::size_t kNrbfMaxValues = std::size_t{1} << 20;

/// The outcome of reading one file: a graph, or why there is none.
struct NrbfReadResult {
  std::optional<NrbfGraph> graph;
  std::string error;
};

/// Reads one MS-NRBF stream holding objects of the schema's classes, in any record order and
/// ID assignment the format allows: references forward and backward, records inline or at
/// the top level, absent values, classes matched by class and member names (the library name
/// is ignored), and .NET's List<T> where the schema has an array of T. Anything else is
/// refused with a one-line reason in `error`, not logged (the caller words it): classes or
/// members the schema lacks, unknown records, truncation, lengths past the end, dangling or
/// duplicate IDs, reference cycles, invalid UTF-8, unknown enumeration codes, more than
/// kNrbfMaxValues values. Memory and time stay proportional to the input.
NrbfReadResult ReadNrbf(std::span<const std::uint8_t> bytes, const NrbfSchema& schema);

}  // namespace plumora
