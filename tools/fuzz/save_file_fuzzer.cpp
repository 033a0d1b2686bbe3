// Feeds arbitrary bytes to every reader of the game's save files and checks what a safe
// reader promises: it refuses with a reason or gives a graph, never crashes, hangs or grows
// without bound (the sanitizers and libFuzzer's limits watch that), and whatever it reads the
// writer writes back into bytes that read as the same graph.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "progress/power_up_file.h"
#include "services/achievement_file.h"

namespace plumora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A broken promise is a finding: libFuzzer keeps the input of any abort.
void Expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "save_file_fuzzer: broken promise: %s\n", promise);
  std::abort();
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// True when the graphs reached from their roots have the same shape: the same nodes with the
// same contents, and the same sharing (one node in `a` is always the same node in `b`).
class GraphMatch {
 public:
  GraphMatch(const NrbfGraph& a, const NrbfGraph& b) : a_(a), b_(b) {}

  bool Run() {
    if (!Pair(a_.RootRef(), b_.RootRef())) return false;
    while (!pending_.empty()) {
      auto [x, y] = pending_.back();
      pending_.pop_back();
      if (!SameNode(a_.Node(x), b_.Node(y))) return false;
    }
    return true;
  }

 private:
  // Pairs x with y, queueing the pair the first time it is met.
  bool Pair(NrbfRef x, NrbfRef y) {
    auto [ab, newInA] = aToB_.emplace(x.node, y.node);
    auto [ba, newInB] = bToA_.emplace(y.node, x.node);
    if (ab->second != y.node || ba->second != x.node) return false;
    if (newInA) pending_.emplace_back(x, y);
    return newInA == newInB;
  }

  bool SameValue(const NrbfValue& x, const NrbfValue& y) {
    if (x.index() != y.index()) return false;
    if (const auto* i = std::get_if<std::int32_t>(&x)) return *i == std::get<std::int32_t>(y);
    if (const auto* f = std::get_if<float>(&x)) return SameBits(*f, std::get<float>(y));
    if (const auto* r = std::get_if<NrbfRef>(&x)) return Pair(*r, std::get<NrbfRef>(y));
    return true;
  }

  bool SameNode(const NrbfNode& x, const NrbfNode& y) {
    if (x.kind != y.kind || x.classIndex != y.classIndex || x.text != y.text || x.int32s != y.int32s) return false;
    if (x.singles.size() != y.singles.size() || x.values.size() != y.values.size()) return false;
    for (std::size_t i = 0; i < x.singles.size(); ++i) {
      if (!SameBits(x.singles[i], y.singles[i])) return false;
    }
    for (std::size_t i = 0; i < x.values.size(); ++i) {
      if (!SameValue(x.values[i], y.values[i])) return false;
    }
    return true;
  }

  const NrbfGraph& a_;
  const NrbfGraph& b_;
  std::unordered_map<std::int32_t, std::int32_t> aToB_;
  std::unordered_map<std::int32_t, std::int32_t> bToA_;
  std::vector<std::pair<NrbfRef, NrbfRef>> pending_;
};

// The generic reader: a refusal says why; a graph writes, reads back the same, and writing
// that again gives the very same bytes (the writer's output is its own fixed point).
bool CheckGenericReader(std::span<const std::uint8_t> bytes, const NrbfSchema& schema) {
  NrbfReadResult read = ReadNrbf(bytes, schema);
  if (!read.graph) {
    Expect(!read.error.empty(), "a refused file comes with a reason");
    return false;
  }
  Expect(read.error.empty(), "a file that reads has no error");
  const Bytes written = WriteNrbf(*read.graph);
  NrbfReadResult again = ReadNrbf(written, schema);
  Expect(again.graph.has_value(), "what the writer wrote from a read graph reads again");
  Expect(GraphMatch(*read.graph, *again.graph).Run(), "a written graph reads back equal");
  Expect(WriteNrbf(*again.graph) == written, "writing the graph read back gives the same bytes");
  return true;
}

// Every user indexes a table without checks, so a table must hold what they index.
void ExpectUsable(const PowerUpData& data) {
  Expect(data.powerUps.size() == static_cast<std::size_t>(kPowerUpCount), "a table has every power-up");
  for (const PowerUp& p : data.powerUps) {
    Expect(p.maxLevel >= 0 && p.powerUpValues.size() == static_cast<std::size_t>(p.maxLevel) + 1,
           "a power-up has a value for each level");
    Expect(p.cost.size() == static_cast<std::size_t>(p.maxLevel), "a power-up has a price for each next level");
    Expect(p.currentLevel >= 0 && p.currentLevel <= p.maxLevel, "a power-up's level is one it has");
  }
}

// The typed power-up reader agrees with the generic one and gives only tables the game can
// run on, which write and read back equal.
void CheckPowerUpReader(std::span<const std::uint8_t> bytes, bool genericRead) {
  PowerUpFileRead read = ReadPowerUpFile(bytes);
  Expect((read.status == PowerUpFileStatus::Unreadable) == !genericRead, "both readers refuse the same files");
  Expect(read.data.has_value() == (read.status == PowerUpFileStatus::Table), "only a table comes with data");
  if (read.status == PowerUpFileStatus::Unreadable || read.status == PowerUpFileStatus::Unusable) {
    Expect(!read.error.empty(), "an unusable file comes with a reason");
  }
  if (read.status != PowerUpFileStatus::Table) return;
  ExpectUsable(*read.data);
  const Bytes written = WritePowerUpFile(*read.data);
  PowerUpFileRead again = ReadPowerUpFile(written);
  Expect(again.status == PowerUpFileStatus::Table, "a written table reads as a table");
  Expect(*again.data == *read.data, "a written table reads back equal");
  Expect(WritePowerUpFile(*again.data) == written, "writing the table read back gives the same bytes");
}

// The typed achievement reader agrees with the generic one, and a list it gives writes and
// reads back equal.
void CheckAchievementReader(std::span<const std::uint8_t> bytes, bool genericRead) {
  AchievementFileRead read = ReadAchievementFile(bytes);
  if (!genericRead) Expect(!read.data.has_value(), "both readers refuse the same files");
  if (!read.data) {
    Expect(!read.error.empty(), "an unusable file comes with a reason");
    return;
  }
  const Bytes written = WriteAchievementFile(*read.data);
  AchievementFileRead again = ReadAchievementFile(written);
  Expect(again.data.has_value() && *again.data == *read.data, "a written list reads back equal");
  Expect(WriteAchievementFile(*again.data) == written, "writing the list read back gives the same bytes");
}

}  // namespace
}  // namespace plumora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The readers say why they refuse without logging; a stray line printed per input would
  // slow the run tenfold.
  plumora::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  bool powerUps = plumora::CheckGenericReader(bytes, plumora::PowerUpFileSchema());
  bool achievements = plumora::CheckGenericReader(bytes, plumora::AchievementFileSchema());
  plumora::CheckPowerUpReader(bytes, powerUps);
  plumora::CheckAchievementReader(bytes, achievements);
  // The log keeps what it captured; left in place it would look like a leak of every input
  // and make the leak check scan the heap after each one.
  plumora::Log::ClearCapture();
  return 0;
}
