#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/nrbf/schema.h"

namespace plumora {

/// A node of an NrbfGraph, by index.
struct NrbfRef {
  std::int32_t node = -1;
  bool operator==(const NrbfRef&) const = default;
};

/// One member or element value: absent (null), a 32-bit integer, a 32-bit float, or a node.
using NrbfValue = std::variant<std::monostate, std::int32_t, float, NrbfRef>;

/// What a node is.
enum class NrbfNodeKind : std::uint8_t { Object, String, Int32Array, SingleArray, ObjectArray };

/// One object of the graph. A node may be referred to from many places (shared strings).
struct NrbfNode {
  NrbfNodeKind kind = NrbfNodeKind::Object;
  /// Object: index of its class in the schema. ObjectArray: class of its elements (-1 unknown).
  std::int32_t classIndex = -1;
  /// String: the text.
  std::string text{};
  /// Object: the members in schema order. ObjectArray: the elements (null or object nodes).
  std::vector<NrbfValue> values{};
  std::vector<std::int32_t> int32s{};
  std::vector<float> singles{};
};

class NrbfGraph;

/// A read-only view of one object node with access by member name. Asking for a member the
/// class lacks, or as a type it is not, is a programmer error.
class NrbfObject {
 public:
  NrbfObject(const NrbfGraph& graph, NrbfRef ref);

  NrbfRef Ref() const { return ref_; }
  const NrbfClass& Class() const;
  const std::string& ClassName() const { return Class().name; }
  /// The raw value of `member`.
  const NrbfValue& Value(std::string_view member) const;
  bool IsNull(std::string_view member) const;
  std::int32_t Int32(std::string_view member) const;
  float Single(std::string_view member) const;
  /// The text of `member`, or nullptr when it is absent.
  const std::string* String(std::string_view member) const;
  /// The array of `member`, or nullptr when it is absent.
  const std::vector<std::int32_t>* Int32s(std::string_view member) const;
  const std::vector<float>* Singles(std::string_view member) const;
  /// The object of `member`, or nothing when it is absent.
  std::optional<NrbfObject> Object(std::string_view member) const;
  /// The elements of the object array `member` (empty when it is absent), each an object or
  /// nothing for an absent element.
  std::vector<std::optional<NrbfObject>> Objects(std::string_view member) const;

 private:
  const NrbfValue& Typed(std::string_view member, NrbfKind kind) const;
  const NrbfNode* Target(const NrbfValue& value) const;

  const NrbfGraph* graph_;
  NrbfRef ref_;
};

/// An object graph of the classes of one schema: what a save file holds. Built either by
/// ReadNrbf or by hand with the Add and Set operations, then written by WriteNrbf.
class NrbfGraph {
 public:
  explicit NrbfGraph(NrbfSchema schema);
  /// A graph made of finished nodes (what the reader builds).
  NrbfGraph(NrbfSchema schema, std::vector<NrbfNode> nodes, NrbfRef root);

  const NrbfSchema& Schema() const { return schema_; }
  const NrbfNode& Node(NrbfRef ref) const;
  std::size_t NodeCount() const { return nodes_.size(); }
  NrbfRef RootRef() const { return root_; }
  /// The root object. The graph must have one.
  NrbfObject Root() const;

  /// A new object of `className` with its members at their defaults (0, or absent).
  NrbfRef AddObject(std::string_view className);
  /// A string node. Equal texts share one node, so the writer writes a text once and refers
  /// to it afterwards, as it does for a string object shared between records.
  NrbfRef AddString(std::string_view text);
  NrbfRef AddInt32Array(std::span<const std::int32_t> values);
  NrbfRef AddSingleArray(std::span<const float> values);
  /// A new array of `length` absent elements, each to be set to an object of `elementClass`.
  NrbfRef AddObjectArray(std::string_view elementClass, std::size_t length);
  /// Sets a member; the value must fit the member's declared type.
  void Set(NrbfRef object, std::string_view member, NrbfValue value);
  /// Sets one element of an object array to an object of its class, or to absent.
  void SetElement(NrbfRef array, std::size_t index, std::optional<NrbfRef> element);
  void SetRoot(NrbfRef root);

 private:
  NrbfRef Add(NrbfNode node);
  NrbfNode& Mutable(NrbfRef ref);
  bool Fits(const NrbfType& type, const NrbfValue& value) const;

  NrbfSchema schema_;
  std::vector<NrbfNode> nodes_;
  std::unordered_map<std::string, NrbfRef> strings_;
  NrbfRef root_;
};

}  // namespace plumora
