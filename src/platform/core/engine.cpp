/*
 * Owns the scene objects and drives their lives frame by frame. Attaching or enabling a component
 * leads to Refresh, which compares the state it should have with its flags and runs the moments
 * that are due. While a build is open the moments wait, and EndBuild runs them once the outermost
 * build closes. Destroying marks and queues at once, but the memory is freed later, in
 * DestroyPending. Frame ties these together: fixed steps, starts, updates, routines, drawing, then
 * destruction and at last a requested scene load.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/log/assert.h"
#include "platform/log/log.h"

namespace plumora {

namespace {
Engine* g_current = nullptr;
// Reserved up front so a scene of this size adds and removes objects without reallocating.
constexpr std::size_t kReservedObjects = 4096;
}  // namespace

Engine::Engine() {
  PLUMORA_ASSERT(g_current == nullptr, "Only one Engine may exist at a time; destroy the old one first.");
  g_current = this;
  objects_.reserve(kReservedObjects);
  behaviours_.reserve(kReservedObjects);
  startQueue_.reserve(kReservedObjects);
  destroyQueue_.reserve(256);
  destroyComponentQueue_.reserve(64);
  buildQueue_.reserve(kReservedObjects);
}

Engine::~Engine() {
  // Queues each root, including those that survive scene loads; children go with their roots.
  // Destroy only marks and queues, so objects_ does not change under this loop.
  for (const auto& o : objects_) {
    if (o->transform().Parent() == nullptr) Destroy(o.get());
  }
  // OnDisable and OnDestroy run here while the modules and Engine::Current() still work; that is
  // why modules_ and g_current are cleared last.
  DestroyPending();
  objects_.clear();
  modules_.clear();
  g_current = nullptr;
}

Engine& Engine::Current() {
  PLUMORA_ASSERT(g_current != nullptr, "No Engine exists: create one before using scene objects.");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// ---- objects ------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* object = objects_.back().get();
  // Objects and components draw from one counter, so their creation orders can be compared with
  // each other and no number is given twice.
  object->creationOrder_ = nextCreationOrder_++;
  ++objectsCreated_;
  if (parent != nullptr) object->transform().SetParent(parent, false);
  if (buildDepth_ > 0) MarkForBuild(*object);
  return object;
}

GameObject* Engine::Instantiate(const Template& tmpl, Transform* parent) {
  PLUMORA_ASSERT(tmpl.IsSet(), "This template has no recipe; build it with Template(name, recipe).");
  // Holds back OnCreate and OnEnable until the recipe and the extra steps have run, so these
  // moments see the finished object and not a half-built one.
  BuildScope scope(*this);
  GameObject* root = CreateObject(tmpl.Name(), parent);
  tmpl.recipe_(*root);
  for (const Template::Step& step : tmpl.steps_) step(*root);
  return root;
}

GameObject* Engine::Instantiate(const Template& tmpl, Vec3 position, float rotation, Transform* parent) {
  // The inner Instantiate opens and closes a build of its own. This outer one keeps the depth
  // above zero, so the moments run only after the position and rotation are set.
  BuildScope scope(*this);
  GameObject* root = Instantiate(tmpl, parent);
  root->transform().SetPosition(position);
  root->transform().SetRotation(rotation);
  return root;
}

void Engine::Destroy(GameObject* object) {
  // An object already marked is queued itself or lies under a queued root, so a second call has
  // nothing to add.
  if (object == nullptr || object->destroying_) return;
  // The whole subtree stops getting moments now and goes at the end of the frame. The walk
  // reuses its list, so a scene that destroys as it plays (a level's scored rings) allocates
  // nothing once it has destroyed its largest subtree; a nested call makes a list of its own.
  std::vector<Transform*> stack = std::move(destroyWalk_);
  stack.clear();
  stack.push_back(&object->transform());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().destroying_ = true;
    for (Transform* child : t->Children()) stack.push_back(child);
  }
  destroyWalk_ = std::move(stack);
  // Only the top is queued, since DestroyNow collects the rest. If a child was destroyed earlier
  // in the frame, both are queued; the child goes first and is detached, so the parent's walk does
  // not meet it again.
  destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (component == nullptr || component->destroying_) return;
  // live_ stays set: the component gets no more frame moments, but its OnDisable comes when the
  // queue is worked off.
  component->destroying_ = true;
  destroyComponentQueue_.push_back(component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  PLUMORA_ASSERT(object.transform().Parent() == nullptr,
                 "Only root objects survive scene loads; detach it from its parent first.");
  object.survivesLoads_ = true;
}

std::size_t Engine::ObjectCount() const {
  return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) {
    return o && !o->IsDestroying();
  }));
}

// ---- activation ---------------------------------------------------------------------------

void Engine::MarkForBuild(GameObject& object) { buildQueue_.push_back(&object); }

void Engine::EndBuild() {
  // Only the outermost build goes on. The depth is now 0, so the Refresh calls below run moments
  // instead of queueing the objects again.
  if (--buildDepth_ > 0) return;
  // Moments of the built components run in the order the components were created. New
  // objects made by those moments are not part of the build and run theirs at once.
  std::vector<Component*> built;
  for (GameObject* object : buildQueue_) {
    // An object can be queued several times, by its creation and by every refresh during the
    // build. The mark lets its components in once.
    if (object->marked_) continue;
    object->marked_ = true;
    for (const auto& c : object->Components()) built.push_back(c.get());
  }
  for (GameObject* object : buildQueue_) object->marked_ = false;
  // Emptied before any moment runs, because a moment may instantiate a template, and that build
  // fills this same queue and ends inside the loop below.
  buildQueue_.clear();
  std::sort(built.begin(), built.end(),
            [](const Component* a, const Component* b) { return a->creationOrder_ < b->creationOrder_; });
  for (Component* component : built) Refresh(*component);
}

void Engine::Attached(Component& component) {
  component.creationOrder_ = nextCreationOrder_++;
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviours_.push_back(behaviour);
  // In an open build the new component waits for EndBuild, which reads the component lists of the
  // queued objects.
  if (buildDepth_ == 0) Refresh(component);
}

void Engine::RefreshTree(GameObject& object) {
  // Queues the whole subtree, because EndBuild looks only at the queued objects themselves and
  // does not descend to their children.
  if (buildDepth_ > 0) {
    MarkForBuild(object);
    for (Transform* child : object.transform().Children()) RefreshTree(child->gameObject());
    return;
  }
  RefreshOwn(object);
  // Moments may re-parent children; walk by index and re-check the bound each time.
  const std::vector<Transform*>& children = object.transform().Children();
  for (std::size_t i = 0; i < children.size(); ++i) RefreshTree(children[i]->gameObject());
}

void Engine::RefreshOwn(GameObject& object) {
  const auto& components = object.Components();
  // The size is read afresh each time, since a moment may attach another component to this object
  // while the list is being walked.
  for (std::size_t i = 0; i < components.size(); ++i) Refresh(*components[i]);
}

void Engine::Refresh(Component& component) {
  if (buildDepth_ > 0) {
    MarkForBuild(component.gameObject());
    return;
  }
  GameObject& object = component.gameObject();
  // Nothing is due for something being destroyed; its OnDisable and OnDestroy are left to
  // DestroyPending.
  if (object.destroying_ || component.destroying_) return;
  // enabled_ is not asked for: a disabled component on an active object still gets OnCreate, and
  // OnEnable follows once it is enabled.
  if (!component.created_ && object.ActiveInHierarchy()) {
    component.created_ = true;
    component.OnCreate();
  }
  // Worked out again after OnCreate, which may have deactivated or destroyed the object or
  // disabled the component.
  const bool objectActive = object.ActiveInHierarchy() && !object.destroying_;
  const bool shouldLive = objectActive && component.enabled_ && component.created_ && !component.destroying_;
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (shouldLive && !component.live_) {
    // Set before OnEnable, so that a Refresh caused from inside OnEnable does not run it a second
    // time.
    component.live_ = true;
    if (behaviour != nullptr && !behaviour->started_ && !behaviour->startQueued_) {
      behaviour->startQueued_ = true;
      startQueue_.push_back(behaviour);
    }
    component.OnEnable();
  } else if (!shouldLive && component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
  // Routines stop when the object goes inactive, not when only the behaviour is disabled. Delayed
  // calls are left alone; FinishComponent cancels those.
  if (behaviour != nullptr && !objectActive) routines_.StopAll(*behaviour);
}

// ---- destruction --------------------------------------------------------------------------

void Engine::DestroyPending() {
  // Destroying may destroy more (an OnDestroy that removes a partner); loop until quiet.
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    // Components go before objects. One whose object is destroyed in the same frame has then left
    // the object's list, and DestroyNow does not send it OnDestroy again.
    for (std::size_t i = 0; i < destroyComponentQueue_.size(); ++i) {
      DestroyComponentNow(*destroyComponentQueue_[i]);
    }
    destroyComponentQueue_.clear();
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) DestroyNow(*destroyQueue_[i]);
    destroyQueue_.clear();
  }
  Compact();
}

void Engine::DisableForDestroy(GameObject& object) {
  for (const auto& c : object.Components()) {
    if (c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
  }
  for (Transform* child : object.transform().Children()) DisableForDestroy(child->gameObject());
}

void Engine::FinishComponent(Component& component) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    routines_.StopAll(*behaviour);
    routines_.CancelCalls(*behaviour);
    // The slot is emptied, not erased, so the other behaviours keep their indices; Compact removes
    // the empty slots in one pass.
    std::replace(behaviours_.begin(), behaviours_.end(), behaviour, static_cast<Behaviour*>(nullptr));
    std::erase(startQueue_, behaviour);
    std::erase_if(sceneLoaded_, [&](const SceneLoadedSubscription& s) { return s.owner == behaviour; });
  }
  needsCompact_ = true;
}

void Engine::DestroyNow(GameObject& root) {
  // Every object of the subtree hears OnDisable before any hears OnDestroy.
  DisableForDestroy(root);
  std::vector<GameObject*> subtree = std::move(destroySubtree_);
  subtree.clear();
  subtree.push_back(&root);
  // The list grows while it is walked, hence the index. A root A with children B and C, and D
  // under B, gives A, B, C, D: parents come before their children.
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* child : subtree[i]->transform().Children()) subtree.push_back(&child->gameObject());
  }
  for (GameObject* object : subtree) {
    for (const auto& c : object->Components()) {
      // A component whose object was never active has had no OnCreate, so it hears no OnDestroy
      // either.
      if (c->created_) c->OnDestroy();
      FinishComponent(*c);
    }
  }
  // A parent outside the subtree lives on and must not keep a pointer to a child that Compact is
  // about to free.
  if (Transform* parent = root.transform().Parent()) parent->DetachChild(&root.transform());
  root.transform().parent_ = nullptr;
  for (GameObject* object : subtree) {
    object->transform().children_.clear();
    object->gone_ = true;
  }
  destroySubtree_ = std::move(subtree);
  needsCompact_ = true;
}

void Engine::DestroyComponentNow(Component& component) {
  if (component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
  if (component.created_) component.OnDestroy();
  // Has to come before the erase below, which frees the component and leaves the reference
  // dangling.
  FinishComponent(component);
  auto& list = component.gameObject().components_;
  std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Engine::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::erase(behaviours_, nullptr);
  // Frees the objects that DestroyNow marked as gone. Each object of a subtree counts, so a root
  // with two children adds 3.
  objectsDestroyed_ += std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->gone_; });
}

// ---- finding ------------------------------------------------------------------------------

GameObject* Engine::FindWithTag(std::string_view tag) const {
  // objects_ stays in creation order, so of several matches the oldest active one is returned.
  for (const auto& o : objects_) {
    if (!o->destroying_ && o->tag_ == tag && o->ActiveInHierarchy()) return o.get();
  }
  return nullptr;
}

void Engine::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (const auto& o : objects_) {
    // Appends without clearing `out`, so a caller that reuses its list empties it first.
    if (!o->destroying_ && o->tag_ == tag && o->ActiveInHierarchy()) out.push_back(o.get());
  }
}

GameObject* Engine::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroying_ && o->name_ == name && o->ActiveInHierarchy()) return o.get();
  }
  return nullptr;
}

// ---- scenes -------------------------------------------------------------------------------

void Engine::RegisterScene(std::string name, SceneRecipe recipe) {
  PLUMORA_ASSERT(!HasScene(name), "A scene of this name is registered already.");
  scenes_.push_back({std::move(name), std::move(recipe)});
}

bool Engine::HasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](const SceneEntry& s) { return s.name == name; });
}

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const SceneEntry& s : scenes_) names.push_back(s.name);
  return names;
}

bool Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("scene: no scene named \"" + std::string(name) + "\" is registered");
    return false;
  }
  // Only notes the request; Frame loads the scene at its end. With several requests in one frame
  // the last one wins.
  pendingScene_ = std::string(name);
  return true;
}

void Engine::LoadSceneNow(std::string_view name) {
  auto scene = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneEntry& s) { return s.name == name; });
  PLUMORA_ASSERT(scene != scenes_.end(), "LoadSceneNow takes a registered scene; check HasScene first.");
  for (const auto& o : objects_) {
    // Only roots are tested, so everything under a surviving root stays with it.
    if (o->transform().Parent() == nullptr && !o->survivesLoads_) Destroy(o.get());
  }
  DestroyPending();
  activeScene_ = scene->name;
  {
    // The scope closes right after the recipe, and the moments of the whole scene run there in
    // creation order, before the second DestroyPending.
    BuildScope build(*this);
    scene->recipe(*this);
  }
  // A second copy of a surviving manager removes itself while it is created; let it go
  // before anyone hears of the new scene.
  DestroyPending();
  for (auto& m : modules_) m->SceneLoaded(activeScene_);
  for (std::size_t i = 0; i < sceneLoaded_.size(); ++i) {
    auto handler = sceneLoaded_[i].handler;  // a handler may subscribe or unsubscribe others
    handler(activeScene_);
  }
}

void Engine::SubscribeSceneLoaded(Behaviour& owner, std::function<void(const std::string&)> handler) {
  // The owner is kept so that FinishComponent can drop the subscription before the behaviour is
  // freed.
  sceneLoaded_.push_back({&owner, std::move(handler)});
}

// ---- the frame ----------------------------------------------------------------------------

template <typename F>
void Engine::ForEachLive(F&& call) {
  // Behaviours added during the pass are new: they wait for their Start.
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    // Tested just before each call, because a behaviour earlier in the pass may have disabled or
    // destroyed this one.
    if (b != nullptr && b->live_ && b->started_ && !b->destroying_ && !b->gameObject().destroying_) call(*b);
  }
}

void Engine::RunStarts() {
  // Queued in the order they were enabled; started in the order they were created.
  std::sort(startQueue_.begin(), startQueue_.end(),
            [](const Behaviour* a, const Behaviour* b) { return a->creationOrder_ < b->creationOrder_; });
  // A behaviour enabled by another's Start joins the end of the queue and is started in this same
  // pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i];
    // Cleared even if the behaviour is skipped below; otherwise Refresh would take it for queued
    // and never queue it again.
    b->startQueued_ = false;
    // Deactivated before its first frame: it waits until it is enabled again.
    if (!b->live_ || b->destroying_ || b->gameObject().destroying_ || b->started_) continue;
    // Set before Start, so that a behaviour switching itself off and on inside Start is not queued
    // for a second one.
    b->started_ = true;
    b->Start();
  }
  startQueue_.clear();
}

void Engine::Frame(double realSeconds) {
  PLUMORA_ASSERT(!inFrame_, "Frame() cannot run inside a frame.");
  inFrame_ = true;
  const int steps = clock_.BeginFrame(realSeconds);
  for (auto& m : modules_) m->BeginFrame();
  for (int s = 0; s < steps; ++s) {
    clock_.SetInFixedStep(true);
    ForEachLive([](Behaviour& b) { b.FixedUpdate(); });
    for (auto& m : modules_) m->FixedStep(Clock::kFixedDeltaTime);
    clock_.SetInFixedStep(false);
  }
  // Runs once a frame: a behaviour created during Update is not started yet, gets no LateUpdate
  // now, and has its Start in the next frame.
  RunStarts();
  ForEachLive([](Behaviour& b) { b.Update(); });
  routines_.RunDue(clock_);
  ForEachLive([](Behaviour& b) { b.LateUpdate(); });
  for (auto& m : modules_) m->Draw();

  // Objects destroyed during the frame stay in memory until here, so pointers to them held by the
  // passes above remain valid.
  DestroyPending();
  if (!pendingScene_.empty()) {
    std::string next;
    // Takes the request out first, so a LoadScene made while the new scene is being built is kept
    // for the end of the next frame.
    next.swap(pendingScene_);
    LoadSceneNow(next);
  }
  for (auto& m : modules_) m->EndFrame();
  inFrame_ = false;
}

void Engine::RunFrames(int count, double realSeconds) {
  for (int i = 0; i < count; ++i) Frame(realSeconds);
}

void Engine::SendApplicationPause(bool paused) {
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Only live_ is tested, so an enabled behaviour hears this even before its Start.
    if (behaviours_[i] != nullptr && behaviours_[i]->live_) behaviours_[i]->OnApplicationPause(paused);
  }
}

void Engine::SendApplicationQuit() {
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (behaviours_[i] != nullptr && behaviours_[i]->live_) behaviours_[i]->OnApplicationQuit();
  }
}

}  // namespace plumora
