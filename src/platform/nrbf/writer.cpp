/*
 * Serializes a graph breadth-first from its root. A node gets its ID when it is first referred to,
 * and objects and arrays are queued at that moment and written later, so most references point
 * forward. Strings are the exception and go out where they are first met. IDs, library and class
 * metadata all draw on shared counters and tables, so the order of the calls decides the bytes:
 * moving a look-up changes every number after it.
 */
#include "platform/nrbf/writer.h"

#include <cstring>
#include <deque>
#include <string_view>

#include "platform/log/assert.h"
#include "platform/nrbf/format.h"

namespace plumora {
namespace {

using nrbf::BinaryType;
using nrbf::Record;

class Writer {
 public:
  explicit Writer(const NrbfGraph& graph)
      : graph_(graph), ids_(graph.NodeCount(), 0), metadata_(graph.Schema().classes.size(), 0) {}

  std::vector<std::uint8_t> Run() {
    NrbfRef root = graph_.RootRef();
    PLUMORA_ASSERT(root.node >= 0, "WriteNrbf needs a graph with a root: call SetRoot");
    // Identified before anything else so that the root takes ID 1, which the header needs.
    std::int32_t rootId = Identify(root).id;
    Code(Record::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
    queue_.push_back(root);
    while (!queue_.empty()) {
      NrbfRef next = queue_.front();
      queue_.pop_front();
      Write(next);
    }
    Code(Record::MessageEnd);
    return std::move(out_);
  }

 private:
  struct Identity {
    std::int32_t id;
    bool isNew;
  };

  /// The ID of a node, as BinaryFormatter's ID generator gives it: every look-up spends one
  /// number, even of a node already written (which keeps its ID), except a look-up of the
  /// very node looked up last. The gaps this leaves are part of the exact bytes.
  Identity Identify(NrbfRef ref) {
    if (ref == previous_) return {ids_[ref.node], false};
    previous_ = ref;
    std::int32_t number = next_++;
    if (ids_[ref.node] != 0) return {ids_[ref.node], false};
    ids_[ref.node] = number;
    return {number, true};
  }

  void Byte(std::uint8_t value) { out_.push_back(value); }
  void Code(Record record) { Byte(static_cast<std::uint8_t>(record)); }
  void Code(BinaryType type) { Byte(static_cast<std::uint8_t>(type)); }
  void Code(nrbf::PrimitiveType type) { Byte(static_cast<std::uint8_t>(type)); }

  void Int32(std::int32_t value) {
    std::uint8_t bytes[4];
    // Copies the bytes as they lie in memory, which is the format's little-endian order on a
    // little-endian host.
    std::memcpy(bytes, &value, 4);
    out_.insert(out_.end(), bytes, bytes + 4);
  }

  void Single(float value) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    out_.insert(out_.end(), bytes, bytes + 4);
  }

  // Writes the length in bytes, not characters, seven bits at a time from the low end, with the
  // high bit set while more follow. A length of 300 gives 172 (44 with the high bit) and then 2;
  // an empty string still gives one zero byte.
  void String(std::string_view text) {
    std::size_t length = text.size();
    do {
      std::uint8_t part = length & 0x7F;
      length >>= 7;
      Byte(length ? (part | 0x80) : part);
    } while (length);
    out_.insert(out_.end(), text.begin(), text.end());
  }

  /// The library goes out just before the first record that names it, with the next ID.
  std::int32_t Library() {
    if (libraryId_ == 0) {
      libraryId_ = next_++;
      previous_ = NrbfRef{};  // the last look-up was the library's name, not a node
      Code(Record::BinaryLibrary);
      Int32(libraryId_);
      String(graph_.Schema().library);
    }
    return libraryId_;
  }

  void Write(NrbfRef ref) {
    const NrbfNode& node = graph_.Node(ref);
    switch (node.kind) {
      case NrbfNodeKind::Object: WriteObject(ref, node); break;
      case NrbfNodeKind::Int32Array:
        PrimitiveArrayHeader(ref, node.int32s.size(), nrbf::PrimitiveType::Int32);
        for (std::int32_t value : node.int32s) Int32(value);
        break;
      case NrbfNodeKind::SingleArray:
        PrimitiveArrayHeader(ref, node.singles.size(), nrbf::PrimitiveType::Single);
        for (float value : node.singles) Single(value);
        break;
      case NrbfNodeKind::ObjectArray: WriteObjectArray(ref, node); break;
      case NrbfNodeKind::String: break;  // strings are written inline, never queued
    }
  }

  void WriteObject(NrbfRef ref, const NrbfNode& node) {
    const NrbfClass& type = graph_.Schema().classes[node.classIndex];
    std::int32_t id = ids_[ref.node];
    // Called before the object's own record starts, because it may write a library record, which
    // must not land in the middle of another one.
    std::int32_t libraryId = Library();
    // IDs start at 1, so 0 can mean that no object of this class has been written yet.
    if (metadata_[node.classIndex] != 0) {
      Code(Record::ClassWithId);
      Int32(id);
      Int32(metadata_[node.classIndex]);
    } else {
      metadata_[node.classIndex] = id;
      Code(Record::ClassWithMembersAndTypes);
      Int32(id);
      String(type.name);
      Int32(static_cast<std::int32_t>(type.members.size()));
      for (const NrbfMember& member : type.members) String(member.name);
      // All type codes come before any additional information, the order in which the reader's
      // NewLayout() takes them. Strings, for one, have nothing to add in the second loop.
      for (const NrbfMember& member : type.members) Code(nrbf::DeclaredFor(member.type).type);
      for (const NrbfMember& member : type.members) {
        nrbf::Declared declared = nrbf::DeclaredFor(member.type);
        if (declared.type == BinaryType::Primitive || declared.type == BinaryType::PrimitiveArray) {
          Code(declared.primitive);
        } else if (declared.type == BinaryType::Class) {
          String(declared.className);
          Int32(libraryId);
        }
      }
      Int32(libraryId);
    }
    // Values are stored in schema order, the same order as the names above. An absent value in an
    // Int32 or Single member makes std::get throw. Absent members are written one by one; only
    // arrays fold them into runs.
    for (std::size_t m = 0; m < type.members.size(); ++m) {
      const NrbfValue& value = node.values[m];
      if (type.members[m].type.kind == NrbfKind::Int32) {
        Int32(std::get<std::int32_t>(value));
      } else if (type.members[m].type.kind == NrbfKind::Single) {
        Single(std::get<float>(value));
      } else {
        Reference(value);
      }
    }
  }

  /// A value written as a record: absent, a string (inline the first time), or a reference to
  /// an object or array that is queued the first time it is met.
  void Reference(const NrbfValue& value) {
    const NrbfRef* ref = std::get_if<NrbfRef>(&value);
    if (!ref) {
      Code(Record::ObjectNull);
      return;
    }
    Identity identity = Identify(*ref);
    const NrbfNode& node = graph_.Node(*ref);
    // Later uses of the same string fall through to a plain reference, and a string never reaches
    // the queue.
    if (identity.isNew && node.kind == NrbfNodeKind::String) {
      Code(Record::BinaryObjectString);
      Int32(identity.id);
      String(node.text);
      return;
    }
    if (identity.isNew) queue_.push_back(*ref);
    Code(Record::MemberReference);
    Int32(identity.id);
  }

  void PrimitiveArrayHeader(NrbfRef ref, std::size_t length, nrbf::PrimitiveType type) {
    Code(Record::ArraySinglePrimitive);
    Int32(ids_[ref.node]);
    Int32(static_cast<std::int32_t>(length));
    Code(type);
  }

  void WriteObjectArray(NrbfRef ref, const NrbfNode& node) {
    PLUMORA_ASSERT(node.classIndex >= 0, "an object array without an element class");
    std::int32_t libraryId = Library();
    Code(Record::BinaryArray);
    Int32(ids_[ref.node]);
    Byte(static_cast<std::uint8_t>(nrbf::ArrayShape::Single));
    Int32(1);
    Int32(static_cast<std::int32_t>(node.values.size()));
    Code(BinaryType::Class);
    String(graph_.Schema().classes[node.classIndex].name);
    Int32(libraryId);
    // The elements x, absent, absent, y go out as a value, one run of 2 and a value.
    std::size_t i = 0;
    while (i < node.values.size()) {
      if (!std::holds_alternative<std::monostate>(node.values[i])) {
        Reference(node.values[i++]);
        continue;
      }
      std::size_t run = 0;
      while (i < node.values.size() && std::holds_alternative<std::monostate>(node.values[i])) ++run, ++i;
      Nulls(run);
    }
  }

  // Picks the shortest record for the run: 255 still fits the one-byte count, while 256 takes the
  // four-byte form. The caller passes at least 1, and the reader refuses a run of 0.
  void Nulls(std::size_t run) {
    if (run == 1) {
      Code(Record::ObjectNull);
    } else if (run < 256) {
      Code(Record::ObjectNullMultiple256);
      Byte(static_cast<std::uint8_t>(run));
    } else {
      Code(Record::ObjectNullMultiple);
      Int32(static_cast<std::int32_t>(run));
    }
  }

  const NrbfGraph& graph_;
  std::vector<std::uint8_t> out_;
  // Nodes the root does not reach keep 0 and are not written.
  std::vector<std::int32_t> ids_;       // per node; 0 until first met
  std::vector<std::int32_t> metadata_;  // per class: ID of the object that carries its metadata
  std::deque<NrbfRef> queue_;
  std::int32_t next_ = 1;
  NrbfRef previous_;
  std::int32_t libraryId_ = 0;
};

}  // namespace

std::vector<std::uint8_t> WriteNrbf(const NrbfGraph& graph) { return Writer(graph).Run(); }

}  // namespace plumora
