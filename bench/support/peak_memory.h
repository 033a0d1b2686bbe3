#pragma once

namespace plumora::bench {

/// The most memory this process has held resident so far, in MiB.
double PeakResidentMiB();

}  // namespace plumora::bench
