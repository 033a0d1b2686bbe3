/*
 * Describes the visible widgets of the active scene as one JSON object, as text or as a file.
 * DumpScreen refreshes the finder first, writes the scene's own fields, then appends one entry per
 * widget in the finder's order. Each entry takes its place, colour and state from the finder's
 * record and the rest from the components on the widget's object. Numbers are rounded so that tiny
 * float differences seldom show up between dumps.
 */
#include "platform/ui/screen_dump.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/widget_finder.h"

namespace plumora {

namespace {

// Figures kept to what a reader compares: hundredths of a reference unit, thousandths of a
// colour channel, ten-thousandths of a value.
double Rounded(double value, double steps) { return std::round(value * steps) / steps; }

nlohmann::ordered_json RectOf(const UIRect& screen) {
  // Screen pixels, y up, to reference units measured from the top-left corner.
  const ReferencePoint topLeft = Screen::ToReference({screen.min.x, screen.max.y});
  const ReferencePoint bottomRight = Screen::ToReference({screen.max.x, screen.min.y});
  // Gives x, y, width and height. The size is taken from the unrounded corners, so rounding errors
  // of the two corners do not add up in it.
  return {Rounded(topLeft.x, 100), Rounded(topLeft.y, 100), Rounded(bottomRight.x - topLeft.x, 100),
          Rounded(bottomRight.y - topLeft.y, 100)};
}

// The ordered JSON type keeps keys in the order they are set here, which keeps dumps comparable
// line by line. The text, value and sprite keys appear only on widgets that have them.
nlohmann::ordered_json WidgetEntry(const VisibleWidget& widget) {
  const GameObject& object = *widget.object;
  nlohmann::ordered_json entry;
  entry["path"] = WidgetFinder::PathOf(object);
  entry["name"] = object.Name();
  entry["kind"] = WidgetKindName(widget.kind);
  entry["rect"] = RectOf(widget.screenRect);
  // A text field comes first, so an object that also carries a Text reports the field's content.
  if (const auto* field = object.GetComponent<TextField>()) {
    entry["text"] = field->GetText();
  } else if (const auto* text = object.GetComponent<Text>()) {
    entry["text"] = text->GetText();
  }
  if (const auto* slider = object.GetComponent<Slider>()) {
    entry["value"] = Rounded(slider->Value(), 1e4);
  } else if (const auto* list = object.GetComponent<ScrollView>()) {
    // An image reports a value only when its fill method can hide part of it; a slider or list on
    // the same object takes precedence.
    entry["value"] = Rounded(list->VerticalNormalizedPosition(), 1e4);
  } else if (const auto* image = object.GetComponent<Image>(); image != nullptr && image->fillMethod != FillMethod::Full) {
    entry["value"] = Rounded(image->fillAmount, 1e4);
  }
  const Color c = widget.color;
  entry["color"] = {Rounded(c.r, 1e3), Rounded(c.g, 1e3), Rounded(c.b, 1e3), Rounded(c.a, 1e3)};
  if (const auto* image = object.GetComponent<Image>()) {
    const Sprite* sprite = image->GetSprite();
    // A default-constructed JSON value is null, so an image without a picture differs from a
    // widget that has no image and no sprite key.
    entry["sprite"] = sprite != nullptr ? nlohmann::ordered_json(sprite->Name()) : nlohmann::ordered_json();
  }
  entry["interactable"] = widget.interactable;
  return entry;
}

}  // namespace

std::string DumpScreen(Engine& engine, WidgetFinder& finder) {
  finder.Refresh();
  nlohmann::ordered_json head;
  head["scene"] = engine.ActiveScene();
  head["frame"] = engine.GetClock().FrameCount();
  head["time_scale"] = Rounded(engine.GetClock().TimeScale(), 1e4);
  // One widget a line, so a dump reads (and diffs) well.
  std::string text = head.dump();
  // Drops the closing brace of the head so the widget array can be added as its last member; the
  // final append closes both. The comma that follows needs the head to have at least one field.
  text.pop_back();
  text += ",\"widgets\":[";
  // The first entry gets only a newline and later ones a comma before it, so no trailing comma is
  // left; with no widgets the array holds just a newline, which is still valid JSON.
  const char* separator = "\n";
  for (const VisibleWidget& widget : finder.Visible()) {
    text += separator;
    text += WidgetEntry(widget).dump();
    separator = ",\n";
  }
  text += "\n]}";
  return text;
}

bool WriteScreenDump(Engine& engine, WidgetFinder& finder, const std::string& path) {
  const std::string text = DumpScreen(engine, finder) + "\n";
  // Binary mode keeps the line ends the same on each platform.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Closing flushes buffered data, so a full disk may show only here. The file is closed even
  // after a short write.
  if (file != nullptr && std::fclose(file) != 0) ok = false;
  if (!ok) Log::Error("screen dump: cannot write " + path);
  return ok;
}

}  // namespace plumora
