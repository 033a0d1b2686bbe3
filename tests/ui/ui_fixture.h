#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "platform/ui/ui_system.h"

namespace plumora::test {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr int kFinger = 3;

/// An engine with scripted input, the UI system and one canvas on the reference portrait
/// screen, where one canvas unit is one pixel.
class UITest : public ::testing::Test {
 protected:
  UITest() {
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    auto source = std::make_unique<ScriptedInput>();
    script = source.get();
    engine.AddModule<Input>(std::move(source));
    engine.AddModule<UISystem>();
    canvas = CreateCanvas(engine, "Canvas");
  }
  ~UITest() override { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }

  /// A UI object under `parent` (the canvas when null).
  GameObject* Widget(const std::string& name, const RectTransformDef& def, GameObject* parent = nullptr) {
    return CreateUIObject(engine, name, (parent != nullptr ? parent : canvas)->transform(), def);
  }
  /// A widget with a flat image that touches stop at.
  GameObject* Panel(const std::string& name, const RectTransformDef& def, GameObject* parent = nullptr) {
    GameObject* object = Widget(name, def, parent);
    object->AddComponent<Image>();
    return object;
  }
  void Frame() { engine.Frame(kFrame); }
  /// A finger goes down at `from`, moves to each point in turn (one frame each) and lifts.
  void Stroke(Vec2 from, std::initializer_list<Vec2> through = {}) {
    script->Press(kFinger, from);
    Frame();
    for (Vec2 p : through) {
      script->Move(kFinger, p);
      Frame();
    }
    script->Release(kFinger);
    Frame();
  }

  Engine engine;
  ScriptedInput* script = nullptr;
  GameObject* canvas = nullptr;
};

}  // namespace plumora::test
