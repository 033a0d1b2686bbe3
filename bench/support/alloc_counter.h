#pragma once
#include <cstdint>

namespace plumora::bench {

/// Heap allocations made by this process so far (every global operator new counts).
std::uint64_t AllocationCount();

/// Counts the allocations made between its construction and `Count()`.
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace plumora::bench
