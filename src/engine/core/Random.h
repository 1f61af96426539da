#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <variant>

namespace zark::engine {

// The one random generator of the game. Seeded from the OS in play, seeded
// explicitly by tests and the driver, and scriptable so a test can force an
// exact branch: scripted values are returned, in order, before any drawn one.
class Random {
 public:
  Random();  // seeded from the OS
  explicit Random(uint64_t seed) { Seed(seed); }

  void Seed(uint64_t seed) { engine_.seed(seed); }

  // An integer in [min, max); min when the range is empty (a draw is still taken).
  int Range(int min, int max);
  // A float in [min, max], both ends included.
  float Range(float min, float max);

  // Queues values for the next draws of the matching kind. A scripted value
  // outside the requested range is a broken test and aborts.
  void ScriptInt(int value) { script_.emplace_back(value); }
  void ScriptFloat(float value) { script_.emplace_back(value); }
  size_t ScriptedLeft() const { return script_.size(); }

 private:
  std::mt19937_64 engine_;
  std::deque<std::variant<int, float>> script_;
};

}  // namespace zark::engine
