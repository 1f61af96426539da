#pragma once

#include <cstdint>

#include "engine/component/Binder.h"
#include "engine/scene/ObjectRef.h"

namespace zark::classic {

// The classic wallet: authored numbers shown on the main panel. Boxes are
// free here, so nothing changes them.
class MyMoney : public engine::Component {
 public:
  void Bind(engine::Binder& binder) override;
  void Start() override { UpdateInfo(); }

  // The labels show the numbers as plain decimal integers.
  void UpdateInfo();

  int32_t BigCase = 0;
  int32_t MegaCase = 0;
  int32_t Coins = 0;
  int32_t Gems = 0;
  int32_t StarPoints = 0;
  engine::ObjectRef CoinsText;
  engine::ObjectRef GemsText;
  engine::ObjectRef StarPointsText;
};

}  // namespace zark::classic
