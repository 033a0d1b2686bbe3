/*
 * Writes one share at a time to disk: Show only stores the content and the completion, and a later
 * EndFrame does the writing and reports the result. In between, a share with a screenshot waits
 * for the renderer to draw another frame, which is told by comparing its frame count with the one
 * noted in Show. EndFrame therefore has to run after the frame's drawing.
 */
#include "platform/native/share_sheet.h"

#include <SDL.h>

#include <fstream>
#include <system_error>

#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"
#include "platform/storage/data_directory.h"

namespace plumora {

namespace {

ShareSheet* g_current = nullptr;

/// Far more shares than anyone keeps; past it the sheet says the folder is full.
constexpr int kMostShares = 10000;

// The first free "plumora-N" stem in `folder`.
std::filesystem::path FreeStem(const std::filesystem::path& folder) {
  // A number is taken when either file exists: with plumora-1.png and plumora-2.txt there, the
  // answer is plumora-3. An empty path means that no number is free.
  for (int n = 1; n <= kMostShares; ++n) {
    const std::filesystem::path stem = folder / ("plumora-" + std::to_string(n));
    std::error_code error;
    if (!std::filesystem::exists(stem.string() + ".png", error) && !std::filesystem::exists(stem.string() + ".txt", error)) {
      return stem;
    }
  }
  return {};
}

}  // namespace

ShareSheet::ShareSheet() {
  PLUMORA_ASSERT(g_current == nullptr, "Only one ShareSheet may exist at a time; destroy the old engine first.");
  g_current = this;
}

ShareSheet::~ShareSheet() { g_current = nullptr; }

ShareSheet* ShareSheet::Current() { return g_current; }

void ShareSheet::Show(ShareContent content, std::function<void(ShareResult)> completion) {
  if (open_) {
    // The earlier share is never written; its completion hears Cancelled before the new content
    // takes its place.
    auto earlier = std::move(completion_);
    open_ = false;
    if (earlier) earlier(ShareResult::Cancelled);
  }
  content_ = std::move(content);
  completion_ = std::move(completion);
  open_ = true;
  drawnAtShow_ = Renderer::Active() != nullptr ? Renderer::Active()->DrawnFrames() : 0;
  if (content_.screenshot && Renderer::Active() != nullptr) Renderer::Active()->RequestPicture();
}

void ShareSheet::EndFrame() {
  if (!open_) return;
  // The picture is of a frame drawn after the share was asked for (a share asked for after
  // this frame's drawing waits for the next one).
  const Renderer* renderer = Renderer::Active();
  // With 120 frames drawn at Show, the sheet stays open while the count is 120 and is written once
  // it reaches 121. A share of text alone, or one without a renderer, does not wait.
  if (content_.screenshot && renderer != nullptr && renderer->DrawnFrames() == drawnAtShow_) return;
  const ShareResult result = Write();
  // Closed and emptied before the call, so a completion that calls Show opens a fresh share that
  // nothing here overwrites.
  open_ = false;
  auto completion = std::move(completion_);
  if (completion) completion(result);
}

ShareResult ShareSheet::Write() {
  if (!DataDirectory::IsSet()) {
    Log::Error("share: there is no data directory to keep the shared picture in");
    return ShareResult::Failed;
  }
  const std::filesystem::path folder = DataDirectory::Path() / "share";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path stem = error ? std::filesystem::path() : FreeStem(folder);
  if (stem.empty()) {
    Log::Error("share: cannot use " + folder.string() + (error ? ": " + error.message() : ": it is full"));
    return ShareResult::Failed;
  }
  SharedFiles files;
  files.text = stem.string() + ".txt";
  std::ofstream text(files.text, std::ios::binary | std::ios::trunc);
  text << content_.text;
  // Closing flushes the buffer, so the test below also catches a write that fails only then, such
  // as on a full disk.
  text.close();
  if (!text) {
    Log::Error("share: cannot write " + files.text);
    return ShareResult::Failed;
  }
  if (const Renderer* renderer = Renderer::Active(); content_.screenshot && renderer != nullptr) {
    const std::string picture = stem.string() + ".png";
    if (renderer->SavePicture(picture)) files.picture = picture;  // else SavePicture said why
  }
  if (HasVisibleDisplay()) {
    files.onClipboard = SDL_SetClipboardText(content_.text.c_str()) == 0;
    if (!files.onClipboard) Log::Warning(std::string("share: the text could not go on the clipboard: ") + SDL_GetError());
  }
  Log::Info("share: kept the shared " +
            (files.picture.empty() ? "text in " + files.text : "picture in " + files.picture));
  // Reached only on success, so after a failure LastShared still tells of the share before.
  last_ = std::move(files);
  return ShareResult::Completed;
}

}  // namespace plumora
