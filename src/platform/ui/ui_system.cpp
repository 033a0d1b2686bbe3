#include "platform/ui/ui_system.h"

#include "platform/core/component.h"
#include "platform/log/assert.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_tree.h"

namespace plumora {

namespace {
UISystem* g_system = nullptr;

// A handler whose component has gone, been disabled or lost its object's activity hears
// nothing more of its touch.
PointerHandler* Live(const Ref<PointerHandler>& ref) {
  PointerHandler* handler = ref.Get();
  const auto* component = dynamic_cast<const Component*>(handler);
  return component != nullptr && component->IsActiveAndEnabled() ? handler : nullptr;
}
}  // namespace

UISystem::UISystem() {
  PLUMORA_ASSERT(g_system == nullptr, "Only one UISystem may exist at a time.");
  g_system = this;
}

UISystem::~UISystem() {
  if (renderer_ != nullptr && renderer_ == Renderer::Active()) renderer_->RemoveOverlay(*this);
  g_system = nullptr;
}

void UISystem::ConnectRenderer() {
  Renderer* active = Renderer::Active();
  if (active == renderer_) return;
  renderer_ = active;
  if (renderer_ != nullptr) renderer_->AddOverlay(*this);
}

void UISystem::BeginFrame() {
  ConnectRenderer();
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch& touch = Input::GetTouch(i);
    Press* press = Find(touch.fingerId);
    switch (touch.phase) {
      case TouchPhase::Began:
        // A finger id seen again without its end (a lost event) starts over.
        if (press != nullptr) End(*press, touch, true);
        Begin(touch);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (press != nullptr) Move(*press, touch);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (press != nullptr) End(*press, touch, touch.phase == TouchPhase::Canceled);
        break;
    }
  }
  pointerOverBlocking_ = (Input::PrimaryPressBegan() || Input::PrimaryHeld()) &&
                         ui_tree::BlocksGameInput(ui_tree::HitTest(Input::PrimaryPosition()));
}

void UISystem::SubmitOverlay(DrawList& list) { ui_tree::Paint(list); }

bool UISystem::IsPointerOverBlockingUI() { return g_system != nullptr && g_system->pointerOverBlocking_; }

Graphic* UISystem::RaycastAt(Vec2 screen) { return ui_tree::HitTest(screen); }

UISystem::Press* UISystem::Find(int fingerId) {
  for (Press& p : presses_) {
    if (p.used && p.fingerId == fingerId) return &p;
  }
  return nullptr;
}

PointerEvent UISystem::EventFor(const Press& press, Vec2 position) const {
  PointerHandler* target = press.press.Get();
  return {.fingerId = press.fingerId,
          .position = position,
          .delta = position - press.lastPosition,
          .pressPosition = press.pressPosition,
          .overPressTarget = target != nullptr && ui_tree::HandlerFor(ui_tree::HitTest(position), false) == target};
}

void UISystem::Begin(const Touch& touch) {
  Graphic* hit = ui_tree::HitTest(touch.position);
  PointerHandler* pressHandler = ui_tree::HandlerFor(hit, false);
  // A touch anywhere but the field being edited ends the editing.
  if (TextField* focused = TextField::Focused(); focused != nullptr && focused != pressHandler) focused->Blur();
  if (hit == nullptr) return;
  Press* slot = nullptr;
  for (Press& p : presses_) {
    if (!p.used) {
      slot = &p;
      break;
    }
  }
  if (slot == nullptr) return;  // more fingers than Input reports cannot happen; stay safe
  *slot = {.used = true,
           .fingerId = touch.fingerId,
           .press = pressHandler,
           .drag = ui_tree::HandlerFor(hit, true),
           .pressPosition = touch.position,
           .lastPosition = touch.position};
  const PointerEvent event = EventFor(*slot, touch.position);
  if (PointerHandler* h = Live(slot->press)) h->OnPointerDown(event);
  if (PointerHandler* h = Live(slot->drag)) h->OnInitializeDrag(event);
}

void UISystem::Move(Press& press, const Touch& touch) {
  if (touch.position == press.lastPosition) return;
  PointerEvent event = EventFor(press, touch.position);
  if (!press.dragging && Live(press.drag) != nullptr) {
    // A widget that takes its own drags (a slider) follows at once; a drag that would take
    // the touch from another widget (a list under a button) waits for a clear move.
    const float moved = (touch.position - press.pressPosition).Length();
    const bool own = press.drag == press.press;
    if (own || moved >= kDragThresholdShare * static_cast<float>(Screen::Width())) {
      press.dragging = true;
      if (!own) {
        if (PointerHandler* h = Live(press.press)) h->OnPointerUp(event);
        press.press.Reset();
        event.overPressTarget = false;
      }
      if (PointerHandler* h = Live(press.drag)) h->OnBeginDrag(event);
    }
  }
  if (PointerHandler* h = Live(press.press)) h->OnPointerMove(event);
  if (press.dragging) {
    if (PointerHandler* h = Live(press.drag)) h->OnDrag(event);
  }
  press.lastPosition = touch.position;
}

void UISystem::End(Press& press, const Touch& touch, bool canceled) {
  if (!canceled) Move(press, touch);
  PointerEvent event = EventFor(press, touch.position);
  if (canceled) event.overPressTarget = false;
  if (press.dragging) {
    if (PointerHandler* h = Live(press.drag)) h->OnEndDrag(event);
  }
  if (PointerHandler* h = Live(press.press)) {
    h->OnPointerUp(event);
    if (event.overPressTarget) h->OnPointerClick(event);
  }
  press = {};
}

}  // namespace plumora
