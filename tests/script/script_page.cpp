/*
 * Builds a small settings-like scene for tests and gives them direct pointers to the widgets they
 * drive. RegisterScriptPage only stores a builder with the engine; the objects are made when the
 * scene loads, and the builder then fills the caller's ScriptPage. The buttons write their click
 * frames back into that same struct, so it must stay alive and in place while the scene can be
 * loaded or clicked.
 */
#include "script/script_page.h"

#include "platform/render/camera.h"
#include "platform/time/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"

namespace plumora::test {

namespace {

// Anchor and pivot both sit at the parent's top-left corner, where y grows upwards, so y is
// negated: TopLeft(40, 80, 120, 60) gives the position (40, -80).
RectTransformDef TopLeft(float x, float y, float w, float h) {
  return {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {x, -y}, .sizeDelta = {w, h}};
}

GameObject* Box(Engine& e, const char* name, Transform& parent, const RectTransformDef& at, Color color = {}) {
  GameObject* object = CreateUIObject(e, name, parent, at);
  object->AddComponent<Image>(ImageDef{.graphic = {.color = color}});
  return object;
}

Button* AddButton(Engine& e, const char* name, Transform& parent, const RectTransformDef& at,
                  std::vector<std::int64_t>* clicks) {
  GameObject* object = Box(e, name, parent, at, Color::Hex(0x3FD0FF));
  auto* button = object->AddComponent<Button>();
  // The listener keeps the pointer, not a copy of the list, so the list must outlive the button.
  // With null, clicks go unrecorded.
  if (clicks != nullptr) button->onClick.AddListener([clicks] { clicks->push_back(Time::FrameCount()); });
  return button;
}

}  // namespace

void RegisterScriptPage(Engine& engine, ScriptPage& page) {
  engine.RegisterScene("ScriptPage", [&page](Engine& e) {
    // Clears pointers and clicks left by an earlier load before the new objects are stored.
    page = {};
    GameObject* camera = e.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    Transform& canvas =
        CreateCanvas(e, "Canvas", {.referenceResolution = {360, 640}, .matchWidthOrHeight = 0.5f})->transform();

    CreateUIObject(e, "title", canvas, TopLeft(40, 20, 280, 40))
        ->AddComponent<Text>(TextDef{.graphic = {.raycastTarget = false}, .text = "SETTINGS"});
    page.ok = AddButton(e, "okButton", canvas, TopLeft(40, 80, 120, 60), &page.okClicks);

    GameObject* slider = Box(e, "volumeSlider", canvas, TopLeft(40, 200, 280, 30), Color::Hex(0x222244));
    GameObject* fill = Box(e, "Fill", slider->transform(), Stretched(), Color::Hex(0xFF8A3D));
    GameObject* handle = Box(e, "Handle", slider->transform(), {.sizeDelta = {30, 30}});
    // Fill and handle are made first because the slider's definition takes their RectTransforms.
    page.volume = slider->AddComponent<Slider>(SliderDef{.value = 0.5f,
                                                        .fillRect = fill->GetComponent<RectTransform>(),
                                                        .handleRect = handle->GetComponent<RectTransform>()});

    GameObject* field = Box(e, "nameField", canvas, TopLeft(40, 300, 280, 50), Color::Hex(0x101020));
    GameObject* typed = CreateUIObject(e, "Typed", field->transform(), Stretched(8));
    auto* shown = typed->AddComponent<Text>(TextDef{.graphic = {.raycastTarget = false}});
    page.name = field->AddComponent<TextField>(TextFieldDef{.textComponent = shown, .characterLimit = 12});

    // Both panels hold a button named closeButton, so only the path through the parent tells them
    // apart.
    GameObject* left = Box(e, "leftPanel", canvas, TopLeft(40, 400, 130, 100), Color::Hex(0x333355));
    AddButton(e, "closeButton", left->transform(), TopLeft(10, 10, 60, 40), nullptr);
    GameObject* right = Box(e, "rightPanel", canvas, TopLeft(190, 400, 130, 100), Color::Hex(0x333355));
    AddButton(e, "closeButton", right->transform(), TopLeft(10, 10, 60, 40), nullptr);

    page.later = &AddButton(e, "later", canvas, TopLeft(200, 80, 120, 60), &page.laterClicks)->gameObject();
    page.later->SetActive(false);
    // Spans 30 to 170 across and 70 to 150 down, 10 units beyond okButton on every side.
    page.cover = Box(e, "cover", canvas, TopLeft(30, 70, 140, 80), Color::Hex(0x000000, 0.8f));
    page.cover->SetActive(false);

    CreateUIObject(e, "fadedLabel", canvas, TopLeft(40, 540, 200, 30))
        ->AddComponent<Text>(TextDef{.graphic = {.color = Color{}.WithAlpha(0)}, .text = "gone"});
    // Its right edge is at -300 + 100 = -200, so no part reaches the canvas.
    Box(e, "offscreenImage", canvas, TopLeft(-300, 540, 100, 30));
    GameObject* list = Box(e, "list", canvas, TopLeft(260, 540, 80, 60), Color::Hex(0x202030));
    list->AddComponent<RectMask>();
    // Starts 200 units down in a list only 60 high, wholly outside the mask.
    Box(e, "maskedItem", list->transform(), TopLeft(0, 200, 80, 30));
  });
}

}  // namespace plumora::test
