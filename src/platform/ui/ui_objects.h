#pragma once
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace plumora {

class Engine;
class GameObject;
class Transform;

/// A new canvas: a root object with the whole-canvas RectTransform and a Canvas.
GameObject* CreateCanvas(Engine& engine, std::string name, const CanvasDef& def = {});

/// A new UI object under `parent` (a canvas or another UI object), with its RectTransform.
GameObject* CreateUIObject(Engine& engine, std::string name, Transform& parent, const RectTransformDef& def = {});

/// Anchors that fill the parent, less `inset` canvas units on every side.
RectTransformDef Stretched(float inset = 0);

}  // namespace plumora
