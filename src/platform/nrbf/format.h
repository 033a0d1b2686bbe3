#pragma once
// The codes of the MS-NRBF format that the reader and the writer share, and how the
// schema's member types are declared in it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/nrbf/schema.h"

namespace plumora::nrbf {

/// RecordTypeEnumeration.
enum class Record : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

/// BinaryTypeEnumeration: how a member's type is declared.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};
inline constexpr std::uint8_t kLastBinaryType = 7;

/// PrimitiveTypeEnumeration (4 is unused by the standard).
enum class PrimitiveType : std::uint8_t {
  Boolean = 1, Byte = 2, Char = 3, Decimal = 5, Double = 6, Int16 = 7, Int32 = 8, Int64 = 9,
  SByte = 10, Single = 11, TimeSpan = 12, DateTime = 13, UInt16 = 14, UInt32 = 15, UInt64 = 16,
  Null = 17, String = 18,
};

/// BinaryArrayTypeEnumeration.
enum class ArrayShape : std::uint8_t { Single = 0, Jagged = 1, Rectangular = 2, SingleOffset = 3, JaggedOffset = 4, RectangularOffset = 5 };
inline constexpr std::uint8_t kLastArrayShape = 5;

/// The generic list class of .NET's library: a system class whose element type follows in
/// double brackets, holding an array `_items` of which the first `_size` are in use.
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

/// A member's declared type as a record states it.
struct Declared {
  BinaryType type = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;
  /// Class: the type name ("PowerUp", "PowerUp[]"); SystemClass: the full system type name.
  std::string className{};
};

/// How the writer declares a member of this type (the type name of the class types).
Declared DeclaredFor(const NrbfType& type);
/// True when a member of the schema type may be declared as `declared` in a file.
bool Accepts(const NrbfType& type, const Declared& declared);
/// The element class of a list type name ("PowerUp" for List`1[[PowerUp, lib]]), if it is one.
std::optional<std::string_view> ListElementClass(std::string_view typeName);
/// The primitive type for a code, if the code is one the standard defines.
std::optional<PrimitiveType> PrimitiveFromCode(std::uint8_t code);
/// The standard's name of a primitive type, for messages.
const char* PrimitiveName(PrimitiveType type);

}  // namespace plumora::nrbf
