/*
 * Binds the wallet's numbers and labels and writes coins, gems and star points into their labels
 * whenever UpdateInfo runs.
 */
#include "classic/MyMoney.h"

#include <string>

#include "engine/scene/SceneObject.h"

namespace zark::classic {

namespace {
// A label that is unbound or has no text part is skipped, so the others still get their numbers.
void Show(engine::SceneObject* label, int32_t value) {
  if (label && label->text) label->text->text = std::to_string(value);
}
}  // namespace

void MyMoney::Bind(engine::Binder& binder) {
  binder.Field("BigCase", BigCase);
  binder.Field("MegaCase", MegaCase);
  binder.Field("Coins", Coins);
  binder.Field("Gems", Gems);
  binder.Field("StarPoints", StarPoints);
  binder.Field("CoinsText", CoinsText);
  binder.Field("GemsText", GemsText);
  binder.Field("StarPointsText", StarPointsText);
  binder.Handler("UpdateInfo", &MyMoney::UpdateInfo);
}

void MyMoney::UpdateInfo() {
  Show(CoinsText, Coins);
  Show(GemsText, Gems);
  Show(StarPointsText, StarPoints);
}

}  // namespace zark::classic
