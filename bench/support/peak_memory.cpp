#include "support/peak_memory.h"

#include <sys/resource.h>

namespace plumora::bench {

double PeakResidentMiB() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts it in KiB
}

}  // namespace plumora::bench
