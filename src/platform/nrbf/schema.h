#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plumora {

/// What one member of a saved class holds: the kinds the game's save files are made of.
enum class NrbfKind : std::uint8_t { Int32, Single, String, Object, Int32Array, SingleArray, ObjectArray };

/// The declared type of one member.
struct NrbfType {
  NrbfKind kind = NrbfKind::Int32;
  /// For Object and ObjectArray: the class of the object, or of every element.
  std::string className;

  static NrbfType Int32() { return {NrbfKind::Int32, {}}; }
  static NrbfType Single() { return {NrbfKind::Single, {}}; }
  static NrbfType String() { return {NrbfKind::String, {}}; }
  static NrbfType Object(std::string name) { return {NrbfKind::Object, std::move(name)}; }
  static NrbfType Int32Array() { return {NrbfKind::Int32Array, {}}; }
  static NrbfType SingleArray() { return {NrbfKind::SingleArray, {}}; }
  static NrbfType ObjectArray(std::string elementClass) { return {NrbfKind::ObjectArray, std::move(elementClass)}; }

  /// True for the kinds whose values are written as records (and so may be absent).
  bool IsReference() const { return kind != NrbfKind::Int32 && kind != NrbfKind::Single; }
};

/// One member of a class: its field name and type.
struct NrbfMember {
  std::string name;
  NrbfType type;
};

/// One saved class: its name without namespace and its members in field order, which is
/// the order the writer puts them in.
struct NrbfClass {
  std::string name;
  std::vector<NrbfMember> members;

  /// Index of the member called `member`, or -1.
  int MemberIndex(std::string_view member) const;
};

/// The classes one save file may hold. Reading builds objects of these classes only.
struct NrbfSchema {
  /// Display name of the module that defines the classes, written into the library record
  /// (readers ignore it).
  std::string library;
  std::vector<NrbfClass> classes;

  /// Index of the class called `name`, or -1.
  int ClassIndex(std::string_view name) const;
};

}  // namespace plumora
