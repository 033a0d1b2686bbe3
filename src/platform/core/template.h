#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plumora {

class GameObject;

/// An object template: a recipe that builds a fresh hierarchy on a new root object, plus
/// template-level data that every copy carries (steps applied after the recipe, such as a
/// pool index). Copy it with `Engine::Instantiate`; moments of the copy run only after the
/// recipe and the steps have wired the whole hierarchy.
class Template {
 public:
  using Recipe = std::function<void(GameObject& root)>;
  using Step = std::function<void(GameObject& root)>;

  Template() = default;
  Template(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

  /// Adds data every later copy carries, applied to the copy's root after the recipe.
  Template& Then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
  }

  const std::string& Name() const { return name_; }
  bool IsSet() const { return static_cast<bool>(recipe_); }

 private:
  friend class Engine;
  std::string name_;
  Recipe recipe_;
  std::vector<Step> steps_;
};

}  // namespace plumora
