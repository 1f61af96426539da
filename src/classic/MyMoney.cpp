/*
 * Writes the wallet's coins, gems and star points into their scene labels; the labels are not
 * live, so a changed number shows only after another UpdateInfo call.
 */
#include "classic/MyMoney.h"

#include <string>

#include "engine/scene/SceneObject.h"

namespace zark::classic {

namespace {
void Show(engine::SceneObject* label, int32_t value) {
  // An unbound label, or one without a text part, is skipped.
  if (label && label->text) label->text->text = std::to_string(value);
}
}  // namespace

void MyMoney::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(BigCase));
  binder.Field(ZARK_NAMED(MegaCase));
  binder.Field(ZARK_NAMED(Coins));
  binder.Field(ZARK_NAMED(Gems));
  binder.Field(ZARK_NAMED(StarPoints));
  binder.Field(ZARK_NAMED(CoinsText));
  binder.Field(ZARK_NAMED(GemsText));
  binder.Field(ZARK_NAMED(StarPointsText));
  binder.Handler(ZARK_NAMED_METHOD(UpdateInfo));
}

void MyMoney::UpdateInfo() {
  Show(CoinsText, Coins);
  Show(GemsText, Gems);
  Show(StarPointsText, StarPoints);
}

}  // namespace zark::classic
