#include "engine/core/Random.h"

#include <cstdio>
#include <cstdlib>

namespace zark::engine {

namespace {
[[noreturn]] void BrokenScript(const char* what) {
  std::fprintf(stderr, "Random: scripted value does not fit the draw: %s\n", what);
  std::abort();
}
}  // namespace

Random::Random() { engine_.seed(std::random_device{}()); }

int Random::Range(int min, int max) {
  // An empty range still takes its draw, so the sequence of draws does not
  // depend on whether a list happened to be empty.
  if (!script_.empty()) {
    const auto* v = std::get_if<int>(&script_.front());
    if (!v || *v < min || (*v >= max && max > min) || (max <= min && *v != min)) BrokenScript("int");
    int value = *v;
    script_.pop_front();
    return value;
  }
  if (max <= min) {
    engine_.discard(1);
    return min;
  }
  return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::Range(float min, float max) {
  if (!script_.empty()) {
    const auto* v = std::get_if<float>(&script_.front());
    if (!v || *v < min || *v > max) BrokenScript("float");
    float value = *v;
    script_.pop_front();
    return value;
  }
  if (max <= min) return min;
  // The closed interval: draw on a fine integer grid so both ends can occur.
  constexpr uint32_t kSteps = 1u << 24;
  uint32_t step = std::uniform_int_distribution<uint32_t>(0, kSteps)(engine_);
  return min + (max - min) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

}  // namespace zark::engine
