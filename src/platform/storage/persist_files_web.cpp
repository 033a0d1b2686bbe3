#include <emscripten.h>

#include "platform/storage/persist_files.h"

namespace plumora {

// The page's script (web/pre.js) copies the changed files into IndexedDB, one copy at a
// time, and once more after a copy that was asked for while another ran.
void PersistFiles() {
  EM_ASM(Module.plumoraPersistFiles());
}

}  // namespace plumora
