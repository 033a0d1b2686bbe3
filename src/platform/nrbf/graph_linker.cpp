// The link pass: object IDs become node indices, then the graph is checked as a whole.
#include <string>
#include <utility>

#include "platform/nrbf/cursor.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/reader_passes.h"

namespace plumora::nrbf {
namespace {

// Carries no byte offset, unlike Cursor::Fail, because linking works on nodes already parsed; the
// messages name object IDs where they can.
[[noreturn]] void Refuse(const std::string& message) { throw FormatError(message); }

const char* KindName(NrbfKind kind) {
  switch (kind) {
    case NrbfKind::Int32: return "an Int32";
    case NrbfKind::Single: return "a Single";
    case NrbfKind::String: return "a string";
    case NrbfKind::Object: return "an object";
    case NrbfKind::Int32Array: return "an Int32 array";
    case NrbfKind::SingleArray: return "a Single array";
    case NrbfKind::ObjectArray: return "an object array";
  }
  return "?";
}

class Linker {
 public:
  Linker(ParsedStream stream, const NrbfSchema& schema) : s_(std::move(stream)), schema_(schema) {}

  // The order of the passes matters. Resolve comes first because the others use references as
  // indices. Lists become arrays before FindElementClasses, so their copied items are classified
  // as well, and before CheckObject, which looks up classes in the schema and could not do so for
  // a list's index.
  NrbfGraph Run() {
    Resolve();
    RefuseCycles();
    ListsToArrays();
    FindElementClasses();
    for (std::size_t i = 0; i < s_.nodes.size(); ++i) {
      const NrbfNode& node = s_.nodes[i];
      if (node.kind == NrbfNodeKind::Object) CheckObject(static_cast<std::int32_t>(i));
    }
    auto root = s_.nodeById.find(s_.rootId);
    if (root == s_.nodeById.end()) Refuse("the root object " + std::to_string(s_.rootId) + " is not in the file");
    // Lists are arrays by now, so a list as the root is refused here too.
    if (s_.nodes[root->second].kind != NrbfNodeKind::Object) Refuse("the root is not an object of a saved class");
    return NrbfGraph(schema_, std::move(s_.nodes), NrbfRef{root->second});
  }

 private:
  // Until this pass a reference holds the file's object ID; afterwards it holds a node index. It
  // must run exactly once, since a second run would look up indices as if they were IDs.
  void Resolve() {
    for (NrbfNode& node : s_.nodes) {
      for (NrbfValue& value : node.values) {
        NrbfRef* ref = std::get_if<NrbfRef>(&value);
        if (!ref) continue;
        auto found = s_.nodeById.find(ref->node);
        if (found == s_.nodeById.end()) {
          Refuse("a reference to object " + std::to_string(ref->node) + ", which the file does not hold");
        }
        ref->node = found->second;
      }
    }
  }

  /// Depth-first over the references with an explicit stack; a reference back to a node on
  /// the current path is a cycle. Saved tables are trees with shared leaves, never loops.
  void RefuseCycles() {
    // A finished node may be met again, which is how shared leaves pass. If A and B both refer to
    // C, C is done when B reaches it; if A refers to B and B back to A, A is still on the path and
    // the file is refused.
    enum : std::uint8_t { kNew, kOnPath, kDone };
    std::vector<std::uint8_t> state(s_.nodes.size(), kNew);
    std::vector<std::pair<std::int32_t, std::size_t>> path;
    for (std::size_t start = 0; start < s_.nodes.size(); ++start) {
      if (state[start] != kNew) continue;
      path.emplace_back(static_cast<std::int32_t>(start), 0);
      state[start] = kOnPath;
      while (!path.empty()) {
        auto& [node, next] = path.back();
        const std::vector<NrbfValue>& values = s_.nodes[node].values;
        if (next == values.size()) {
          state[node] = kDone;
          path.pop_back();
          continue;
        }
        // The position moves on before a child is pushed, so the scan resumes at the following
        // value once the child is done. Pushing may reallocate path and invalidate node and next,
        // so neither is used after it.
        const NrbfRef* ref = std::get_if<NrbfRef>(&values[next++]);
        if (!ref) continue;
        if (state[ref->node] == kOnPath) Refuse("a reference cycle through object " + std::to_string(s_.ids[ref->node]));
        if (state[ref->node] == kNew) {
          state[ref->node] = kOnPath;
          path.emplace_back(ref->node, 0);
        }
      }
    }
  }

  // Class indices from the schema's class count upwards stand for lists. With 5 schema classes,
  // index 5 is entry 0 of listElementClasses and index 6 is entry 1.
  bool IsList(const NrbfNode& node) const {
    return node.kind == NrbfNodeKind::Object && node.classIndex >= static_cast<std::int32_t>(schema_.classes.size());
  }

  /// Each List<T> becomes the array of its first _size items. All lists are checked before
  /// any is replaced, so a list whose items are another list is refused whatever the order.
  void ListsToArrays() {
    std::vector<std::int32_t> lists;
    for (std::size_t i = 0; i < s_.nodes.size(); ++i) {
      const NrbfNode& node = s_.nodes[i];
      if (!IsList(node)) continue;
      const std::string id = std::to_string(s_.ids[i]);
      // A list node's values are its items, its size and a further integer that is checked for its
      // type but not used.
      const std::int32_t* size = std::get_if<std::int32_t>(&node.values[1]);
      if (!size || !std::holds_alternative<std::int32_t>(node.values[2])) Refuse("list " + id + " without a size");
      // Stays 0 when the items are null, so such a list passes only with size 0.
      std::size_t capacity = 0;
      if (const NrbfRef* items = std::get_if<NrbfRef>(&node.values[0])) {
        const NrbfNode& array = s_.nodes[items->node];
        if (array.kind != NrbfNodeKind::ObjectArray) Refuse("list " + id + " whose items are not an array");
        capacity = array.values.size();
      } else if (!std::holds_alternative<std::monostate>(node.values[0])) {
        Refuse("list " + id + " whose items are not an array");
      }
      // An array of 4 items allows sizes 0 to 4: size 3 drops the last item, while 5 or -1 is
      // refused.
      if (*size < 0 || static_cast<std::size_t>(*size) > capacity) {
        Refuse("list " + id + " of size " + std::to_string(*size) + " with room for " + std::to_string(capacity));
      }
      lists.push_back(static_cast<std::int32_t>(i));
    }
    for (std::int32_t index : lists) {
      NrbfNode& list = s_.nodes[index];
      auto size = static_cast<std::size_t>(std::get<std::int32_t>(list.values[1]));
      // Lists may share one items array, so each copy is charged again.
      if (size > kNrbfMaxValues - s_.values) Refuse("more than " + std::to_string(kNrbfMaxValues) + " values in one file");
      s_.values += size;
      std::vector<NrbfValue> items;
      if (size > 0) {
        const NrbfNode& array = s_.nodes[std::get<NrbfRef>(list.values[0]).node];
        // Copied rather than moved, because another list or member may refer to the same items
        // array.
        items.assign(array.values.begin(), array.values.begin() + static_cast<std::ptrdiff_t>(size));
      }
      list.kind = NrbfNodeKind::ObjectArray;
      // The old classIndex is still the list's index when it is used here, and is then replaced by
      // the element class. The node keeps its place, so references to the list now lead to the
      // array.
      list.classIndex = s_.listElementClasses[list.classIndex - static_cast<std::int32_t>(schema_.classes.size())];
      list.values = std::move(items);
    }
  }

  /// The one class of each object array's elements, found once so that checking an array
  /// costs the same however many members refer to it.
  void FindElementClasses() {
    elementClass_.assign(s_.nodes.size(), kNoElements);
    for (std::size_t i = 0; i < s_.nodes.size(); ++i) {
      if (s_.nodes[i].kind != NrbfNodeKind::ObjectArray) continue;
      for (const NrbfValue& element : s_.nodes[i].values) {
        if (std::holds_alternative<std::monostate>(element)) continue;
        const NrbfRef* ref = std::get_if<NrbfRef>(&element);
        // An element that is not an object, such as a string or another array, makes the whole
        // array mixed.
        std::int32_t found = kMixed;
        if (ref && s_.nodes[ref->node].kind == NrbfNodeKind::Object) found = s_.nodes[ref->node].classIndex;
        // The first element present sets the class and a differing one turns it to kMixed, which
        // then stays. Classes 2, null, 2 give 2, while 2, 3, 2 give kMixed.
        if (elementClass_[i] == kNoElements) elementClass_[i] = found;
        if (elementClass_[i] != found) elementClass_[i] = kMixed;
      }
    }
  }

  void CheckObject(std::int32_t index) {
    const NrbfNode& node = s_.nodes[index];
    const NrbfClass& type = schema_.classes[node.classIndex];
    // Members and values are matched by position, so the node's values must follow schema order.
    for (std::size_t m = 0; m < type.members.size(); ++m) {
      const NrbfType& member = type.members[m].type;
      if (!Holds(member, node.values[m])) {
        Refuse("member \"" + type.members[m].name + "\" of object " + std::to_string(s_.ids[index]) + " (" +
               type.name + ") does not hold " + KindName(member.kind));
      }
    }
  }

  // Follows the rules of NrbfGraph::Fits, except that an object array is judged by the elements it
  // really holds and then given its class. The graph's constructor does not repeat these tests, so
  // a value let through here is what the typed getters will meet.
  bool Holds(const NrbfType& type, const NrbfValue& value) {
    if (type.kind == NrbfKind::Int32) return std::holds_alternative<std::int32_t>(value);
    if (type.kind == NrbfKind::Single) return std::holds_alternative<float>(value);
    if (std::holds_alternative<std::monostate>(value)) return true;
    const NrbfRef* ref = std::get_if<NrbfRef>(&value);
    if (!ref) return false;
    NrbfNode& target = s_.nodes[ref->node];
    std::int32_t classIndex = schema_.ClassIndex(type.className);
    switch (type.kind) {
      case NrbfKind::String: return target.kind == NrbfNodeKind::String;
      case NrbfKind::Int32Array: return target.kind == NrbfNodeKind::Int32Array;
      case NrbfKind::SingleArray: return target.kind == NrbfNodeKind::SingleArray;
      case NrbfKind::Object: return target.kind == NrbfNodeKind::Object && target.classIndex == classIndex;
      case NrbfKind::ObjectArray: {
        if (target.kind != NrbfNodeKind::ObjectArray) return false;
        std::int32_t elements = elementClass_[ref->node];
        // A mixed array fails here as well, since kMixed is no class index.
        if (elements != kNoElements && elements != classIndex) return false;
        // Records the member's class on the array, so that later Fits and SetElement calls on the
        // finished graph have a class to compare, even for an array with only absent elements.
        target.classIndex = classIndex;
        return true;
      }
      default: return false;
    }
  }

  static constexpr std::int32_t kNoElements = -1;  // only absent elements: fits any class
  static constexpr std::int32_t kMixed = -2;

  ParsedStream s_;
  const NrbfSchema& schema_;
  std::vector<std::int32_t> elementClass_;
};

}  // namespace

// Throws FormatError when the stream cannot be linked. The graph receives its own copy of the
// schema, so the caller's schema needs to live only until this returns.
NrbfGraph LinkGraph(ParsedStream stream, const NrbfSchema& schema) { return Linker(std::move(stream), schema).Run(); }

}  // namespace plumora::nrbf
