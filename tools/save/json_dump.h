#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/nrbf/graph.h"

namespace plumora {

/// The graph from its root as JSON: an object is {"class": name, "members": {...}}, arrays
/// are lists, absent values null, floats in their shortest exact form. Shared nodes are
/// printed wherever they are referred to; nothing when that would pass `maxValues` values
/// (a small file of shared references must not print without end).
std::optional<nlohmann::ordered_json> GraphToJson(const NrbfGraph& graph, std::size_t maxValues);

}  // namespace plumora
