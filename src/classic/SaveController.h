#pragma once

#include "engine/component/Binder.h"
#include "engine/scene/ObjectRef.h"

namespace zark::classic {

class Zarkers;

// The classic collection list: the cards of unlocked characters move into
// it, once each. It saves nothing; the collection lasts for the run.
class SaveController : public engine::Component {
 public:
  static constexpr float kRelayoutSeconds = 0.005f;

  void Bind(engine::Binder& binder) override;
  void Start() override { LoadCharacters(); }

  // Moves in the card of every unlocked character not yet moved, in group and position order.
  void LoadCharacters();

  engine::ObjectRef Parent;  // the list; it fits its height to its cards
  classic::Zarkers* zarkers = nullptr;

 private:
  engine::Sequence LoadCharactersOption();

  engine::ObjectRef ZarkerCard;  // the card being moved
};

}  // namespace zark::classic
