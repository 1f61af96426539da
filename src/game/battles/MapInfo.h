#pragma once

#include <cstdint>

#include "engine/component/Component.h"

namespace zark {

// Marks a card of the map list with the game mode it shows.
class MapInfo : public engine::Component {
 public:
  int32_t idTypeMap = 0;

  void Bind(engine::Binder& binder) override;
};

}  // namespace zark
