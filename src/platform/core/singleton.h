#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace plumora {

namespace detail {
/// "plumora::PowerUpsManager" -> "PowerUpsManager": the name a created instance's object gets.
inline std::string ShortClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace detail

/// A behaviour of which one instance exists. `T::Instance()` returns the registered one,
/// or finds one in the scene, or creates an object named after the class with a new one.
/// A second copy that is created (say, with a newly loaded scene) removes its own object;
/// subclasses that extend OnCreate call `Singleton<T>::OnCreate()` first and stop when
/// `IsRemoving()`.
template <typename T>
class Singleton : public Behaviour {
 public:
  /// Set in the scene: detach from the parent and survive scene loads.
  bool dontDestroyBetweenScenes = false;

  static T* Instance() {
    if (T* registered = Registered().Get()) return registered;
    Engine& engine = Engine::Current();
    if (T* found = engine.FindObjectOfType<T>()) {
      Registered() = found;
      return found;
    }
    GameObject* object = engine.CreateObject(detail::ShortClassName(typeid(T)));
    T* created = object->AddComponent<T>();
    Registered() = created;
    return created;
  }

  /// The registered instance without finding or creating one, or nullptr.
  static T* RegisteredInstance() { return Registered().Get(); }

  /// True for a second copy that is taking itself away.
  bool IsRemoving() const { return removing_; }

 protected:
  void OnCreate() override {
    T* self = static_cast<T*>(this);
    T* registered = Registered().Get();
    if (registered != nullptr && registered != self) {
      removing_ = true;
      gameObject().GetEngine().Destroy(&gameObject());
      return;
    }
    Registered() = self;
    if (dontDestroyBetweenScenes) {
      transform().SetParent(nullptr);
      gameObject().GetEngine().DontDestroyOnLoad(gameObject());
    }
  }

 private:
  static Ref<T>& Registered() {
    static Ref<T> registered;
    return registered;
  }

  bool removing_ = false;
};

}  // namespace plumora
