#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/template.h"
#include "run/fifo_queue.h"

namespace plumora {

class PlanetBasic;
class SpriteRenderer;

/// Drifts decorative planets through the sky: every `rate` seconds at most, while fewer
/// than 5 are out, one of a random kind comes in just beyond the right edge of the view
/// at a random height, with a random size, drift, spin and muted warm colour. Each kind
/// has a pool of its own that starts with 3 planets and grows when it runs dry.
class PlanetsBackground : public Behaviour {
 public:
  /// At most this many planets drift at once.
  static constexpr int kMaxPlanets = 5;
  /// Planets made in advance per kind.
  static constexpr int kInitialPerKind = 3;

  /// Least seconds between two new planets (scene-set).
  float rate = 0;
  /// Range of a planet's scale (scene-set).
  float minSize = 1;
  float maxSize = 1;
  /// Range of a planet's drift, units per second to the left (scene-set).
  float minSpeed = 0;
  float maxSpeed = 0;
  /// Range of a planet's spin, degrees per second clockwise (scene-set).
  float minRotationSpeed = 0;
  float maxRotationSpeed = 0;
  /// One template per planet kind, each with a PlanetBasic (scene-set).
  std::vector<Template> planets;
  /// Number of kinds.
  int nrOfPlantes = 0;
  /// The stored planets of each kind.
  std::vector<FifoQueue<Ref<PlanetBasic>>> planetsInQueue;
  /// Bottom-left corner of the view at the first frame.
  Vec3 downPoint{};
  /// Game time of the last new planet.
  float timeLastSpawned = 0;
  /// Half the view's width, for a camera that starts at x = 0.
  float xOffset = 0;
  /// Planets drifting now.
  int planetsInScene = 0;

  /// A planet of kind `idx` (a new one when the pool is empty), counted and recoloured.
  PlanetBasic* DequeuePlanet(int idx);
  /// Takes a planet of kind `idx` back, switched off.
  void EnqueuePlanet(int idx, PlanetBasic* pl);
  /// A random muted warm colour for `sr`.
  void RandomizeColor(SpriteRenderer& sr);

 protected:
  void Start() override;
  void Update() override;

 private:
  PlanetBasic* MakePlanet(int idx);
};

}  // namespace plumora
