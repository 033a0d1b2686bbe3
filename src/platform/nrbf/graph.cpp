/*
 * Keeps an object graph as one vector of nodes that refer to each other by index, and gives read
 * access by member name. Building goes through the Add methods, which append a node and return its
 * index, then through Set, SetElement and SetRoot, which test a value against the schema before
 * storing it. Reading starts at Root, whose NrbfObject finds a member's position through its class
 * and follows references to further nodes. Misuse is handled by assertions, not by return values.
 */
#include "platform/nrbf/graph.h"

#include <utility>

#include "platform/log/assert.h"

namespace plumora {

// The view keeps a pointer to the graph, so the graph must outlive it and stay in place. Class
// relies on the kind asserted here, because classIndex means an object's own class only on object
// nodes.
NrbfObject::NrbfObject(const NrbfGraph& graph, NrbfRef ref) : graph_(&graph), ref_(ref) {
  PLUMORA_ASSERT(graph.Node(ref).kind == NrbfNodeKind::Object, "NrbfObject needs an object node");
}

const NrbfClass& NrbfObject::Class() const {
  return graph_->Schema().classes[graph_->Node(ref_).classIndex];
}

const NrbfValue& NrbfObject::Value(std::string_view member) const {
  int index = Class().MemberIndex(member);
  PLUMORA_ASSERT(index >= 0, "no such member in this class: check the name against the schema");
  // A member's position in its class is also its position in the node's values, so the two must
  // stay in the same order.
  return graph_->Node(ref_).values[index];
}

bool NrbfObject::IsNull(std::string_view member) const {
  return std::holds_alternative<std::monostate>(Value(member));
}

// Compares the requested kind with the schema, not with the stored value. The std::get calls in
// Int32 and Single therefore rely on the stored value matching its member, as Set and the link
// pass ensure; a mismatch would throw std::bad_variant_access.
const NrbfValue& NrbfObject::Typed(std::string_view member, NrbfKind kind) const {
  int index = Class().MemberIndex(member);
  PLUMORA_ASSERT(index >= 0, "no such member in this class: check the name against the schema");
  PLUMORA_ASSERT(Class().members[index].type.kind == kind, "member read as a type other than its own");
  return graph_->Node(ref_).values[index];
}

// A null value gives nullptr, which String, Int32s, Singles and Objects turn into their result for
// an absent member.
const NrbfNode* NrbfObject::Target(const NrbfValue& value) const {
  const NrbfRef* ref = std::get_if<NrbfRef>(&value);
  return ref ? &graph_->Node(*ref) : nullptr;
}

std::int32_t NrbfObject::Int32(std::string_view member) const {
  return std::get<std::int32_t>(Typed(member, NrbfKind::Int32));
}

float NrbfObject::Single(std::string_view member) const {
  return std::get<float>(Typed(member, NrbfKind::Single));
}

const std::string* NrbfObject::String(std::string_view member) const {
  const NrbfNode* node = Target(Typed(member, NrbfKind::String));
  return node ? &node->text : nullptr;
}

const std::vector<std::int32_t>* NrbfObject::Int32s(std::string_view member) const {
  const NrbfNode* node = Target(Typed(member, NrbfKind::Int32Array));
  return node ? &node->int32s : nullptr;
}

const std::vector<float>* NrbfObject::Singles(std::string_view member) const {
  const NrbfNode* node = Target(Typed(member, NrbfKind::SingleArray));
  return node ? &node->singles : nullptr;
}

std::optional<NrbfObject> NrbfObject::Object(std::string_view member) const {
  const NrbfRef* ref = std::get_if<NrbfRef>(&Typed(member, NrbfKind::Object));
  if (!ref) return std::nullopt;
  return NrbfObject(*graph_, *ref);
}

// An absent array and an array of length zero both give an empty vector. Absent elements keep
// their place, so positions in the result match those in the file's array.
std::vector<std::optional<NrbfObject>> NrbfObject::Objects(std::string_view member) const {
  std::vector<std::optional<NrbfObject>> out;
  const NrbfNode* array = Target(Typed(member, NrbfKind::ObjectArray));
  if (!array) return out;
  out.reserve(array->values.size());
  for (const NrbfValue& element : array->values) {
    const NrbfRef* ref = std::get_if<NrbfRef>(&element);
    out.push_back(ref ? std::optional<NrbfObject>(NrbfObject(*graph_, *ref)) : std::nullopt);
  }
  return out;
}

NrbfGraph::NrbfGraph(NrbfSchema schema) : schema_(std::move(schema)) {}

// Takes the nodes as they are, without testing them against the schema; the caller must have done
// so, as LinkGraph does.
NrbfGraph::NrbfGraph(NrbfSchema schema, std::vector<NrbfNode> nodes, NrbfRef root)
    : schema_(std::move(schema)), nodes_(std::move(nodes)), root_(root) {}

const NrbfNode& NrbfGraph::Node(NrbfRef ref) const {
  PLUMORA_ASSERT(ref.node >= 0 && static_cast<std::size_t>(ref.node) < nodes_.size(),
                 "NrbfRef from another graph, or never set");
  return nodes_[ref.node];
}

// The cast is valid because this method is not const, so nodes_ is not const either; going through
// Node keeps the range check in one place.
NrbfNode& NrbfGraph::Mutable(NrbfRef ref) { return const_cast<NrbfNode&>(Node(ref)); }

NrbfObject NrbfGraph::Root() const {
  PLUMORA_ASSERT(root_.node >= 0, "the graph has no root: call SetRoot");
  return NrbfObject(*this, root_);
}

// Appending may move the whole vector, so references from Node and pointers from String, Int32s or
// Singles must not be kept across an Add. An NrbfRef is an index and stays valid.
NrbfRef NrbfGraph::Add(NrbfNode node) {
  nodes_.push_back(std::move(node));
  return NrbfRef{static_cast<std::int32_t>(nodes_.size() - 1)};
}

NrbfRef NrbfGraph::AddObject(std::string_view className) {
  int index = schema_.ClassIndex(className);
  PLUMORA_ASSERT(index >= 0, "AddObject with a class the schema lacks");
  NrbfNode node{.kind = NrbfNodeKind::Object, .classIndex = index};
  // Values are appended in schema order, which the lookup by MemberIndex depends on. Numbers must
  // start at zero because Int32 and Single have no absent state and their getters expect a number.
  // A class with an Int32, a Single and a String member starts as 0, 0.0f, null.
  for (const NrbfMember& member : schema_.classes[index].members) {
    switch (member.type.kind) {
      case NrbfKind::Int32: node.values.emplace_back(std::int32_t{0}); break;
      case NrbfKind::Single: node.values.emplace_back(0.0f); break;
      default: node.values.emplace_back(std::monostate{}); break;
    }
  }
  return Add(std::move(node));
}

NrbfRef NrbfGraph::AddString(std::string_view text) {
  // A text added twice gives back the first node's index and leaves the node count unchanged.
  // Editing a string node in place would therefore change it for everything that refers to it.
  auto found = strings_.find(std::string(text));
  if (found != strings_.end()) return found->second;
  NrbfRef ref = Add(NrbfNode{.kind = NrbfNodeKind::String, .text = std::string(text)});
  strings_.emplace(std::string(text), ref);
  return ref;
}

NrbfRef NrbfGraph::AddInt32Array(std::span<const std::int32_t> values) {
  return Add(NrbfNode{.kind = NrbfNodeKind::Int32Array, .int32s = {values.begin(), values.end()}});
}

NrbfRef NrbfGraph::AddSingleArray(std::span<const float> values) {
  return Add(NrbfNode{.kind = NrbfNodeKind::SingleArray, .singles = {values.begin(), values.end()}});
}

NrbfRef NrbfGraph::AddObjectArray(std::string_view elementClass, std::size_t length) {
  int index = schema_.ClassIndex(elementClass);
  PLUMORA_ASSERT(index >= 0, "AddObjectArray with a class the schema lacks");
  return Add(NrbfNode{.kind = NrbfNodeKind::ObjectArray,
                      .classIndex = index,
                      .values = std::vector<NrbfValue>(length)});
}

// Numeric kinds are tested before null, since only the kinds stored as references may be absent.
bool NrbfGraph::Fits(const NrbfType& type, const NrbfValue& value) const {
  if (type.kind == NrbfKind::Int32) return std::holds_alternative<std::int32_t>(value);
  if (type.kind == NrbfKind::Single) return std::holds_alternative<float>(value);
  if (std::holds_alternative<std::monostate>(value)) return true;
  const NrbfRef* ref = std::get_if<NrbfRef>(&value);
  if (!ref) return false;
  const NrbfNode& node = Node(*ref);
  int classIndex = schema_.ClassIndex(type.className);
  switch (type.kind) {
    case NrbfKind::String: return node.kind == NrbfNodeKind::String;
    case NrbfKind::Int32Array: return node.kind == NrbfNodeKind::Int32Array;
    case NrbfKind::SingleArray: return node.kind == NrbfNodeKind::SingleArray;
    case NrbfKind::Object: return node.kind == NrbfNodeKind::Object && node.classIndex == classIndex;
    // Comparing the array's own class is enough here, because SetElement admits only objects of
    // that class.
    case NrbfKind::ObjectArray: return node.kind == NrbfNodeKind::ObjectArray && node.classIndex == classIndex;
    default: return false;
  }
}

void NrbfGraph::Set(NrbfRef object, std::string_view member, NrbfValue value) {
  NrbfNode& node = Mutable(object);
  PLUMORA_ASSERT(node.kind == NrbfNodeKind::Object, "Set on a node that is not an object");
  const NrbfClass& type = schema_.classes[node.classIndex];
  int index = type.MemberIndex(member);
  PLUMORA_ASSERT(index >= 0, "Set on a member the class lacks");
  PLUMORA_ASSERT(Fits(type.members[index].type, value), "Set with a value of another type than the member's");
  node.values[index] = value;
}

void NrbfGraph::SetElement(NrbfRef array, std::size_t index, std::optional<NrbfRef> element) {
  NrbfNode& node = Mutable(array);
  PLUMORA_ASSERT(node.kind == NrbfNodeKind::ObjectArray && index < node.values.size(),
                 "SetElement outside an object array");
  if (!element) {
    node.values[index] = std::monostate{};
    return;
  }
  // Node also asserts that the element's index lies in this graph's range before its class is
  // compared.
  const NrbfNode& target = Node(*element);
  PLUMORA_ASSERT(target.kind == NrbfNodeKind::Object && target.classIndex == node.classIndex,
                 "SetElement with an object of another class than the array's");
  node.values[index] = *element;
}

void NrbfGraph::SetRoot(NrbfRef root) {
  // Refuses an unset reference too: its index of -1 fails the assertion inside Node.
  PLUMORA_ASSERT(Node(root).kind == NrbfNodeKind::Object, "the root must be an object");
  root_ = root;
}

}  // namespace plumora
