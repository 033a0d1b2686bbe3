#pragma once
#include <cstdint>
#include <vector>

#include "platform/nrbf/graph.h"

namespace plumora {

/// Writes the graph as one MS-NRBF stream, byte for byte as .NET's BinaryFormatter writes the
/// same graph: IDs in the order objects are first met (root 1, the library 2, and a number
/// spent on each later look-up of a written object, as its ID generator does),
/// objects in the order they were queued, strings inline where first met and referenced
/// afterwards, the first object of each class with its full metadata and later ones by ID,
/// and runs of absent array elements folded into one record. Only what the root reaches is
/// written. The graph must have a root.
std::vector<std::uint8_t> WriteNrbf(const NrbfGraph& graph);

}  // namespace plumora
