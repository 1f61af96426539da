#pragma once

#include <string>
#include <vector>

#include "engine/component/Component.h"
#include "engine/component/Connection.h"
#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "game/catalogue/CatalogueRecords.h"

namespace zark {

class ChangeProfile;
class Controller;
class PanelsController;
class PlayerDataList;

// The head-up display: writes the record's values into the main screen and
// the shop, pass and character panels. Three pieces of progression advance
// here and only here, one step per refresh: the trophy-road stage, the pass
// level and the selected character's rank.
class ValuesManager : public engine::Component {
 public:
  static constexpr int kTopRank = 34;

  PanelsController* panelsController = nullptr;
  ChangeProfile* changeProfile = nullptr;
  PlayerDataList* playerDataList = nullptr;
  Controller* controller = nullptr;

  engine::ObjectRef trophy;
  engine::ObjectRef coins;
  engine::ObjectRef shopCoins;
  engine::ObjectRef descriptionCharacterCoins;
  engine::ObjectRef gems;
  engine::ObjectRef shopGems;
  engine::ObjectRef zarkpassGems;
  engine::ObjectRef starPoins;
  engine::ObjectRef valueTrophy;
  engine::ObjectRef strength;
  engine::ObjectRef characterSlider;
  engine::ObjectRef trophyRoadSlider;
  engine::ObjectRef zarkPassSlider;
  engine::ObjectRef rankSprite;
  engine::ObjectRef gadget;
  engine::ObjectRef sp;
  engine::ObjectRef characterImage;
  engine::ObjectRef battleTypeText;
  engine::ObjectRef battleTypeIMG;
  engine::ObjectRef zarkPassLVL;
  engine::ObjectRef nextStageRewardTrophyRoad;
  engine::ObjectRef zarkPass;           // child 4 tinted by state, child 5 the badge
  engine::ObjectRef trophyRoadPreview;  // child 0 its image
  Picture zarkPassCanReceive;
  Picture zarkPassCantReceive;
  engine::Color zarkPassCanReceive_Color;
  engine::Color zarkPassCantReceive_Color;
  std::vector<Picture> trophyRoadIcons;  // coins, power points, gems, box, big box, mega box

  // To the components above that show what the currencies allow; called
  // at the end of every UpdateValues.
  engine::Required<void()> valuesShown{*this, "valuesShown"};

  void Bind(engine::Binder& binder) override;
  std::vector<std::string> SceneProblems() const override;

  // All of it, after a language load.
  void UpdateTexts();

  // Currencies, trophy road, pass.
  void UpdateValues();
  void UpdateBattleType();
  void UpdateIco();
  // The selected character's picture, level, star power and gadget, then
  // UpdatePlayerValues.
  void UpdatePlayer();
  // The selected character's rank, trophies and rank progress.
  void UpdatePlayerValues();
  void UpdateNickColor();
  void UpdateNick();

 private:
  void SaveSoon();
  void StepTrophyRoad();
  void StepPass();
  void ShowPassButton();
  void ShowWaitingTrophyReward();
  // The picture and size of a trophy-road reward on `image`.
  void ShowTrophyReward(engine::SceneObject* image, const TrophyRoadItems& reward);
};

}  // namespace zark
