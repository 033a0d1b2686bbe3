#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/anim/color_target.h"
#include "platform/render/gradient.h"
#include "platform/render/renderer_component.h"

namespace plumora {

class Sprite;

/// A value drawn afresh for each particle between two ends (equal ends: a constant).
struct ParticleRange {
  float min = 1;
  float max = 1;
};

/// Where new particles start and which way they fly.
enum class ParticleShape : unsigned char {
  /// From a disc of `shapeRadius`, outward in every direction.
  Circle,
  /// From a segment of half-width `shapeRadius` across the object's up axis, within
  /// `shapeAngle` degrees either side of up.
  Cone,
};

/// Where particles live once emitted.
enum class SimulationSpace : unsigned char {
  /// In the world: a moving emitter leaves its particles behind (smoke, sparks).
  World,
  /// In the object's space: the particles move along with it.
  Local,
};

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 10;
};

/// Up to four bursts per cycle, held in place (so a system's settings never allocate).
class ParticleBursts {
 public:
  static constexpr int kMax = 4;

  ParticleBursts() noexcept = default;
  /// @warning At most kMax bursts.
  ParticleBursts(std::initializer_list<ParticleBurst> bursts) noexcept;

  const ParticleBurst* begin() const { return bursts_.data(); }
  const ParticleBurst* end() const { return bursts_.data() + count_; }
  int Count() const { return count_; }

 private:
  std::array<ParticleBurst, kMax> bursts_{};
  int count_ = 0;
};

/// What a particle system is made of.
struct ParticleSystemDef {
  /// The particles' picture (nullptr: flat squares).
  const Sprite* sprite = nullptr;
  RendererDef renderer{};
  /// Length of one emission cycle, seconds.
  float duration = 1;
  bool looping = true;
  /// Plays whenever the system is enabled (shown).
  bool playOnAwake = true;
  ParticleRange startLifetime{1, 1};
  /// World units per second.
  ParticleRange startSpeed{2, 2};
  /// World units.
  ParticleRange startSize{0.2f, 0.2f};
  Color startColor{};
  /// Multiplies each particle's colour over its life.
  Gradient colorOverLifetime{};
  /// A particle's size at the end of its life, as a share of its start size.
  float endSizeScale = 1;
  /// Share of gravity (9.81 units per second squared, downward) that pulls the particles.
  float gravity = 0;
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 0;
  float shapeAngle = 25;
  /// Particles per second while emitting.
  float rateOverTime = 10;
  ParticleBursts bursts{};
  SimulationSpace simulationSpace = SimulationSpace::World;
  /// Size of the particle pool; emission beyond it is dropped.
  int maxParticles = 200;
  /// Particles also glow into the bloom layer.
  bool bloom = true;
};

/// Particles: emitted over time and in bursts, moved and faded in the engine's scaled
/// frame time, drawn as one mesh. Particles come from a fixed pool sized at creation, so a
/// running system never allocates. Its random draws come from its own generator, so
/// effects never shift the game's random sequence.
class ParticleSystem : public RendererComponent, public Simulated, public ColorTarget {
 public:
  explicit ParticleSystem(const ParticleSystemDef& def = {});

  float duration;
  bool looping;
  bool playOnAwake;
  ParticleRange startLifetime;
  ParticleRange startSpeed;
  ParticleRange startSize;
  /// The colour new particles take (particles already out keep theirs).
  Color startColor;
  Gradient colorOverLifetime;
  float endSizeScale;
  float gravity;
  ParticleShape shape;
  float shapeRadius;
  float shapeAngle;
  float rateOverTime;
  ParticleBursts bursts;
  SimulationSpace simulationSpace;
  bool bloom;
  const Sprite* sprite;

  /// Starts emitting from the beginning of a cycle; no change while playing.
  void Play();
  /// Stops emitting; the particles out live to their end. With `clear` they go at once.
  void Stop(bool clear = false);
  /// Removes every particle at once.
  void Clear();
  /// Emits `count` particles now, playing or not.
  void Emit(int count);
  /// From Play until Stop, or until a cycle that does not loop has ended and its last
  /// particle has died.
  bool IsPlaying() const { return playing_; }
  /// Playing, and still in a cycle that emits.
  bool IsEmitting() const { return emitting_; }
  /// Playing, or particles are still out.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  int MaxParticles() const { return static_cast<int>(particles_.capacity()); }

  /// The start colour.
  Color GetColor() const override { return startColor; }
  void SetColor(Color color) override { startColor = color; }

  void Simulate(float seconds) override;
  void Submit(DrawList& list, const CameraView& view) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float age;
    float lifetime;
  };
  float Draw(float min, float max);
  void EmitOne();

  std::vector<Particle> particles_;  // the pool: reserved once, never grown
  std::uint64_t random_;
  float cycleTime_ = 0;
  float pending_ = 0;  // share of a particle owed by the emission rate
  std::size_t nextBurst_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace plumora
