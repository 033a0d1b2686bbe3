#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/module.h"
#include "platform/core/template.h"
#include "platform/routine/scheduler.h"
#include "platform/time/clock.h"

namespace plumora {

/// A scene recipe: builds the scene's objects on a freshly cleared engine.
using SceneRecipe = std::function<void(Engine&)>;

/// One running game: the scene objects, the modules (input, physics, drawing, sound), the
/// clocks, the routines and the scene registry, driven one frame at a time by `Frame`.
/// There is one current engine at a time; behaviours reach it through `Engine::Current()`.
///
/// Frame order: modules' BeginFrame (input) -> fixed steps (FixedUpdate, then modules'
/// FixedStep: physics and its events) -> Start of new behaviours -> Update -> due routines
/// and delayed calls -> LateUpdate -> modules' Draw -> end of frame: destroyed objects go,
/// a requested scene loads, modules' EndFrame. Within a moment, creation order.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine behaviours run in.
  /// @warning Only valid while an engine exists.
  static Engine& Current();
  static bool HasCurrent();

  Clock& GetClock() { return clock_; }
  RoutineScheduler& Routines() { return routines_; }

  // ---- modules -------------------------------------------------------------------------
  template <typename T, typename... Args>
  T& AddModule(Args&&... args);
  /// The module of type `T`, or nullptr.
  template <typename T>
  T* GetModule() const;

  // ---- objects -------------------------------------------------------------------------
  /// A new, active, empty scene object (a child of `parent` when given).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  /// A fresh copy of `tmpl`, under `parent` when given.
  GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
  /// A fresh copy placed at a world position and rotation.
  GameObject* Instantiate(const Template& tmpl, Vec3 position, float rotation, Transform* parent = nullptr);
  /// Destroys `object` and its children at the end of the frame.
  void Destroy(GameObject* object);
  /// Destroys one component at the end of the frame.
  void Destroy(Component* component);
  /// Keeps a root object (and its children) alive through scene loads.
  void DontDestroyOnLoad(GameObject& object);
  std::size_t ObjectCount() const;
  /// Scene objects made and destroyed since the engine started (pools prove with these
  /// that a run reuses its objects).
  std::uint64_t ObjectsCreated() const { return objectsCreated_; }
  std::uint64_t ObjectsDestroyed() const { return objectsDestroyed_; }

  /// Defers OnCreate and OnEnable of objects built inside the scope until it ends, so a
  /// recipe can wire a whole hierarchy (or a whole scene) before any moment runs.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }
    ~BuildScope() { engine_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  // ---- finding -------------------------------------------------------------------------
  /// The first active object with `tag`, in creation order, or nullptr.
  GameObject* FindWithTag(std::string_view tag) const;
  /// Every active object with `tag`, in creation order, appended to `out`.
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  /// The first active object named `name`.
  GameObject* Find(std::string_view name) const;
  /// The first component of type `T` on an active object (any object with includeInactive).
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <typename T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;

  // ---- scenes --------------------------------------------------------------------------
  void RegisterScene(std::string name, SceneRecipe recipe);
  bool HasScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;
  /// Asks for `name` to load at the end of this frame; false (and an error line) when no
  /// scene of that name is registered.
  bool LoadScene(std::string_view name);
  /// Loads `name` now. For start-up and tests, outside a frame.
  void LoadSceneNow(std::string_view name);
  const std::string& ActiveScene() const { return activeScene_; }
  /// Calls `handler` with the scene name after each load, once the new scene's objects
  /// exist and before any of their Start; dropped when `owner` is destroyed.
  void SubscribeSceneLoaded(Behaviour& owner, std::function<void(const std::string&)> handler);

  // ---- the frame -----------------------------------------------------------------------
  /// Runs one frame that took `realSeconds` of real time.
  void Frame(double realSeconds);
  /// Runs `count` frames of `realSeconds` each.
  void RunFrames(int count, double realSeconds);
  bool InFrame() const { return inFrame_; }

  /// The game went to the background (true) or came back (false).
  void SendApplicationPause(bool paused);
  /// The game is closing.
  void SendApplicationQuit();

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;

  void EndBuild();
  void MarkForBuild(GameObject& object);
  void RefreshTree(GameObject& object);
  void RefreshOwn(GameObject& object);
  void Refresh(Component& component);
  void Attached(Component& component);
  void DestroyPending();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void DisableForDestroy(GameObject& object);
  void FinishComponent(Component& component);
  void RunStarts();
  template <typename F>
  void ForEachLive(F&& call);
  void Compact();

  struct SceneEntry {
    std::string name;
    SceneRecipe recipe;
  };
  struct SceneLoadedSubscription {
    Behaviour* owner;
    std::function<void(const std::string&)> handler;
  };

  Clock clock_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::vector<std::unique_ptr<GameObject>> objects_;   // creation order
  std::vector<Behaviour*> behaviours_;                  // creation order
  std::vector<Behaviour*> startQueue_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> destroyComponentQueue_;
  std::vector<GameObject*> buildQueue_;
  // Kept between destructions so that they allocate nothing once warm.
  std::vector<Transform*> destroyWalk_;
  std::vector<GameObject*> destroySubtree_;
  std::vector<SceneEntry> scenes_;
  std::vector<SceneLoadedSubscription> sceneLoaded_;
  std::string activeScene_;
  std::string pendingScene_;
  std::uint64_t nextCreationOrder_ = 1;
  std::uint64_t objectsCreated_ = 0;
  std::uint64_t objectsDestroyed_ = 0;
  int buildDepth_ = 0;
  bool inFrame_ = false;
  bool needsCompact_ = false;
};

// ---- shorthands for game code ------------------------------------------------------------
inline GameObject* FindWithTag(std::string_view tag) { return Engine::Current().FindWithTag(tag); }
inline GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr) {
  return Engine::Current().Instantiate(tmpl, parent);
}
inline void Destroy(GameObject* object) { Engine::Current().Destroy(object); }
inline bool LoadScene(std::string_view name) { return Engine::Current().LoadScene(name); }

template <typename T, typename... Args>
T& Engine::AddModule(Args&&... args) {
  auto module = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *module;
  modules_.push_back(std::move(module));
  return ref;
}

template <typename T>
T* Engine::GetModule() const {
  for (const auto& m : modules_) {
    if (auto* t = dynamic_cast<T*>(m.get())) return t;
  }
  return nullptr;
}

template <typename T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (const auto& o : objects_) {
    if (o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <typename T>
void Engine::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  for (const auto& o : objects_) {
    if (o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
    o->GetComponents(out);
  }
}

}  // namespace plumora
