#pragma once

#include <cstdint>

#include "engine/component/Binder.h"

namespace zark::classic {

// The tag of a collection card: which character it stands for.
class Identificator : public engine::Component {
 public:
  void Bind(engine::Binder& binder) override {
    binder.Field(ZARK_NAMED(Index));
    binder.Field(ZARK_NAMED(rare));
  }

  int32_t Index = 0;  // position in the group
  int32_t rare = 0;   // the group, a Rare value (checked where it is read)
};

}  // namespace zark::classic
