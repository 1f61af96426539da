#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zark::engine {

// A place in an authored scene file, e.g. "objects[3].children[0]". Kept as a
// stack of steps and written out only for a problem, so that its memory grows
// with the depth rather than with its square.
class FilePlace {
 public:
  // `list` names the array entered ("objects", "children"); it must outlive the step.
  void Enter(const char* list, size_t index) { steps_.push_back({list, index}); }
  void Leave() { steps_.pop_back(); }
  bool empty() const { return steps_.empty(); }

  std::string ToString() const {
    std::string text;
    for (const Step& step : steps_) {
      if (!text.empty()) text += '.';
      text += step.list;
      text += '[' + std::to_string(step.index) + ']';
    }
    return text;
  }
  // The place of `key` of the object here.
  std::string Inside(const char* key) const { return empty() ? key : ToString() + "." + key; }

 private:
  struct Step {
    const char* list;
    size_t index;
  };
  std::vector<Step> steps_;
};

}  // namespace zark::engine
