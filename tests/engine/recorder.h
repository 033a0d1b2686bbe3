/*
 * Turns the engine's calls on a behaviour into strings in a list owned by the test, so that
 * several recorders sharing one list show the order of calls across objects.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace plumora::test {

/// A behaviour that writes "<name>.<moment>" into a shared list at each moment.
class Recorder : public Behaviour {
 public:
  Recorder(std::vector<std::string>& events, std::string name) : events_(events), name_(std::move(name)) {}

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void FixedUpdate() override { Note("fixed"); }

 private:
  void Note(const char* moment) { events_.push_back(name_ + "." + moment); }
  // Held by reference: the list must outlive the recorder, whose disable and destroy calls write
  // to it too.
  std::vector<std::string>& events_;
  std::string name_;
};

}  // namespace plumora::test
