#include "platform/ui/widget_finder.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_system.h"

namespace plumora {

namespace {

// Room for every widget of a busy screen, so listing them each frame of a wait allocates
// nothing.
constexpr std::size_t kReservedWidgets = 512;

bool IsCanvasObject(const GameObject& object) { return object.GetComponent<Canvas>() != nullptr; }

// The kind of widget `object` carries, if any; the control wins over the picture it shows.
bool KindOf(const GameObject& object, WidgetKind& kind) {
  if (object.GetComponent<Slider>() != nullptr) {
    kind = WidgetKind::Slider;
  } else if (object.GetComponent<TextField>() != nullptr) {
    kind = WidgetKind::Field;
  } else if (object.GetComponent<Button>() != nullptr) {
    kind = WidgetKind::Button;
  } else if (object.GetComponent<ScrollView>() != nullptr) {
    kind = WidgetKind::Scroll;
  } else if (object.GetComponent<Selectable>() != nullptr) {
    kind = WidgetKind::Control;
  } else if (object.GetComponent<Text>() != nullptr) {
    kind = WidgetKind::Text;
  } else if (object.GetComponent<Image>() != nullptr) {
    kind = WidgetKind::Image;
  } else {
    return false;  // a bare rectangle that only holds others in place
  }
  return true;
}

// The colour the widget is drawn in: a disabled graphic draws nothing.
Color DrawnColor(const GameObject& object) {
  const Graphic* graphic = object.GetComponent<Graphic>();
  if (graphic == nullptr) {
    if (const auto* control = object.GetComponent<Selectable>()) graphic = control->TargetGraphic();
  }
  if (graphic == nullptr) return {};
  return graphic->IsEnabled() ? graphic->DrawColor() : graphic->DrawColor().WithAlpha(0);
}

bool TakesTouches(const GameObject& object) {
  if (const auto* control = object.GetComponent<Selectable>()) return control->IsInteractable() && control->IsActiveAndEnabled();
  if (const auto* list = object.GetComponent<ScrollView>()) return list->IsActiveAndEnabled() && list->Content() != nullptr;
  return false;
}

// Goes down one canvas's tree as the painter does; `clip` is the screen, narrowed by the
// masks above `node`.
void Collect(const Transform& node, const RectTransform::Resolved& here, float scale, UIRect clip,
             std::vector<VisibleWidget>& out) {
  const GameObject& object = node.gameObject();
  const UIRect onScreen = here.toCanvas.Scaled(scale).Bounds(here.rect);
  WidgetKind kind{};
  if (KindOf(object, kind)) {
    const Color color = DrawnColor(object);
    if (color.a > 0 && !onScreen.Intersect(clip).IsEmpty()) {
      out.push_back({.object = const_cast<GameObject*>(&object),
                     .kind = kind,
                     .screenRect = onScreen,
                     .color = color,
                     .interactable = TakesTouches(object)});
    }
  }
  if (object.GetComponent<RectMask>() != nullptr) clip = onScreen.Intersect(clip);
  for (const Transform* child : node.Children()) {
    if (!child->gameObject().ActiveSelf()) continue;
    const auto* rt = child->gameObject().GetComponent<RectTransform>();
    if (rt != nullptr) Collect(*child, rt->Resolve(here.rect, here.toCanvas), scale, clip, out);
  }
}

bool IsWithin(const Transform& node, const Transform& ancestor) { return &node == &ancestor || node.IsChildOf(ancestor); }

}  // namespace

std::string_view WidgetKindName(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Text: return "text";
    case WidgetKind::Image: return "image";
    case WidgetKind::Button: return "button";
    case WidgetKind::Slider: return "slider";
    case WidgetKind::Scroll: return "scroll";
    case WidgetKind::Field: return "field";
    case WidgetKind::Control: return "control";
  }
  return "control";
}

WidgetFinder::WidgetFinder() { visible_.reserve(kReservedWidgets); }

void WidgetFinder::Refresh() {
  visible_.clear();
  const UIRect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
  for (const Canvas* canvas : Canvas::Enabled()) {
    const RectTransform::Resolved root{{{0, 0}, canvas->Size()}, {}};
    Collect(canvas->transform(), root, canvas->ScaleFactor(), screen, visible_);
  }
}

WidgetFinder::Match WidgetFinder::Find(std::string_view name) const {
  Match match;
  for (const VisibleWidget& widget : visible_) {
    if (!Matches(*widget.object, name)) continue;
    if (match.count++ == 0) match.first = &widget;
  }
  return match;
}

bool WidgetFinder::Matches(const GameObject& object, std::string_view name) {
  // Walks up from the object, taking one name at a time off the end of `name`.
  std::string_view rest = name;
  for (const Transform* node = &object.transform(); node != nullptr; node = node->Parent()) {
    const std::string& own = node->gameObject().Name();
    if (rest.size() < own.size() || rest.substr(rest.size() - own.size()) != own) return false;
    rest.remove_suffix(own.size());
    if (rest.empty()) return true;
    if (rest.back() != '/' || IsCanvasObject(node->gameObject())) return false;
    rest.remove_suffix(1);
  }
  return false;
}

std::string WidgetFinder::PathOf(const GameObject& object) {
  std::vector<const std::string*> names;
  for (const Transform* node = &object.transform(); node != nullptr; node = node->Parent()) {
    names.push_back(&node->gameObject().Name());
    if (IsCanvasObject(node->gameObject())) break;
  }
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

HitCheck WidgetFinder::CheckHit(const GameObject& widget, Vec2 point) {
  const Graphic* hit = UISystem::RaycastAt(point);
  if (hit == nullptr) return {};
  const Transform& on = hit->transform();
  const Transform& target = widget.transform();
  // A label inside a button hands its touch to the button: that still presses what was meant.
  if (IsWithin(on, target) || target.IsChildOf(on)) return {.result = HitCheck::Result::Reaches, .by = hit};
  return {.result = HitCheck::Result::Covered, .by = hit};
}

}  // namespace plumora
