#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/shape_colliders.h"

namespace plumora::test {

/// One physics event as an object heard it: "enter", "exit" or "hit", the other
/// collider's object, and the frame (one fixed step per frame in these tests).
struct Heard {
  std::string what;
  std::string other;
  std::int64_t frame;
};

/// Notes every physics event its object hears; keeps the last collision.
class EventLog : public Behaviour {
 public:
  std::vector<Heard> heard;
  Collision2D lastHit;

  /// "enter:coin", "exit:coin", ... in the order heard.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Heard& h : heard) out.push_back(h.what + ":" + h.other);
    return out;
  }

 protected:
  void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
  void OnCollisionEnter2D(Collision2D& collision) override {
    lastHit = collision;
    Note("hit", *collision.collider);
  }

 private:
  void Note(const char* what, Collider2D& other) {
    heard.push_back({what, other.gameObject().Name(), Time::FrameCount()});
  }
};

/// Runs `call` in every FixedUpdate or Update of its object.
class Hook : public Behaviour {
 public:
  std::function<void()> fixedUpdate;
  std::function<void()> update;

 protected:
  void FixedUpdate() override {
    if (fixedUpdate) fixedUpdate();
  }
  void Update() override {
    if (update) update();
  }
};

/// A real engine with a PhysicsWorld, stepped one fixed step per frame.
class PhysicsScene : public ::testing::Test {
 protected:
  static constexpr float kStep = Clock::kFixedDeltaTime;

  Engine engine;
  PhysicsWorld& world = engine.AddModule<PhysicsWorld>();

  void Step(int frames = 1) { engine.RunFrames(frames, kStep); }

  /// A dynamic ball (rigid body, circle collider, event log).
  GameObject* Ball(std::string name, Vec2 at, float radius = 0.5f, RigidbodyDef def = {}) {
    GameObject* o = Object(std::move(name), at);
    o->AddComponent<Rigidbody2D>(def);
    o->AddComponent<CircleCollider2D>(radius);
    return o;
  }
  /// A box without a rigid body (a static collider that follows its transform).
  GameObject* Box(std::string name, Vec2 at, Vec2 size, ColliderDef def = {}) {
    GameObject* o = Object(std::move(name), at);
    o->AddComponent<BoxCollider2D>(size, def);
    return o;
  }
  GameObject* Object(std::string name, Vec2 at, Transform* parent = nullptr) {
    GameObject* o = engine.CreateObject(std::move(name), parent);
    o->transform().SetPosition({at.x, at.y, 0});
    o->AddComponent<EventLog>();
    return o;
  }

 public:
  static EventLog& Log(GameObject* o) { return *o->GetComponent<EventLog>(); }
  static Rigidbody2D& Body(GameObject* o) { return *o->GetComponent<Rigidbody2D>(); }
  static Vec2 At(GameObject* o) { return o->transform().Position().XY(); }
  static void MoveTo(GameObject* o, Vec2 p) { o->transform().SetPosition({p.x, p.y, 0}); }
};

/// Names parameterised cases after their `name` field.
struct CaseName {
  template <typename P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return info.param.name;
  }
};

inline constexpr RigidbodyDef kFloating{.gravityScale = 0};
inline constexpr ColliderDef kTrigger{.isTrigger = true};

}  // namespace plumora::test
