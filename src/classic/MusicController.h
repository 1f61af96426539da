#pragma once

#include <vector>

#include "engine/component/Binder.h"
#include "engine/scene/ObjectRef.h"

namespace zark::classic {

// Holds the classic screen's sound sources for the scene; the reveal plays
// the sources of its backgrounds itself.
class MusicController : public engine::Component {
 public:
  void Bind(engine::Binder& binder) override {
    binder.Field(ZARK_NAMED(Button));
    binder.Field(ZARK_NAMED(DropSound));
    binder.Field(ZARK_NAMED(OtherSource));
    binder.Field(ZARK_NAMED(ButtonSource));
  }

  std::vector<engine::ObjectRef> Button;
  std::vector<engine::ObjectRef> DropSound;
  engine::ObjectRef OtherSource;
  engine::ObjectRef ButtonSource;
};

}  // namespace zark::classic
