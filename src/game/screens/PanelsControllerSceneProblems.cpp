#include <string>

#include "engine/scene/SceneObject.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/startup/ItemChooserParts.h"

namespace zark {

namespace {

std::string At(const engine::SceneObject& o, const std::string& what) { return o.Path() + ": " + what; }

// Each level's card of the two lanes is found by position and named after
// it. What a card says of its reward is written from the catalogue's pass
// table: a text authored on those labels would be shown until then, and
// would say what the claim does not pay.
void PassLanes(const engine::SceneObject& lane, const char* tag, size_t levels,
               const std::vector<engine::Part>& written, std::vector<std::string>& problems) {
  if (lane.childCount() != levels) {
    problems.push_back(At(lane, "holds " + std::to_string(lane.childCount()) + " cards; the pass has " +
                                    std::to_string(levels) + " levels"));
  }
  const engine::SceneObject* authored = nullptr;
  size_t moreCards = 0;
  for (const auto& card : lane.children()) {
    if (!card->image) problems.push_back(At(*card, "a pass card needs an image"));
    if (card->tag != tag) problems.push_back(At(*card, std::string("a card of this lane is tagged \"") + tag + "\""));
    const engine::SceneObject* label = nullptr;
    for (const engine::Part& part : written) {
      const engine::SceneObject* at = engine::ChildAt(card.get(), part);
      if (!label && at && at->text && !at->text->text.empty()) label = at;
    }
    if (label && authored) ++moreCards;
    if (!authored) authored = label;
  }
  if (authored) {
    problems.push_back(At(*authored, "text.text: \"" + authored->text->text +
                                         "\" is written from the pass tables when the pass opens; leave it out" +
                                         (moreCards ? " (and " + std::to_string(moreCards) + " more cards)" : "")));
  }
}

// Copies are made from the first card and found again by name.
void NamedTemplate(const engine::SceneObject& list, const char* what, std::vector<std::string>& problems) {
  const engine::SceneObject* first = list.GetChild(0);
  if (!first) {
    problems.push_back(At(list, std::string("needs the ") + what + " to copy"));
  } else if (first->name != "0") {
    problems.push_back(At(*first, std::string("the first ") + what + " must be named 0"));
  }
}

}  // namespace

std::vector<std::string> PanelsController::SceneProblems() const {
  std::vector<std::string> problems;
  const size_t stages = controller->trophyRoadItems.size();
  // The trophy road: a card per stage, the effect template and a placeholder
  // per stage, a marker per stage and one past the last.
  if (WayContent->childCount() != stages) {
    problems.push_back(At(*WayContent, "holds " + std::to_string(WayContent->childCount()) +
                                           " stage cards; the trophy road has " + std::to_string(stages)));
  }
  if (effectsWayContent->childCount() != stages + 1) {
    problems.push_back(At(*effectsWayContent, "needs the effect template and one placeholder per stage (" +
                                                  std::to_string(stages + 1) + " children)"));
  }
  if (sticksParent->childCount() < stages + 1) {
    problems.push_back(
        At(*sticksParent, "needs a marker for each stage and one past the last (" + std::to_string(stages + 1) + ")"));
  }
  if (!WaySlider->parent()) problems.push_back(At(*WaySlider, "the bar needs a parent"));
  if (trophyRoadRewardIcons.size() != kRewardTypeCount) {
    problems.push_back(At(*gameObject, "PanelsController.trophyRoadRewardIcons needs an icon for each of the " +
                                           std::to_string(kRewardTypeCount) + " reward kinds"));
  }

  using namespace parts;
  PassLanes(*zarkPassFreeContent, "Free", controller->ZarkPassItems.size(),
            {FreePassCard::amount, FreePassCard::levelNumber}, problems);
  PassLanes(*zarkPassCommercialContent, "ZarkPass", controller->ZarkPassItemsReward.size(),
            {BoughtPassCard::amount, BoughtPassCard::rewardName}, problems);

  NamedTemplate(*PlayerIcoContent, "icon", problems);
  if (const engine::SceneObject* icon = PlayerIcoContent->GetChild(0); icon && !icon->image) {
    problems.push_back(At(*icon, "the icon template needs an image"));
  }
  if (controller->profileIco.empty()) problems.push_back(At(*PlayerIcoContent, "the catalogue offers no profile icon"));
  NamedTemplate(*skinsScroll, "skin card", problems);
  // A pressed item cell's name says which item it shows.
  for (size_t i = 0; i < parts::ItemChooser::kCells; ++i) {
    const engine::SceneObject* cell = engine::ChildAt(ItemsContent.get(), parts::ItemChooser::Cell(i));
    if (cell->name != std::to_string(i))
      problems.push_back(At(*cell, "item cell " + std::to_string(i) + " must be named " + std::to_string(i)));
  }

  if (NotificationText->animation->defaultClip.empty()) {
    problems.push_back(At(*NotificationText, "the notification needs a default animation clip"));
  }
  return problems;
}

}  // namespace zark
