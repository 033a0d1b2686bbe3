/*
 * Runs a pool of particles on the CPU and draws them as one world mesh. Simulate ages and moves
 * the living ones, then emits new ones from bursts and the steady rate, so a new particle is first
 * drawn at age zero. Submit only reads the pool, working out size and colour from each particle's
 * age. Play and Stop set two flags: emitting_ while new particles may come, and playing_ until the
 * last one has died as well.
 */
#include "platform/render/particle_system.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/log/assert.h"
#include "platform/render/renderer.h"
#include "platform/render/world_pose.h"

namespace plumora {

namespace {
constexpr float kGravity = 9.81f;

// Each system gets its own stream, seeded by the order systems are made in, so effects
// repeat run after run without touching the game's generator.
std::uint64_t g_nextSeed = 0x9E3779B97F4A7C15ull;

// Advances the state by a fixed step and mixes a copy of it, so neighbouring seeds still give
// unrelated numbers.
std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

ParticleBursts::ParticleBursts(std::initializer_list<ParticleBurst> bursts) noexcept {
  PLUMORA_ASSERT(bursts.size() <= kMax, "A particle system takes at most four bursts.");
  for (const ParticleBurst& burst : bursts) bursts_[static_cast<std::size_t>(count_++)] = burst;
}

ParticleSystem::ParticleSystem(const ParticleSystemDef& def)
    : RendererComponent(def.renderer),
      duration(def.duration),
      looping(def.looping),
      playOnAwake(def.playOnAwake),
      startLifetime(def.startLifetime),
      startSpeed(def.startSpeed),
      startSize(def.startSize),
      startColor(def.startColor),
      colorOverLifetime(def.colorOverLifetime),
      endSizeScale(def.endSizeScale),
      gravity(def.gravity),
      shape(def.shape),
      shapeRadius(def.shapeRadius),
      shapeAngle(def.shapeAngle),
      rateOverTime(def.rateOverTime),
      bursts(def.bursts),
      simulationSpace(def.simulationSpace),
      bloom(def.bloom),
      sprite(def.sprite),
      random_(g_nextSeed++) {
  PLUMORA_ASSERT(def.maxParticles > 0, "A particle system needs room for at least one particle.");
  // The reserved capacity is the pool's limit, which EmitOne tests, so the vector never grows
  // while playing. Reserving more elsewhere would raise the limit.
  particles_.reserve(static_cast<std::size_t>(def.maxParticles));
}

void ParticleSystem::OnEnable() {
  RendererComponent::OnEnable();
  if (Renderer* renderer = Renderer::Active()) renderer->Register(static_cast<Simulated&>(*this));
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop(true);
  RendererComponent::OnDisable();
  if (Renderer* renderer = Renderer::Active()) renderer->Unregister(static_cast<Simulated&>(*this));
}

void ParticleSystem::Play() {
  // Still true after a one-shot has finished emitting but has particles alive, so Play restarts it
  // only once they are gone or Stop was called.
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  pending_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  // Without clear, the particles already out keep moving and fading in Simulate until they die.
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::Draw(float min, float max) {
  // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24, so unit is in [0, 1)
  // and does not round up to 1.
  const float unit = static_cast<float>(SplitMix(random_) >> 40) / static_cast<float>(1u << 24);
  return min + (max - min) * unit;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  if (particles_.size() == particles_.capacity()) return;  // the pool is full: dropped
  const WorldPose pose = DrawPose(transform());
  Vec2 offset{};
  Vec2 direction{};
  if (shape == ParticleShape::Circle) {
    const float angle = Draw(0, 360);
    direction = RotateDegrees({1, 0}, angle);
    // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands at half
    // the radius, which encloses a quarter of the area. A plain draw would crowd the centre.
    offset = direction * (shapeRadius * std::sqrt(Draw(0, 1)));
  } else {
    const Vec2 up = RotateDegrees({0, 1}, pose.rotation);
    direction = RotateDegrees(up, Draw(-shapeAngle, shapeAngle));
    // Spreads the start along a line at right angles to the object's up direction.
    offset = Vec2{up.y, -up.x} * Draw(-shapeRadius, shapeRadius);
  }
  Particle p;
  // Local particles store only their offset; Submit adds the object's position.
  p.position = simulationSpace == SimulationSpace::World ? pose.position.XY() + offset : offset;
  p.velocity = direction * Draw(startSpeed.min, startSpeed.max);
  p.color = startColor;
  p.size = Draw(startSize.min, startSize.max);
  p.age = 0;
  // Above zero, since Submit divides age by it.
  p.lifetime = std::max(Draw(startLifetime.min, startLifetime.max), 1e-4f);
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
  // Age and move what is out; a dead particle's slot takes the last one.
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The index stays put, so the particle moved into this slot is aged in the same pass. This
      // changes the pool's order.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Velocity changes before position, so the move already uses the new speed.
    p.velocity.y -= gravity * kGravity * seconds;
    p.position += p.velocity * seconds;
    ++i;
  }
  if (emitting_ && seconds > 0) {
    // Emit over [from, to) of the cycle; a loop wraps into the next cycle.
    const float cycle = std::max(duration, 1e-3f);
    float from = cycleTime_;
    float remaining = seconds;
    while (remaining > 0) {
      // Cuts the step at the cycle's end. With duration 1, a clock at 0.9 and a step of 0.3, a
      // loop emits over [0.9, 1) and then [0, 0.2).
      const float to = std::min(from + remaining, cycle);
      for (const ParticleBurst& burst : bursts) {
        // The half-open range fires a burst once when its time falls on a step boundary. A burst
        // must lie below the cycle's length to fire.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
      }
      pending_ += rateOverTime * (to - from);
      // A hair of slack, so a rate that divides the frame time evenly is not starved of
      // its last particle by rounding in the cycle clock.
      const int due = static_cast<int>(pending_ + 1e-3f);
      // The fraction carries over: 50 a second over 0.03 s is 1.5, so one is emitted and 0.5
      // waits. The slack can leave this slightly below zero, which the next step makes up.
      pending_ -= static_cast<float>(due);
      Emit(due);
      remaining -= to - from;
      from = to;
      if (from < cycle) break;
      if (!looping) {
        emitting_ = false;
        break;
      }
      from = 0;
    }
    cycleTime_ = from;
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Submit(DrawList& list, const CameraView& view) {
  if (particles_.empty()) return;
  const Color tint = MaterialColor();
  // Only the object's position is followed; its rotation was applied at emission, so turning it
  // later leaves existing particles where they are.
  const Vec2 origin = simulationSpace == SimulationSpace::Local ? DrawPose(transform()).position.XY() : Vec2{};
  DrawList::Mesh mesh = list.BeginWorldMesh(sprite, Blend(), Order(), bloom || Blend() == BlendMode::Additive);
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const float pixels = p.size * Lerp(1, endSizeScale, t) * view.pixelsPerUnit;
    const QuadCorners corners = PlaceQuad(view.ToScreen(origin + p.position), {pixels, pixels});
    // Skipped before NeedPixels, so a large particle off screen does not enlarge the sprite's
    // raster.
    if (OffScreen(corners, view)) continue;
    const Color color = p.color * colorOverLifetime.Evaluate(t) * tint;
    if (color.a <= 0) continue;
    mesh.Quad(corners, color);
    mesh.NeedPixels(pixels);
  }
}

}  // namespace plumora
