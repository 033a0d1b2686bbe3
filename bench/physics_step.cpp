// One physics step of a busy stretch of course: the bird flying through 60 colliders
// (coins, ring triggers moved by code every step, solid rims and walls, some of them on
// the layer that ignores the bird), and the heap allocations in it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/shape_colliders.h"
#include "support/alloc_counter.h"

namespace plumora {
namespace {

constexpr float kCourseLength = 62;
constexpr float kBirdSpeed = 5;  // units per second, moved by code as the bird is

class EventCounter : public Behaviour {
 public:
  std::uint64_t events = 0;

 protected:
  void OnTriggerEnter2D(Collider2D&) override { ++events; }
  void OnTriggerExit2D(Collider2D&) override { ++events; }
  void OnCollisionEnter2D(Collision2D&) override { ++events; }
};

struct Course {
  Engine engine;
  PhysicsWorld& world = engine.AddModule<PhysicsWorld>();
  GameObject* bird = nullptr;
  Rigidbody2D* body = nullptr;
  EventCounter* counter = nullptr;
  std::vector<GameObject*> rings;  // moved up and down by code
  int step = 0;

  Course() {
    world.IgnoreLayerCollision(9, 0);
    bird = engine.CreateObject("bird");
    bird->SetTag("Player");
    body = bird->AddComponent<Rigidbody2D>();
    bird->AddComponent<CircleCollider2D>(0.25f);
    counter = bird->AddComponent<EventCounter>();
    GameObject* magnet = engine.CreateObject("magnet", &bird->transform());
    magnet->AddComponent<CircleCollider2D>(1.5f, ColliderDef{.isTrigger = true});

    for (int i = 0; i < 60; ++i) {
      const float x = 2 + static_cast<float>(i);
      GameObject* o = engine.CreateObject("course");
      switch (i % 4) {
        case 0:  // a coin
          o->transform().SetPosition({x, (i % 8 == 0) ? 0.0f : -0.5f, 0});
          o->AddComponent<CircleCollider2D>(0.25f, ColliderDef{.isTrigger = true});
          break;
        case 1:  // a ring's trigger, gliding
          o->transform().SetPosition({x, 0, 0});
          o->AddComponent<BoxCollider2D>(Vec2{0.3f, 1.5f}, ColliderDef{.isTrigger = true});
          rings.push_back(o);
          break;
        case 2:  // an upper rim, every other one already scored (layer 9)
          o->transform().SetPosition({x, 0.6f, 0});
          o->AddComponent<BoxCollider2D>(Vec2{0.4f, 0.2f});
          if (i % 8 == 2) o->SetLayer(9);
          break;
        case 3:  // a lower rim
          o->transform().SetPosition({x, -1.2f, 0});
          o->AddComponent<CircleCollider2D>(0.1f);
          break;
      }
    }
  }

  void Step() {
    const float h = Clock::kFixedDeltaTime;
    Vec3 p = bird->transform().Position();
    p.x = p.x > kCourseLength ? 0 : p.x + kBirdSpeed * h;
    bird->transform().SetPosition(p);
    if (p.y < -0.8f) body->SetVelocity({0, 5});  // a flap
    const float t = static_cast<float>(step++) * h;
    for (std::size_t i = 0; i < rings.size(); ++i) {
      Vec3 r = rings[i]->transform().Position();
      r.y = 0.5f * std::sin(t + static_cast<float>(i));
      rings[i]->transform().SetPosition(r);
    }
    world.FixedStep(h);
  }
};

void BM_PhysicsStepWith60CollidersAndTheBird(benchmark::State& state) {
  Course course;
  // Two laps: every pair has met once and Box2D's pools and buffers have their size.
  const int lap = static_cast<int>(kCourseLength / (kBirdSpeed * Clock::kFixedDeltaTime)) + 1;
  for (int i = 0; i < 2 * lap; ++i) course.Step();
  const std::uint64_t eventsBefore = course.counter->events;
  const std::size_t heapBefore = mallinfo2().uordblks;  // Box2D allocates with malloc, not new
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    course.Step();
    allocations += scope.Count();
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations) / steps);
  state.counters["events/step"] =
      benchmark::Counter(static_cast<double>(course.counter->events - eventsBefore) / steps);
  state.counters["heap_growth_bytes"] =
      benchmark::Counter(static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore));
}
BENCHMARK(BM_PhysicsStepWith60CollidersAndTheBird);

}  // namespace
}  // namespace plumora
