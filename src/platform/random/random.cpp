#include "platform/random/random.h"

namespace plumora {

namespace {
struct Pcg32 {
  std::uint64_t state = 0x853c49e6748fea9bULL;
  std::uint64_t increment = 0xda3e39cb94b95bdbULL;
};

Pcg32& Generator() {
  static Pcg32 generator;
  return generator;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  Pcg32& g = Generator();
  g.state = 0;
  g.increment = (seed << 1u) | 1u;
  Next();
  g.state += 0x853c49e6748fea9bULL ^ seed;
  Next();
}

std::uint32_t Random::Next() {
  Pcg32& g = Generator();
  std::uint64_t old = g.state;
  g.state = old * 6364136223846793005ULL + g.increment;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Value() {
  // 24 bits, divided by 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift maps 32 random bits onto the span without the bias of a modulo.
  auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32);
  return static_cast<int>(min + offset);
}

}  // namespace plumora
