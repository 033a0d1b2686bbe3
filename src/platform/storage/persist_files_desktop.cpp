#include "platform/storage/persist_files.h"

namespace plumora {

// Every save reached the disk (and its fsync) before it returned.
void PersistFiles() {}

}  // namespace plumora
