/*
 * Runs the record pass and then the link pass over the input, turning a FormatError thrown by
 * either into the result's error text.
 */
#include "platform/nrbf/reader.h"

#include <utility>

#include "platform/nrbf/cursor.h"
#include "platform/nrbf/reader_passes.h"

namespace plumora {

NrbfReadResult ReadNrbf(std::span<const std::uint8_t> bytes, const NrbfSchema& schema) {
  NrbfReadResult result;
  try {
    result.graph.emplace(nrbf::LinkGraph(nrbf::ParseRecords(bytes, schema), schema));
  } catch (const nrbf::FormatError& error) {
    result.error = error.what();
  }
  return result;
}

}  // namespace plumora
