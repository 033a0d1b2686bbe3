// The reader on small hand-made streams of one test class: the record shapes the format
// allows, and one refusal for each way a stream can be wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/log/log.h"
#include "platform/nrbf/reader.h"
#include "record_bytes.h"

namespace plumora::test {
namespace {

// One class with a member of each kind the tests need, including links to its own class for
// nesting and cycles. The schema is static, so the returned reference stays valid. Its library
// name differs from the one RecordBytes::Library() writes, and streams still read, so the names
// need not match.
const NrbfSchema& BoxSchema() {
  static const NrbfSchema schema{.library = "Boxes",
                                 .classes = {{"Box",
                                              {{"count", NrbfType::Int32()},
                                               {"label", NrbfType::String()},
                                               {"next", NrbfType::Object("Box")},
                                               {"items", NrbfType::ObjectArray("Box")},
                                               {"weights", NrbfType::SingleArray()}}}}};
  return schema;
}

/// How the Box record declares its members.
struct BoxDeclaration {
  std::uint8_t countType = 0;  // Primitive
  std::uint8_t countPrimitive = 8;  // Int32
  std::uint8_t labelType = 1;  // String
  // Only the number written: Box() still writes five names, so any other value makes the record
  // contradict itself.
  std::int32_t memberCount = 5;
  // Lets a case put an unknown name or a repeated one in the fifth place.
  const char* lastMember = "weights";
  // Must be the ID of a library record in the stream; 2 is what Library() writes by default.
  std::int32_t libraryId = 2;
};

/// A ClassWithMembersAndTypes record for Box, up to its member values.
RecordBytes& Box(RecordBytes& r, std::int32_t id, BoxDeclaration d = {}) {
  r.Byte(5).Int32(id).String("Box").Int32(d.memberCount);
  r.String("count").String("label").String("next").String("items").String(d.lastMember);
  // The type codes of all five members come first: count, label, then 4 (Class) for next and
  // items, and 7 (PrimitiveArray) for weights. The details that some codes need follow as a second
  // run in the same order.
  r.Byte(d.countType).Byte(d.labelType).Byte(4).Byte(4).Byte(7);
  // Only a primitive has a detail byte here. With countType 2 (Object) it must be left out, or
  // everything after it would shift by one byte.
  if (d.countType == 0) r.Byte(d.countPrimitive);
  // Class name and library for next, the same for items, then 11 (Single) for weights. The last ID
  // is the library of the Box class itself.
  return r.String("Box").Int32(d.libraryId).String("Box[]").Int32(d.libraryId).Byte(11).Int32(d.libraryId);
}

/// Header, library, and a Box with the given count whose other members follow.
RecordBytes Start(std::int32_t count = 7) {
  RecordBytes r;
  // The library comes before the box, whose record refers to it by ID.
  r.Header().Library();
  Box(r, 1).Int32(count);
  return r;
}

/// The smallest valid stream: one Box with every reference member absent.
RecordBytes Minimal() {
  RecordBytes r = Start();
  // The nulls stand for label, next, items and weights. End() is left to the caller, so a case can
  // add further records first.
  r.Null().Null().Null().Null();
  return r;
}

// Record 4 describes a system class and so carries no library ID of its own. The function returns
// loose bytes with no header, to be appended to a stream that already has library 2. An itemsId of
// 0 makes the list's array absent.
RecordBytes BoxList(std::int32_t id, std::int32_t itemsId, std::int32_t size) {
  RecordBytes r;
  r.Byte(4).Int32(id).String("System.Collections.Generic.List`1[[Box, Boxes, Version=1.0.0.0]]").Int32(3);
  // After the three names come their types: Class for the array, Primitive for the two numbers.
  // The next line adds the array's class and library, then the Int32 code twice.
  r.String("_items").String("_size").String("_version").Byte(4).Byte(0).Byte(0);
  r.String("Box[]").Int32(2).Byte(8).Byte(8);
  if (itemsId == 0) {
    r.Null();
  } else {
    r.Reference(itemsId);
  }
  // The size, then the list's version number. The size need not agree with the length of the
  // array, which the list tests use in both directions.
  r.Int32(size).Int32(1);
  return r;
}

// For streams that should be valid. A failed read is recorded with the reader's reason, but the
// test goes on with an empty optional, so callers assert on it before use.
std::optional<NrbfGraph> Read(const RecordBytes& r) {
  NrbfReadResult read = ReadNrbf(r.bytes, BoxSchema());
  EXPECT_TRUE(read.graph) << read.error;
  return std::move(read.graph);
}

TEST(NrbfReaderShapes, ReadsTheSmallestStream) {
  std::optional<NrbfGraph> graph = Read(Minimal().End());
  ASSERT_TRUE(graph);
  NrbfObject box = graph->Root();
  EXPECT_EQ(box.Int32("count"), 7);
  for (const char* member : {"label", "next", "items", "weights"}) EXPECT_TRUE(box.IsNull(member));
}

TEST(NrbfReaderShapes, ResolvesForwardReferencesToRecordsWrittenLater) {
  RecordBytes r = Start();
  // In member order: label is 5, next is 3, items is 4 and weights is 6. No record with these IDs
  // has appeared yet.
  r.Reference(5).Reference(3).Reference(4).Reference(6);
  // Length 3 is filled by one reference and a null run of 2.
  r.Byte(16).Int32(4).Int32(3).Reference(3).Byte(13).Byte(2);  // ArraySingleObject: a box, two absent
  // Object 3 takes its member layout from object 1, so only the values follow: count 8 and four
  // absent members.
  r.Byte(1).Int32(3).Int32(1).Int32(8).Null().Null().Null().Null();  // ClassWithId
  r.Text(5, "crate");
  // After the ID come array type 0 (single), rank 1 and length 2, then element type 0 (Primitive)
  // with code 11 (Single) and the two values.
  r.Byte(7).Int32(6).Byte(0).Int32(1).Int32(2).Byte(0).Byte(11).Single(0.5f).Single(2);  // BinaryArray of Single
  std::optional<NrbfGraph> graph = Read(r.End());
  ASSERT_TRUE(graph);
  NrbfObject box = graph->Root();
  EXPECT_EQ(*box.String("label"), "crate");
  EXPECT_EQ(box.Object("next")->Int32("count"), 8);
  std::vector<std::optional<NrbfObject>> items = box.Objects("items");
  ASSERT_EQ(items.size(), 3u);
  // Equal references show that both paths lead to one object and not to two copies.
  EXPECT_EQ(items[0]->Ref(), box.Object("next")->Ref());
  EXPECT_FALSE(items[1] || items[2]);
  EXPECT_EQ(*box.Singles("weights"), (std::vector<float>{0.5f, 2}));
}

TEST(NrbfReaderShapes, ReadsMembersDeclaredAsObjectAndObjectsInline) {
  RecordBytes r;
  r.Header().Library();
  Box(r, 1, {.countType = 2, .labelType = 2});
  // In the first value, 8 is the record type for a typed primitive and the second 8 is the code
  // for Int32.
  r.Byte(8).Byte(8).Int32(42).Text(3, "boxed");  // a boxed Int32, a string in an Object member
  r.Byte(12).Int32(9).String("Other.Library");    // a library declared right where it is needed
  // This box is the value of next. The library record before it takes up no member of its own.
  Box(r, 4, {.libraryId = 9}).Int32(5).Null().Null().Null().Null();
  // Once the inner box is complete, reading returns to the outer one, which still lacks items and
  // weights.
  r.Null().Null();
  std::optional<NrbfGraph> graph = Read(r.End());
  ASSERT_TRUE(graph);
  NrbfObject box = graph->Root();
  EXPECT_EQ(box.Int32("count"), 42);
  EXPECT_EQ(*box.String("label"), "boxed");
  EXPECT_EQ(box.Object("next")->Int32("count"), 5);
}

TEST(NrbfReaderShapes, ReadsAListAsTheArrayOfItsUsedItems) {
  RecordBytes r = Start();
  r.Null().Null().Reference(3).Null();
  RecordBytes list = BoxList(3, 4, 1);
  r.bytes.insert(r.bytes.end(), list.bytes.begin(), list.bytes.end());
  // Array 4 has two slots of class Box, while the list that refers to it states a size of 1.
  r.Byte(7).Int32(4).Byte(0).Int32(1).Int32(2).Byte(4).String("Box").Int32(2);
  // The first four nulls finish box 5, and the fifth fills the spare slot.
  r.Byte(1).Int32(5).Int32(1).Int32(8).Null().Null().Null().Null().Null();  // one box, one spare slot
  std::optional<NrbfGraph> graph = Read(r.End());
  ASSERT_TRUE(graph);
  std::vector<std::optional<NrbfObject>> items = graph->Root().Objects("items");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->Int32("count"), 8);
}

// Objects inline in objects nest as deep as the file is long; the reader keeps them on a
// heap stack, so a hundred thousand levels read like any other file.
TEST(NrbfReaderShapes, ReadsObjectsNestedInlineAsDeepAsTheFileGoes) {
  constexpr std::int32_t kDepth = 100000;
  RecordBytes r = Start(0);
  for (std::int32_t level = 1; level <= kDepth; ++level) {
    // The null is the label of the box that is still open. The record after it starts that box's
    // next member, so no box is finished on the way down.
    r.Null();
    r.Byte(1).Int32(level + 1).Int32(1).Int32(level);  // the next box, inline
  }
  r.Null().Null().Null().Null();  // the deepest box's other members
  // Each box above the deepest has read its count, label and next, so two members remain. For a
  // depth of 2 that is four nulls for the deepest box, then two each for the middle one and the
  // root.
  for (std::int32_t level = 0; level < kDepth; ++level) r.Null().Null();  // items and weights above it
  std::optional<NrbfGraph> graph = Read(r.End());
  ASSERT_TRUE(graph);
  std::optional<NrbfObject> box = graph->Root();
  // Each box holds its own level as its count, so the last value seen is the depth reached.
  std::int32_t deepest = 0;
  while (box) {
    deepest = box->Int32("count");
    box = box->Object("next");
  }
  EXPECT_EQ(deepest, kDepth);
}

struct Refusal {
  const char* what;
  // A function, so that each stream is built only when its case runs.
  std::function<RecordBytes()> bytes;
  // A part of the reader's message, enough to tell this refusal from the others.
  const char* error;
};

// Many of these streams stop right after the broken record, so the reader must name that reason
// and not the early end of the file. Streams that are wrong only as a whole, such as those with a
// dangling reference or a cycle, run on to End().
TEST(NrbfReaderShapes, RefusesEveryKindOfBrokenStreamWithItsReason) {
  // Some numbers: in "string length" four 0xFF bytes give 28 one bits and 0x08 adds 8 x 2^28 =
  // 2^31, which is past the limit. In "array past end" a million Singles of 4 bytes need 4000000
  // bytes. In "too many values" 1 << 21 is 2097152, twice the limit. In "member null run" only
  // weights is still open, so a run of 2 is one too long.
  const Refusal cases[] = {
      {"not a stream", [] { return RecordBytes().Byte(0x42); }, "no serialization header"},
      {"version", [] { return RecordBytes().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0); }, "format version 2.0"},
      {"unknown record", [] { return RecordBytes().Header().Byte(19); }, "unknown record type 19"},
      {"remoting record", [] { return RecordBytes().Header().Byte(21); }, "record MethodCall outside any object"},
      {"untyped class", [] { return RecordBytes().Header().Byte(3); }, "must state their member types"},
      {"array inline", [] { return Start().Null().Null().Null().Byte(15).Int32(3).Int32(0).Byte(11); }, "record ArraySinglePrimitive where a value belongs"},
      {"unknown class", [] { return RecordBytes().Header().Byte(5).Int32(1).String("Crate"); }, "class \"Crate\", which"},
      {"member count", [] { RecordBytes r; r.Header().Library(); return Box(r, 1, {.memberCount = 4}); }, "with 4 members, expected 5"},
      {"unknown member", [] { RecordBytes r; r.Header().Library(); return Box(r, 1, {.lastMember = "colour"}); }, "\"colour\" it does not have"},
      {"member twice", [] { RecordBytes r; r.Header().Library(); return Box(r, 1, {.lastMember = "count"}); }, "member \"count\" twice"},
      {"binary type code", [] { RecordBytes r; r.Header().Library(); return Box(r, 1, {.labelType = 9}); }, "unknown binary type 9"},
      {"primitive code", [] { RecordBytes r; r.Header().Library(); return Box(r, 1, {.countPrimitive = 4}); }, "unknown primitive type 4"},
      {"declared type", [] { RecordBytes r; r.Header().Library(); return Box(r, 1, {.countPrimitive = 11}); }, "\"count\" of class \"Box\" declared with another type"},
      {"string past end", [] { return Start().Byte(6).Int32(3).Byte(0x7F).Byte('a'); }, "a string needs 127 bytes but only 1 are left"},
      {"string length", [] { return Start().Byte(6).Int32(3).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x08); }, "beyond 2^31 - 1"},
      {"overlong UTF-8", [] { return Start().Text(3, "\xC0\xAF"); }, "not valid UTF-8"},
      {"surrogate UTF-8", [] { return Start().Text(3, "\xED\xA0\x80"); }, "not valid UTF-8"},
      {"array past end", [] { return Minimal().Byte(15).Int32(9).Int32(1000000).Byte(11).Single(1); }, "an array needs 4000000 bytes"},
      {"negative length", [] { return Minimal().Byte(15).Int32(9).Int32(-1); }, "negative length -1"},
      {"array type code", [] { return Minimal().Byte(7).Int32(9).Byte(6); }, "unknown array type 6"},
      {"jagged array", [] { return Minimal().Byte(7).Int32(9).Byte(1); }, "jagged, rectangular or offset"},
      {"too many values", [] { return Minimal().Byte(16).Int32(9).Int32(1 << 21); }, "more than 1048576 values"},
      {"long null run", [] { return Minimal().Byte(16).Int32(9).Int32(2).Byte(13).Byte(5); }, "run of 5 absent values where 2 remain"},
      {"empty null run", [] { return Minimal().Byte(16).Int32(9).Int32(2).Byte(13).Byte(0); }, "run of 0 absent values"},
      {"member null run", [] { return Start().Null().Null().Null().Byte(13).Byte(2); }, "run of 2 absent values where 1 remain"},
      {"dangling", [] { return Start().Null().Reference(99).Null().Null().End(); }, "reference to object 99, which the file does not hold"},
      {"duplicate ID", [] { return Start().Text(1, "x"); }, "object ID 1 used twice"},
      {"self cycle", [] { return Start().Null().Reference(1).Null().Null().End(); }, "reference cycle"},
      {"cycle", [] {
         RecordBytes r = Start().Null().Reference(3).Null().Null();
         // Box 1 has box 3 as its next, and box 3 points back to box 1, so the cycle takes two
         // steps where "self cycle" takes one.
         return r.Byte(1).Int32(3).Int32(1).Int32(0).Null().Reference(1).Null().Null().End();
       }, "reference cycle"},
      {"no metadata", [] { return RecordBytes().Header().Byte(1).Int32(1).Int32(77); }, "class metadata 77, which no earlier record defines"},
      {"no library", [] { RecordBytes r; r.Header(); Box(r, 1).Int32(1).Null().Null().Null().Null(); return r.End(); }, "library ID 2, which no library record defines"},
      {"library twice", [] { return RecordBytes().Header().Library().Library(); }, "library ID 2 defined twice"},
      {"bytes after end", [] { return Minimal().End().Byte(0); }, "bytes after the end of the message"},
      {"no root", [] { RecordBytes r; r.Header(42).Library(); Box(r, 1).Int32(1).Null().Null().Null().Null(); return r.End(); }, "root object 42 is not in the file"},
      {"root a string", [] { return RecordBytes().Header(5).Text(5, "root").End(); }, "root is not an object"},
      {"value of other kind", [] { RecordBytes r; r.Header().Library(); Box(r, 1, {.labelType = 2}).Int32(1).Byte(8).Byte(8).Int32(3).Null().Null().Null(); return r.End(); }, "\"label\" of object 1 (Box) does not hold a string"},
      {"boxed in a string", [] { return Start().Byte(8).Byte(8).Int32(3); }, "boxed value where the declared type is not Object"},
      {"boxed double", [] { RecordBytes r; r.Header().Library(); Box(r, 1, {.countType = 2}).Byte(8).Byte(6); return r; }, "a boxed Double"},
      {"object for a string", [] { RecordBytes r = Start(); return Box(r, 3); }, "an object where a string belongs"},
      {"strings for boxes", [] { return Start().Null().Null().Reference(3).Null().Byte(17).Int32(3).Int32(1).Text(4, "s").End(); }, "\"items\" of object 1 (Box) does not hold an object array"},
      {"list past its items", [] {
         RecordBytes r = Start().Null().Null().Reference(3).Null();
         // List 3 claims three items, but array 4 below has one slot. Each record is well formed
         // alone; only the two together are wrong.
         RecordBytes list = BoxList(3, 4, 3);
         r.bytes.insert(r.bytes.end(), list.bytes.begin(), list.bytes.end());
         return r.Byte(16).Int32(4).Int32(1).Null().End();
       }, "list 3 of size 3 with room for 1"},
  };
  for (const Refusal& c : cases) {
    NrbfReadResult read = ReadNrbf(c.bytes().bytes, BoxSchema());
    EXPECT_FALSE(read.graph) << c.what;
    // Matching a part leaves the rest of the message, such as the byte offset, free to change.
    EXPECT_THAT(read.error, testing::HasSubstr(c.error)) << c.what;
  }
}

}  // namespace
}  // namespace plumora::test
