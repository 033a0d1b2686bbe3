#include "app/run_summary.h"

namespace plumora {

RunSummary CollectRunSummary(Engine& /*engine*/) { return {}; }

}  // namespace plumora
