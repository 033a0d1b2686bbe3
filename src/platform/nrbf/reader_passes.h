#pragma once
// The reader's two passes: records into nodes that still name each other by object ID, then
// those IDs linked into a checked graph.
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/graph.h"
#include "platform/nrbf/schema.h"

namespace plumora::nrbf {

/// What the record pass found. Every NrbfRef in `nodes` holds an object ID, not an index.
struct ParsedStream {
  std::vector<NrbfNode> nodes;
  /// The object ID of each node, for messages.
  std::vector<std::int32_t> ids;
  std::unordered_map<std::int32_t, std::int32_t> nodeById;
  std::int32_t rootId = 0;
  /// Element class of each List<T> met; a list node's classIndex is the schema's class count
  /// plus its index here, and its values are _items, _size and _version.
  std::vector<std::int32_t> listElementClasses;
  /// Values allocated so far, counted against kNrbfMaxValues.
  std::size_t values = 0;
};

/// The member layout of List<T> as the reader expects it, for an element class.
NrbfClass ListClass(const std::string& elementClass);

/// Reads the records; throws FormatError.
ParsedStream ParseRecords(std::span<const std::uint8_t> bytes, const NrbfSchema& schema);
/// Resolves references, refuses cycles, turns lists into arrays and checks every object
/// against the schema; throws FormatError.
NrbfGraph LinkGraph(ParsedStream stream, const NrbfSchema& schema);

}  // namespace plumora::nrbf
