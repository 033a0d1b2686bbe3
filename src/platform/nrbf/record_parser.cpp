// The record pass. Records nest (a class record may hold its members' objects inline), so
// the parser keeps the objects being filled on an explicit stack instead of recursing: no
// input can make it run out of call stack.
#include <deque>
#include <string>
#include <unordered_set>
#include <utility>

#include "platform/nrbf/cursor.h"
#include "platform/nrbf/format.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/reader_passes.h"

namespace plumora::nrbf {
namespace {

/// One member as a class record lays it out: where it goes and how it is declared.
struct MemberSlot {
  // Index into the class's `members` and so into the node's `values`. The file may list its
  // members in another order than the schema does.
  std::size_t schemaIndex = 0;
  Declared declared{};
};

/// The metadata of one class record, reused by later ClassWithId records.
struct Layout {
  std::int32_t classIndex = -1;
  // Kept in the file's order, because the values of each object that uses this layout follow in
  // that order.
  std::vector<MemberSlot> slots{};
};

/// An object whose values are still being read.
struct Frame {
  // An index rather than a pointer: objects met inline append to out_.nodes, which may move its
  // elements while this frame is still waiting.
  std::int32_t node = -1;
  /// Class objects: their layout; object arrays: nullptr.
  const Layout* layout = nullptr;
  /// Arrays: what their elements may be.
  bool boxedAllowed = false;
  bool stringsOnly = false;
  // Values filled so far. It never passes `count`, because Nulls() checks a whole run before
  // storing any of it, so Step() can test for the end with a plain equality.
  std::size_t next = 0;
  std::size_t count = 0;
};

// Gives the name used in error messages. The final return covers a value outside the enumeration,
// which RecordType() has already refused.
const char* RecordName(Record record) {
  switch (record) {
    case Record::SerializedStreamHeader: return "SerializationHeader";
    case Record::ClassWithId: return "ClassWithId";
    case Record::SystemClassWithMembers: return "SystemClassWithMembers";
    case Record::ClassWithMembers: return "ClassWithMembers";
    case Record::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case Record::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case Record::BinaryObjectString: return "BinaryObjectString";
    case Record::BinaryArray: return "BinaryArray";
    case Record::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case Record::MemberReference: return "MemberReference";
    case Record::ObjectNull: return "ObjectNull";
    case Record::MessageEnd: return "MessageEnd";
    case Record::BinaryLibrary: return "BinaryLibrary";
    case Record::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case Record::ObjectNullMultiple: return "ObjectNullMultiple";
    case Record::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case Record::ArraySingleObject: return "ArraySingleObject";
    case Record::ArraySingleString: return "ArraySingleString";
    case Record::MethodCall: return "MethodCall";
    case Record::MethodReturn: return "MethodReturn";
  }
  return "?";
}

class RecordParser {
 public:
  RecordParser(std::span<const std::uint8_t> bytes, const NrbfSchema& schema) : in_(bytes), schema_(schema) {}

  // Alternates between two states: with a frame open, the next bytes are a value of its object;
  // with none open, they start a top-level record. MessageEnd is accepted only in the second
  // state, so a stream cannot end inside an unfinished object. It moves the result out, so a
  // parser serves for one run.
  ParsedStream Run() {
    Header();
    for (;;) {
      // This must come before a record type is read, since a primitive member is written as bare
      // bytes with no record code in front.
      if (!frames_.empty()) {
        Step();
        continue;
      }
      Record record = RecordType();
      if (record == Record::MessageEnd) break;
      TopLevel(record);
    }
    if (in_.Remaining() != 0) in_.Fail("bytes after the end of the message");
    // Checked only once everything is read, so a library record may come after the class or array
    // that names it. The stored offset lets the message point back to the use, which the cursor
    // has long passed.
    for (const auto& [id, offset] : libraryUses_) {
      if (!libraries_.contains(id)) {
        throw FormatError("library ID " + std::to_string(id) + ", which no library record defines (at byte " +
                          std::to_string(offset) + ")");
      }
    }
    return std::move(out_);
  }

 private:
  Record RecordType() {
    std::uint8_t code = in_.Byte();
    // Lets through 0 to 17, 21 and 22, the codes the enumeration names, so the cast gives a named
    // Record and the switches on it need not deal with stray values.
    if (code > 22 || (code > 17 && code < 21)) in_.Fail("unknown record type " + std::to_string(code));
    return static_cast<Record>(code);
  }

  void Header() {
    if (in_.Byte() != 0) in_.Fail("no serialization header: this is not an object-graph file");
    // Only stored here: the root object has not been read yet, so LinkGraph has to resolve the ID.
    out_.rootId = in_.Int32();
    in_.Int32();  // header ID: only remoting messages use it
    std::int32_t major = in_.Int32();
    std::int32_t minor = in_.Int32();
    if (major != 1 || minor != 0) {
      in_.Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + ", expected 1.0");
    }
  }

  // Handles a record that stands outside any object. Classes and object arrays only open a frame
  // here, and the following turns of Run() read their values; strings and primitive arrays are
  // read whole at once.
  void TopLevel(Record record) {
    switch (record) {
      case Record::BinaryLibrary: Library(); return;
      case Record::ClassWithId:
      case Record::ClassWithMembersAndTypes:
      case Record::SystemClassWithMembersAndTypes: frames_.push_back(ClassRecord(record)); return;
      case Record::BinaryObjectString: StringRecord(); return;
      case Record::BinaryArray: BinaryArrayRecord(); return;
      case Record::ArraySinglePrimitive: {
        // Fields are read into locals one by one because C++ leaves the order in which call
        // arguments are evaluated open, and reads taken out of order would mix up the fields.
        std::int32_t id = in_.Int32();
        std::int32_t length = Length();
        PrimitiveArray(id, length, Primitive());
        return;
      }
      case Record::ArraySingleObject:
      case Record::ArraySingleString: {
        std::int32_t id = in_.Int32();
        std::int32_t length = Length();
        ObjectArray(id, length, record == Record::ArraySingleObject, record == Record::ArraySingleString);
        return;
      }
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
        // Without member types the parser could not tell whether a value is bare bytes or a
        // record, so it could not find where the object ends.
        in_.Fail(std::string("record ") + RecordName(record) + ": classes must state their member types");
      default: in_.Fail(std::string("record ") + RecordName(record) + " outside any object");
    }
  }

  /// Reads the next value of the innermost unfinished object, or finishes it.
  void Step() {
    Frame& frame = frames_.back();
    // An array of length 0 or a class without members gets here on its first step and is closed
    // without reading a byte.
    if (frame.next == frame.count) {
      frames_.pop_back();
      return;
    }
    if (!frame.layout) {
      ValueRecord(frame.boxedAllowed, frame.stringsOnly);
      return;
    }
    const MemberSlot& slot = frame.layout->slots[frame.next];
    switch (slot.declared.type) {
      case BinaryType::Primitive:
        // Accepts() let only the schema's own primitives through.
        if (slot.declared.primitive == PrimitiveType::Int32) {
          Put(in_.Int32());
        } else {
          Put(in_.Single());
        }
        return;
      case BinaryType::Object: ValueRecord(true, false); return;
      case BinaryType::String: ValueRecord(false, true); return;
      // Covers classes and the array types. What a reference points to is not compared with the
      // declared type here, since the target may come later in the file.
      default: ValueRecord(false, false); return;
    }
  }

  /// Stores `value` in the next slot of the innermost object.
  void Put(NrbfValue value) {
    // If the file lists members B, A and the schema A, B, the first value read goes to values[1].
    // Arrays instead grow by one value each time, so their memory follows what has been read and
    // not the declared length.
    Frame& frame = frames_.back();
    NrbfNode& node = out_.nodes[frame.node];
    if (frame.layout) {
      node.values[frame.layout->slots[frame.next].schemaIndex] = value;
    } else {
      node.values.push_back(value);
    }
    ++frame.next;
  }

  /// Reads one value written as a record (a reference, an absent value, a string, a boxed
  /// primitive or an object inline) into the next slot of the innermost object.
  void ValueRecord(bool boxedAllowed, bool stringsOnly) {
    for (;;) {
      Record record = RecordType();
      switch (record) {
        // A library record may stand just before the value that needs it. It fills no slot, so the
        // loop goes on to the next record.
        case Record::BinaryLibrary: Library(); continue;
        case Record::ObjectNull: Put(std::monostate{}); return;
        case Record::ObjectNullMultiple256: Nulls(in_.Byte()); return;
        case Record::ObjectNullMultiple: Nulls(in_.Int32()); return;
        case Record::MemberReference: {
          std::int32_t id = in_.Int32();
          if (id == 0) in_.Fail("a reference to object ID 0");
          // The ID is stored unresolved, which is what makes forward references work: the object
          // it names may not have been read yet.
          Put(NrbfRef{id});
          return;
        }
        // The string becomes a node of its own and the slot refers to it by ID, so later
        // references to the same ID share that node.
        case Record::BinaryObjectString: Put(NrbfRef{StringRecord()}); return;
        case Record::MemberPrimitiveTyped: {
          if (!boxedAllowed) in_.Fail("a boxed value where the declared type is not Object");
          PrimitiveType type = Primitive();
          if (type == PrimitiveType::Int32) {
            Put(in_.Int32());
          } else if (type == PrimitiveType::Single) {
            Put(in_.Single());
          } else {
            in_.Fail(std::string("a boxed ") + PrimitiveName(type) + ", which no saved class holds");
          }
          return;
        }
        case Record::ClassWithId:
        case Record::ClassWithMembersAndTypes:
        case Record::SystemClassWithMembersAndTypes: {
          if (stringsOnly) in_.Fail("an object where a string belongs");
          Frame inner = ClassRecord(record);
          // The reference must be stored before the push, because Put() writes to the innermost
          // frame, which until then is still the outer object. Put() also moves the outer frame
          // on, so once the inner object is finished the outer one resumes at its following slot.
          Put(NrbfRef{out_.ids[inner.node]});
          frames_.push_back(inner);
          return;
        }
        // Arrays among them: the format lets only classes and strings stand inline.
        default: in_.Fail(std::string("record ") + RecordName(record) + " where a value belongs");
      }
    }
  }

  // Fills `count` slots with absent values. The count is 64 bits wide so that a negative Int32
  // arrives as it was and is refused along with 0. In an array of 5 with 2 values filled, 3
  // remain: a run of 3 completes the array and a run of 4 is refused.
  void Nulls(std::int64_t count) {
    Frame& frame = frames_.back();
    if (count < 1 || static_cast<std::uint64_t>(count) > frame.count - frame.next) {
      in_.Fail("a run of " + std::to_string(count) + " absent values where " +
               std::to_string(frame.count - frame.next) + " remain");
    }
    for (std::int64_t i = 0; i < count; ++i) {
      // Checked for each slot, because a run may span several members of a class and an Int32 or
      // Single member has no absent form.
      if (frame.layout && frame.layout->slots[frame.next].declared.type == BinaryType::Primitive) {
        in_.Fail("a run of absent values over a primitive member");
      }
      Put(std::monostate{});
    }
  }

  void Library() {
    std::int32_t id = in_.Int32();
    in_.String();  // the library name is ignored: classes are matched by name alone
    if (!libraries_.insert(id).second) in_.Fail("library ID " + std::to_string(id) + " defined twice");
  }

  void UseLibrary() {
    // Taken before the ID is read, so that a later message points at the ID itself.
    std::size_t offset = in_.Offset();
    libraryUses_.emplace_back(in_.Int32(), offset);
  }

  // Counts values before they are allocated. The total never exceeds the limit, so the subtraction
  // cannot wrap, as a sum with a huge `count` might. With 1048570 values used, 6 more are accepted
  // and 7 are refused.
  void Charge(std::size_t count) {
    if (count > kNrbfMaxValues - out_.values) {
      in_.Fail("more than " + std::to_string(kNrbfMaxValues) + " values in one file");
    }
    out_.values += count;
  }

  // The one place where nodes are added, which keeps `nodes`, `ids` and `nodeById` in step: ids[i]
  // belongs to nodes[i], and nodeById maps it back to i. ID 0 is refused here and in references,
  // so it never names an object.
  std::int32_t NewNode(std::int32_t id, NrbfNode node) {
    if (id == 0) in_.Fail("an object with ID 0");
    auto index = static_cast<std::int32_t>(out_.nodes.size());
    if (!out_.nodeById.emplace(id, index).second) in_.Fail("object ID " + std::to_string(id) + " used twice");
    out_.nodes.push_back(std::move(node));
    out_.ids.push_back(id);
    return index;
  }

  std::int32_t Length() {
    std::int32_t length = in_.Int32();
    if (length < 0) in_.Fail("an array of negative length " + std::to_string(length));
    return length;
  }

  PrimitiveType Primitive() {
    std::uint8_t code = in_.Byte();
    std::optional<PrimitiveType> type = PrimitiveFromCode(code);
    if (!type) in_.Fail("unknown primitive type " + std::to_string(code));
    return *type;
  }

  BinaryType Binary() {
    std::uint8_t code = in_.Byte();
    if (code > kLastBinaryType) in_.Fail("unknown binary type " + std::to_string(code));
    return static_cast<BinaryType>(code);
  }

  /// The additional type information that follows a binary type.
  Declared TypeInfo(BinaryType type) {
    Declared declared{.type = type};
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: declared.primitive = Primitive(); break;
      case BinaryType::SystemClass: declared.className = in_.String(); break;
      case BinaryType::Class:
        declared.className = in_.String();
        UseLibrary();
        break;
      default: break;
    }
    return declared;
  }

  /// The class record's node and its frame; the caller pushes the frame.
  Frame ClassRecord(Record record) {
    std::int32_t id = in_.Int32();
    const Layout* layout = nullptr;
    // Such a record holds just two IDs, its own and that of the object that carried the metadata.
    // That object must come earlier, since its layout is needed to read the values that follow.
    if (record == Record::ClassWithId) {
      std::int32_t metadataId = in_.Int32();
      auto found = layoutById_.find(metadataId);
      if (found == layoutById_.end()) {
        in_.Fail("an object of class metadata " + std::to_string(metadataId) + ", which no earlier record defines");
      }
      layout = &layouts_[found->second];
    } else {
      layout = &NewLayout(id, record == Record::ClassWithMembersAndTypes);
    }
    // Looked up after NewLayout(), which may add to listClasses_ and so move the classes stored
    // there.
    const NrbfClass& type = ClassAt(layout->classIndex);
    NrbfNode node{.kind = NrbfNodeKind::Object, .classIndex = layout->classIndex};
    Charge(type.members.size());
    // Sized in full at once because Put() stores class members by schema index, in whatever order
    // they arrive.
    node.values.resize(type.members.size());
    std::int32_t index = NewNode(id, std::move(node));
    return Frame{.node = index, .layout = layout, .count = layout->slots.size()};
  }

  // Indexes past the schema's classes stand for list classes. With 3 schema classes, index 4 is
  // listClasses_[1].
  const NrbfClass& ClassAt(std::int32_t classIndex) const {
    auto schemaCount = static_cast<std::int32_t>(schema_.classes.size());
    return classIndex < schemaCount ? schema_.classes[classIndex] : listClasses_[classIndex - schemaCount];
  }

  /// Reads a class record's metadata: the class must be one of the schema's (or a list of
  /// one), with exactly its members, each declared with a type that fits.
  Layout& NewLayout(std::int32_t id, bool hasLibrary) {
    std::string name = in_.String();
    std::int32_t classIndex = ClassIndexFor(name);
    if (classIndex < 0) in_.Fail("class \"" + name + "\", which this file may not hold");
    const NrbfClass& type = ClassAt(classIndex);
    std::int32_t count = in_.Int32();
    // Together with the checks below for unknown and repeated names, an equal count proves that
    // each member of the class is present exactly once.
    if (count != static_cast<std::int32_t>(type.members.size())) {
      in_.Fail("class \"" + name + "\" with " + std::to_string(count) + " members, expected " +
               std::to_string(type.members.size()));
    }
    Layout layout{.classIndex = classIndex};
    std::vector<bool> seen(type.members.size(), false);
    for (std::int32_t i = 0; i < count; ++i) {
      std::string member = in_.String();
      int index = type.MemberIndex(member);
      if (index < 0) in_.Fail("class \"" + name + "\" with a member \"" + member + "\" it does not have");
      if (seen[index]) in_.Fail("class \"" + name + "\" with member \"" + member + "\" twice");
      seen[index] = true;
      layout.slots.push_back({.schemaIndex = static_cast<std::size_t>(index)});
    }
    // The format writes all the type codes first and only then the additional information for
    // each, so these two loops cannot be merged.
    for (MemberSlot& slot : layout.slots) slot.declared.type = Binary();
    for (MemberSlot& slot : layout.slots) {
      slot.declared = TypeInfo(slot.declared.type);
      const NrbfMember& member = type.members[slot.schemaIndex];
      if (!Accepts(member.type, slot.declared)) {
        in_.Fail("member \"" + member.name + "\" of class \"" + name + "\" declared with another type");
      }
    }
    if (hasLibrary) UseLibrary();
    layouts_.push_back(std::move(layout));
    // Keyed by the ID of the object that carries the metadata. Objects read from ClassWithId
    // records get no entry, so later records must name the first object and not one of those.
    layoutById_[id] = layouts_.size() - 1;
    return layouts_.back();
  }

  // Returns the schema's index, or one past it for a list of a schema class, or -1 for a class
  // that may not appear. A list class is made when first met and reused afterwards; both list
  // vectors grow together so that one index fits both.
  std::int32_t ClassIndexFor(const std::string& name) {
    int index = schema_.ClassIndex(name);
    if (index >= 0) return index;
    std::optional<std::string_view> element = ListElementClass(name);
    if (!element) return -1;
    int elementIndex = schema_.ClassIndex(*element);
    if (elementIndex < 0) return -1;
    auto schemaCount = static_cast<std::int32_t>(schema_.classes.size());
    for (std::size_t i = 0; i < out_.listElementClasses.size(); ++i) {
      if (out_.listElementClasses[i] == elementIndex) return schemaCount + static_cast<std::int32_t>(i);
    }
    out_.listElementClasses.push_back(elementIndex);
    listClasses_.push_back(ListClass(schema_.classes[elementIndex].name));
    return schemaCount + static_cast<std::int32_t>(listClasses_.size() - 1);
  }

  std::int32_t StringRecord() {
    std::int32_t id = in_.Int32();
    NewNode(id, NrbfNode{.kind = NrbfNodeKind::String, .text = in_.String()});
    return id;
  }

  void BinaryArrayRecord() {
    std::int32_t id = in_.Int32();
    std::uint8_t shape = in_.Byte();
    if (shape > kLastArrayShape) in_.Fail("unknown array type " + std::to_string(shape));
    // Only the single shape is accepted, so no lower bounds have to be read: the format writes
    // those for the offset shapes alone.
    if (shape != static_cast<std::uint8_t>(ArrayShape::Single)) {
      in_.Fail("a jagged, rectangular or offset array, which no saved class holds");
    }
    std::int32_t rank = in_.Int32();
    if (rank != 1) in_.Fail("a single array of rank " + std::to_string(rank));
    std::int32_t length = Length();
    // An element class name is read to get past it but not compared with the schema here; its
    // library ID is noted for the check at the end of Run().
    Declared element = TypeInfo(Binary());
    if (element.type == BinaryType::Primitive) {
      PrimitiveArray(id, length, element.primitive);
    } else {
      ObjectArray(id, length, element.type == BinaryType::Object, element.type == BinaryType::String);
    }
  }

  void PrimitiveArray(std::int32_t id, std::int32_t length, PrimitiveType type) {
    if (type != PrimitiveType::Int32 && type != PrimitiveType::Single) {
      in_.Fail(std::string("an array of ") + PrimitiveName(type) + ", which no saved class holds");
    }
    // The bytes are demanded before anything is reserved, so a false length cannot cause a large
    // allocation. Three elements need 12 bytes.
    in_.Need(static_cast<std::size_t>(length), 4, "an array");
    Charge(static_cast<std::size_t>(length));
    NrbfNode node;
    if (type == PrimitiveType::Int32) {
      node.kind = NrbfNodeKind::Int32Array;
      node.int32s.reserve(length);
      for (std::int32_t i = 0; i < length; ++i) node.int32s.push_back(in_.Int32());
    } else {
      node.kind = NrbfNodeKind::SingleArray;
      node.singles.reserve(length);
      for (std::int32_t i = 0; i < length; ++i) node.singles.push_back(in_.Single());
    }
    NewNode(id, std::move(node));
  }

  void ObjectArray(std::int32_t id, std::int32_t length, bool boxedAllowed, bool stringsOnly) {
    // Not reserved: runs of absent elements make a length the file's size does not bound.
    Charge(static_cast<std::size_t>(length));
    // The node is created empty and its frame opened, leaving the elements to Step(). The whole
    // length was charged beforehand, even though a short run record may fill most of it.
    std::int32_t index = NewNode(id, NrbfNode{.kind = NrbfNodeKind::ObjectArray});
    frames_.push_back(Frame{.node = index,
                            .boxedAllowed = boxedAllowed,
                            .stringsOnly = stringsOnly,
                            .count = static_cast<std::size_t>(length)});
  }

  Cursor in_;
  const NrbfSchema& schema_;
  ParsedStream out_;
  std::vector<NrbfClass> listClasses_;
  std::deque<Layout> layouts_;  // a deque keeps the layouts that frames point to in place
  std::unordered_map<std::int32_t, std::size_t> layoutById_;
  std::unordered_set<std::int32_t> libraries_;
  std::vector<std::pair<std::int32_t, std::size_t>> libraryUses_;
  std::vector<Frame> frames_;
};

}  // namespace

// Builds the list as an ordinary class, so that its records go through the same member and type
// checks as the schema's own. The closing brackets complete the generic type name that the prefix
// opens.
NrbfClass ListClass(const std::string& elementClass) {
  return NrbfClass{.name = std::string(kListPrefix) + elementClass + "]]",
                   .members = {{"_items", NrbfType::ObjectArray(elementClass)},
                               {"_size", NrbfType::Int32()},
                               {"_version", NrbfType::Int32()}}};
}

ParsedStream ParseRecords(std::span<const std::uint8_t> bytes, const NrbfSchema& schema) {
  return RecordParser(bytes, schema).Run();
}

}  // namespace plumora::nrbf
