#pragma once
#include <string>

namespace plumora {

/// A subsystem that joins the frame loop at its fixed places: input samples at the frame's
/// start, physics steps inside each fixed step, renderers draw after the late updates.
/// Modules run in the order they were added to the engine.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  /// Start of a frame, before any fixed step (input is sampled here).
  virtual void BeginFrame() {}
  /// Once per fixed step, after every FixedUpdate (physics steps and delivers its events).
  virtual void FixedStep(float /*seconds*/) {}
  /// After the late updates (drawing).
  virtual void Draw() {}
  /// After destroyed objects have gone and a requested scene has loaded.
  virtual void EndFrame() {}
  /// After a scene's recipe ran and its objects were created, before the notification.
  virtual void SceneLoaded(const std::string& /*name*/) {}
};

}  // namespace plumora
