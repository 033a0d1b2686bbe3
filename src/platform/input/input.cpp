/*
 * Publishes the frame of the one live Input module to static queries. The constructor points
 * g_frame at the module's own frame_, BeginFrame has the source refill that frame in place, and
 * the destructor returns the queries to the empty frame. Between two BeginFrame calls, the queries
 * read the values last sampled.
 */
#include "platform/input/input.h"

#include "platform/log/assert.h"

namespace plumora {

namespace {
// The live module's frame; while no input module exists the queries read kNoInput:
// nothing pressed, no touches.
const InputFrame* g_frame = nullptr;
const InputFrame kNoInput{};

const InputFrame& Current() { return g_frame != nullptr ? *g_frame : kNoInput; }
}  // namespace

Input::Input(std::unique_ptr<InputSource> source) : source_(std::move(source)) {
  PLUMORA_ASSERT(source_ != nullptr, "Input needs a source: pass a LiveInput or a ScriptedInput.");
  PLUMORA_ASSERT(g_frame == nullptr, "Only one Input module may exist at a time; destroy the old engine first.");
  g_frame = &frame_;
}

Input::~Input() { g_frame = nullptr; }

void Input::BeginFrame() { source_->Sample(frame_); }

int Input::TouchCount() { return Current().touchCount; }

// The reference points into the live frame, which the next BeginFrame refills; copy the touch to
// keep it longer.
const Touch& Input::GetTouch(int index) {
  const InputFrame& frame = Current();
  PLUMORA_ASSERT(index >= 0 && index < frame.touchCount, "GetTouch takes an index below TouchCount().");
  return frame.touches[static_cast<std::size_t>(index)];
}

bool Input::PrimaryPressBegan() { return Current().primaryPressBegan; }
bool Input::PrimaryHeld() { return Current().primaryHeld; }
Vec2 Input::PrimaryPosition() { return Current().primaryPosition; }
bool Input::GetKeyDown(Key key) { return Current().keyDown[KeyIndex(key)]; }
bool Input::GetKey(Key key) { return Current().keyHeld[KeyIndex(key)]; }

const InputFrame& Input::Frame() { return Current(); }

}  // namespace plumora
