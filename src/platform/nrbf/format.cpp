/*
 * Translates the schema's member types into the declarations used in NRBF records, and judges
 * whether a declaration read from a file suits a schema member. Accepts compares against the
 * result of DeclaredFor, so the form the writer declares is also one the reader takes. For object
 * arrays it allows further forms, among them a generic list whose element class ListElementClass
 * cuts out of the type name.
 */
#include "platform/nrbf/format.h"

namespace plumora::nrbf {

Declared DeclaredFor(const NrbfType& type) {
  switch (type.kind) {
    case NrbfKind::Int32: return {BinaryType::Primitive, PrimitiveType::Int32, {}};
    case NrbfKind::Single: return {BinaryType::Primitive, PrimitiveType::Single, {}};
    // Int32 is only a filler here: Accepts compares the primitive for Primitive and PrimitiveArray
    // alone.
    case NrbfKind::String: return {BinaryType::String, PrimitiveType::Int32, {}};
    case NrbfKind::Object: return {BinaryType::Class, PrimitiveType::Int32, type.className};
    case NrbfKind::Int32Array: return {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}};
    case NrbfKind::SingleArray: return {BinaryType::PrimitiveArray, PrimitiveType::Single, {}};
    case NrbfKind::ObjectArray: return {BinaryType::Class, PrimitiveType::Int32, type.className + "[]"};
  }
  return {};
}

bool Accepts(const NrbfType& type, const Declared& declared) {
  // A member declared as Object may hold anything; its value is checked once it is read.
  if (declared.type == BinaryType::Object) return true;
  if (type.kind == NrbfKind::ObjectArray) {
    // This declaration names no element class, so there is nothing to compare yet.
    if (declared.type == BinaryType::ObjectArray) return true;
    if (declared.type == BinaryType::Class || declared.type == BinaryType::SystemClass) {
      std::optional<std::string_view> listed = ListElementClass(declared.className);
      // A list name settles the answer by its element class; another class name falls through to
      // the exact comparison with "PowerUp[]" and the like.
      if (listed) return *listed == type.className;
    }
  }
  Declared own = DeclaredFor(type);
  if (declared.type != own.type) return false;
  switch (own.type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: return declared.primitive == own.primitive;
    case BinaryType::Class: return declared.className == own.className;
    default: return true;
  }
}

std::optional<std::string_view> ListElementClass(std::string_view typeName) {
  if (!typeName.starts_with(kListPrefix)) return std::nullopt;
  std::string_view rest = typeName.substr(kListPrefix.size());
  // For "PowerUp, lib]]" the search stops at the comma and yields "PowerUp". An empty name or one
  // without an end is refused. The result is a view into typeName and must not outlive its text.
  std::size_t end = rest.find_first_of(",]");
  if (end == std::string_view::npos || end == 0) return std::nullopt;
  return rest.substr(0, end);
}

std::optional<PrimitiveType> PrimitiveFromCode(std::uint8_t code) {
  // Checked before the cast, so the result is one of the enum's named values.
  if (code < 1 || code > 18 || code == 4) return std::nullopt;
  return static_cast<PrimitiveType>(code);
}

const char* PrimitiveName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
  }
  return "?";
}

}  // namespace plumora::nrbf
