/*
 * Turns a decoded graph into a JSON tree by walking it depth first from the root. Object takes a
 * class's members in their listed order and hands each to Value, which goes back to Object for
 * nested objects. Both draw on one shared budget; once it runs out, an empty optional travels up
 * through the callers, so no partial tree is returned.
 */
#include "json_dump.h"

#include <cstdlib>

#include "platform/core/number_text.h"

namespace plumora {
namespace {

/// The float as the double its shortest decimal form names, so 0.2f prints as 0.2.
double Shortest(float value) {
  // Widening 0.2f directly would print as 0.20000000298023224; going through the text gives the
  // double nearest to 0.2.
  char text[32];
  WriteShortest(value, text);
  return std::strtod(text, nullptr);
}

class Printer {
 public:
  Printer(const NrbfGraph& graph, std::size_t maxValues) : graph_(graph), left_(maxValues) {}

  bool Spend(std::size_t count) {
    if (count > left_) return false;
    left_ -= count;
    return true;
  }

  // Recursion follows the schema's member types and the reader refused cycles, so with the
  // save files' schemas (three classes deep at most) the depth is bounded, whatever the file.
  std::optional<nlohmann::ordered_json> Object(NrbfObject object) {
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    for (const NrbfMember& member : object.Class().members) {
      std::optional<nlohmann::ordered_json> value = Value(member.type, object.Value(member.name));
      if (!value) return std::nullopt;
      members[member.name] = std::move(*value);
    }
    return nlohmann::ordered_json{{"class", object.ClassName()}, {"members", std::move(members)}};
  }

  std::optional<nlohmann::ordered_json> Value(const NrbfType& type, const NrbfValue& value) {
    // Charged per visit, so a node referred to twice is paid for twice.
    if (!Spend(1)) return std::nullopt;
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (const auto* number = std::get_if<float>(&value)) return Shortest(*number);
    const NrbfRef* ref = std::get_if<NrbfRef>(&value);
    // This is JSON null, a value like the others; std::nullopt would mean the budget ran out.
    if (!ref) return nullptr;
    const NrbfNode& node = graph_.Node(*ref);
    switch (type.kind) {
      case NrbfKind::String:
        // Text costs one more per full 16 bytes: a 40-byte string takes 1 + 2 = 3.
        if (!Spend(node.text.size() / 16)) return std::nullopt;
        return node.text;
      case NrbfKind::Int32Array:
        if (!Spend(node.int32s.size())) return std::nullopt;
        return node.int32s;
      case NrbfKind::SingleArray: {
        if (!Spend(node.singles.size())) return std::nullopt;
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (float element : node.singles) list.push_back(Shortest(element));
        return list;
      }
      case NrbfKind::Object: return Object(NrbfObject(graph_, *ref));
      case NrbfKind::ObjectArray: {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // Value picks its case by the declared type, so the items need an element type of their
        // own; each is charged there.
        NrbfType element = NrbfType::Object(type.className);
        for (const NrbfValue& item : node.values) {
          std::optional<nlohmann::ordered_json> printed = Value(element, item);
          if (!printed) return std::nullopt;
          list.push_back(std::move(*printed));
        }
        return list;
      }
      default: return nullptr;
    }
  }

 private:
  const NrbfGraph& graph_;
  std::size_t left_;
};

}  // namespace

std::optional<nlohmann::ordered_json> GraphToJson(const NrbfGraph& graph, std::size_t maxValues) {
  return Printer(graph, maxValues).Object(graph.Root());
}

}  // namespace plumora
