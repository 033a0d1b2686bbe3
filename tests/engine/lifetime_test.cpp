/*
 * Checks when objects and behaviours come into being, can be found and go away, across activation,
 * destruction, scene loads, singletons and templates. Destroy and LoadScene only make a request,
 * which takes effect at the end of the next Frame, while LoadSceneNow acts within the call. Tests
 * therefore look at the state both before and after running a frame. Where order matters, Recorder
 * or LoadListener appends to an event list that is compared as a whole.
 */
#include <gtest/gtest.h>

#include "engine/recorder.h"
#include "platform/core/engine.h"
#include "platform/core/singleton.h"
#include "platform/log/log.h"

namespace plumora {
namespace {

using test::Recorder;
using Events = std::vector<std::string>;
constexpr double kFrame60 = 1.0 / 60.0;

TEST(Handles, ReadEmptyOnceTheTargetIsDestroyed) {
  Engine engine;
  GameObject* object = engine.CreateObject("doomed");
  auto* behaviour = object->AddComponent<Behaviour>();
  Ref<GameObject> objectRef = object;
  Ref<Behaviour> behaviourRef = behaviour;
  engine.Destroy(object);
  EXPECT_EQ(objectRef.Get(), object) << "still there until the end of the frame";
  engine.Frame(kFrame60);
  EXPECT_FALSE(objectRef);
  // The behaviour was never destroyed by name; its handle empties because it goes with its object.
  EXPECT_FALSE(behaviourRef);
  // A new object reusing the slot is not reached through the old handle.
  Ref<GameObject> fresh = engine.CreateObject("fresh");
  EXPECT_FALSE(objectRef);
  EXPECT_TRUE(fresh);
}

// Creation happens once, on the first activation, while enable and disable follow each change. The
// child's own flag stays true while its parent is off, which is why switching the parent back on
// enables it again without a second "child.create".
TEST(Activation, DeactivatingAParentDisablesTheSubtreeAndCreatesOnFirstActivation) {
  Events events;  // outlives the engine, whose teardown still records
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  GameObject* child = engine.CreateObject("child", &parent->transform());
  child->SetActive(false);
  child->AddComponent<Recorder>(events, "child");
  EXPECT_TRUE(events.empty()) << "an inactive object is not created yet";
  child->SetActive(true);
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  parent->SetActive(true);
  EXPECT_EQ(events, (Events{"child.create", "child.enable", "child.disable", "child.enable"}));
}

TEST(Activation, DestroyRunsDisableThenDestroyOnTheWholeSubtreeAtTheEndOfTheFrame) {
  Events events;  // outlives the engine, whose teardown still records
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  parent->AddComponent<Recorder>(events, "p");
  engine.CreateObject("child", &parent->transform())->AddComponent<Recorder>(events, "c");
  engine.Frame(kFrame60);
  events.clear();
  engine.Destroy(parent);
  EXPECT_EQ(engine.FindWithTag("Untagged"), nullptr) << "a dying object is no longer found";
  engine.Frame(kFrame60);
  // The whole subtree is disabled before anything in it is destroyed, parent first in both passes.
  // A behaviour's OnDestroy can therefore run when its children are already disabled but not yet
  // destroyed.
  EXPECT_EQ(events, (Events{"p.disable", "c.disable", "p.destroy", "c.destroy"}));
  EXPECT_EQ(engine.ObjectCount(), 0u);
  // The created and destroyed totals only add up, so they still read 2 when the live count is back
  // to 0.
  EXPECT_EQ(engine.ObjectsCreated(), 2u);
  EXPECT_EQ(engine.ObjectsDestroyed(), 2u);
}

TEST(Finding, ByTagAndByComponentSkipInactiveObjects) {
  Engine engine;
  GameObject* hidden = engine.CreateObject("hidden");
  hidden->SetTag("Wings");
  hidden->AddComponent<Behaviour>();
  hidden->SetActive(false);
  GameObject* shown = engine.CreateObject("shown");
  shown->SetTag("Wings");
  EXPECT_EQ(engine.FindWithTag("Wings"), shown);
  std::vector<GameObject*> all;
  engine.FindGameObjectsWithTag("Wings", all);
  EXPECT_EQ(all, (std::vector<GameObject*>{shown}));
  // The only Behaviour sits on the hidden object, so the plain search finds nothing; passing true
  // includes inactive objects.
  EXPECT_EQ(engine.FindObjectOfType<Behaviour>(), nullptr);
  EXPECT_NE(engine.FindObjectOfType<Behaviour>(true), nullptr);
}

// Records the scene-loaded notification among the moments of the new scene.
class LoadListener : public Behaviour {
 public:
  explicit LoadListener(Events& events) : events_(events) {}

 protected:
  void OnCreate() override {
    gameObject().GetEngine().SubscribeSceneLoaded(*this, [this](const std::string& name) {
      events_.push_back("loaded " + name);
    });
  }

 private:
  Events& events_;
};

// The keeper's subscription is made while "One" loads and must survive into "Two" for "loaded Two"
// to appear. The object called "temporary" has no such protection and is gone after the switch.
TEST(Scenes, LoadKeepsSurvivorsAndNotifiesBeforeFirstFrames) {
  Events events;  // outlives the engine, whose teardown still records
  Engine engine;
  engine.RegisterScene("One", [&](Engine& e) {
    GameObject* keeper = e.CreateObject("keeper");
    keeper->AddComponent<LoadListener>(events);
    e.DontDestroyOnLoad(*keeper);
    e.CreateObject("temporary");
  });
  engine.RegisterScene("Two", [&](Engine& e) { e.CreateObject("newcomer")->AddComponent<Recorder>(events, "n"); });
  engine.LoadSceneNow("One");
  // Drops whatever loading "One" recorded, so the final list holds only the second load.
  events.clear();
  ASSERT_TRUE(engine.LoadScene("Two"));
  EXPECT_EQ(engine.ActiveScene(), "One") << "loads wait for the end of the frame";
  engine.Frame(kFrame60);
  EXPECT_EQ(engine.ActiveScene(), "Two");
  EXPECT_NE(engine.Find("keeper"), nullptr);
  EXPECT_EQ(engine.Find("temporary"), nullptr);
  engine.Frame(kFrame60);
  // The first Frame loads the scene at its end: the newcomer is created and enabled, then
  // listeners are told. Start and the updates wait for the second Frame, so a listener can still
  // prepare things before any Start in the new scene.
  EXPECT_EQ(events, (Events{"n.create", "n.enable", "loaded Two", "n.start", "n.update", "n.late"}));
}

TEST(Scenes, UnknownSceneIsRefusedWithAnError) {
  Engine engine;
  Log::ClearCapture();
  EXPECT_FALSE(engine.LoadScene("Nowhere"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "scene: no scene named \"Nowhere\" is registered"));
}

class Manager : public Singleton<Manager> {
 public:
  int created = 0;

 protected:
  void OnCreate() override {
    // The base call has to come first, because it decides whether this copy is surplus. Only then
    // does IsRemoving give a useful answer, and a surplus copy leaves before doing any set-up of
    // its own.
    Singleton::OnCreate();
    if (IsRemoving()) return;
    ++created;
  }
};

// Both scenes build a Manager, and the one from "A" survives the load of "B". The copy from "B"
// must give way to it, so the search, which includes inactive objects, finds the first one alone.
TEST(Singletons, SecondCopyFromANewSceneRemovesItself) {
  Engine engine;
  auto build = [](Engine& e) { e.CreateObject("holder")->AddComponent<Manager>()->dontDestroyBetweenScenes = true; };
  engine.RegisterScene("A", build);
  engine.RegisterScene("B", build);
  engine.LoadSceneNow("A");
  Manager* first = Manager::Instance();
  engine.LoadSceneNow("B");
  std::vector<Manager*> all;
  engine.FindObjectsOfType(all, true);
  EXPECT_EQ(all, (std::vector<Manager*>{first}));
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(first->created, 1);
}

// Asking for the instance builds an object named after the class and runs its OnCreate once; the
// second request returns the same one.
TEST(Singletons, InstanceIsCreatedWhenNoneExists) {
  Engine engine;
  Manager* made = Manager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().Name(), "Manager");
  EXPECT_EQ(Manager::Instance(), made);
  EXPECT_EQ(made->created, 1);
}

TEST(Templates, CopiesAreWiredBeforeTheirMomentsAndCarryTemplateData) {
  Engine engine;
  struct Part : Behaviour {
    int poolIndex = -1;
    // The starting values differ from each other and from the expected results, so a hook that
    // never ran, or ran too early, can't pass by chance.
    int seenAtCreate = -2;
    int childrenAtCreate = -1;
    void OnCreate() override {
      seenAtCreate = poolIndex;
      childrenAtCreate = transform().ChildCount();
    }
  };
  Template ring("ring", [](GameObject& root) {
    root.AddComponent<Part>();
    root.GetEngine().CreateObject("back", &root.transform());
    root.GetEngine().CreateObject("front", &root.transform());
  });
  // This step runs on each copy after the builder but before OnCreate, which is how the behaviour
  // already sees 4 instead of -1 there.
  ring.Then([](GameObject& root) { root.GetComponent<Part>()->poolIndex = 4; });
  GameObject* copy = engine.Instantiate(ring, Vec3{3, 1, 0}, 90);
  auto* part = copy->GetComponent<Part>();
  EXPECT_EQ(part->seenAtCreate, 4);
  EXPECT_EQ(part->childrenAtCreate, 2);
  EXPECT_EQ(copy->transform().Position(), (Vec3{3, 1, 0}));
  EXPECT_NE(copy->transform().Find("front"), nullptr);
  EXPECT_NE(engine.Instantiate(ring), copy) << "each copy is a fresh hierarchy";
}

}  // namespace
}  // namespace plumora
