#include "app/front_end.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace plumora {

void AddFrontEndModules(Engine& /*engine*/, const Options& /*options*/) {}

int RunWindowed(Engine& /*engine*/, const Options& /*options*/) {
  Log::Error("plumora: this build has no window yet; run with --headless --frames N");
  return 1;
}

bool CaptureScreenshot(Engine& /*engine*/, const std::string& path) {
  Log::Error("plumora: cannot write " + path + ": this build has no renderer yet");
  return false;
}

}  // namespace plumora
