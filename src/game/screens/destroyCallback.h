#pragma once

#include "engine/component/Component.h"

namespace zark {

// Destroys the screen object it sits on; invoked by authored data (a
// button or an animation event), never by code.
class destroyCallback : public engine::Component {
 public:
  void Bind(engine::Binder& binder) override;
  void Destroy();
};

}  // namespace zark
