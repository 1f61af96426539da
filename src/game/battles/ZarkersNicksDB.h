#pragma once

#include <string>
#include <vector>

#include "engine/component/Component.h"

namespace zark {

class Controller;

// The nicknames of the made-up players on the battle board, taken from the
// catalogue when the component is created; drawn uniformly, with repetition.
class ZarkersNicksDB : public engine::Component {
 public:
  Controller* controller = nullptr;
  std::vector<std::string> nicks;

  void Bind(engine::Binder& binder) override;
  std::vector<std::string> SceneProblems() const override;
  void Awake() override;
};

}  // namespace zark
