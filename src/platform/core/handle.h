#pragma once
#include <cstdint>
#include <type_traits>

namespace plumora {

class Object;

namespace detail {
/// The table behind every `Ref`: one slot per live engine object, with a generation that
/// changes when the object dies so old handles stop resolving. Slots are reused.
class HandleTable {
 public:
  static std::uint32_t Acquire(Object* object);
  static void Release(std::uint32_t index);
  static Object* Resolve(std::uint32_t index, std::uint32_t generation);
  static std::uint32_t Generation(std::uint32_t index);
};
}  // namespace detail

/// Base of scene objects and components: gives each one a slot that checked handles use.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t HandleIndex() const { return handleIndex_; }
  std::uint32_t HandleGeneration() const { return handleGeneration_; }

 private:
  std::uint32_t handleIndex_;
  std::uint32_t handleGeneration_;
};

/// A checked reference to an object that may be destroyed while the reference is kept:
/// once the target is gone the reference reads as empty. Keep these across frames, never
/// raw pointers. `T` is an engine object type or an interface implemented by one.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: a pointer converts to a handle implicitly, as an assignment reads best
    if (target == nullptr) return;
    const Object* object = ToObject(target);
    index_ = object->HandleIndex();
    generation_ = object->HandleGeneration();
  }

  /// The target, or nullptr once it has been destroyed (or if never set).
  T* Get() const {
    if (generation_ == 0) return nullptr;
    Object* object = detail::HandleTable::Resolve(index_, generation_);
    if (object == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { index_ = 0; generation_ = 0; }

 private:
  static const Object* ToObject(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target;
    } else {
      return dynamic_cast<const Object*>(target);
    }
  }

  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace plumora
