#pragma once

#include <string>
#include <vector>

#include "classic/ClassicRecords.h"
#include "classic/SummaryCard.h"
#include "engine/component/Binder.h"
#include "engine/scene/ObjectRef.h"

namespace zark::classic {

class ButtonController;
class SaveController;
class Zarkers;

enum class BoxType : int32_t { SmallBox = 0, BigBox = 1, MegaBox = 2 };

// The classic screen's box engine: rolls a box slot by slot from fixed
// chances, unlocks the characters it drops (for this run) and reveals the
// items one tap at a time, then shows a summary of them all. Boxes are free
// and only characters leave a mark; coins, power points, gadgets and star
// powers are shown, not kept (a dropped gadget or star power stays unmarked,
// so it can drop again).
class DropController : public engine::Component {
 public:
  // Positions in Backgrounds.
  static constexpr size_t kBoxOpening = 0, kPowerPointsBackground = 1, kSummary = 2, kCoins = 4, kItem = 5, kGadget = 6,
                          kStarPower = 7, kCharacter = 8, kBackgroundCount = 9;
  // Positions in ZarkerDropped.
  static constexpr size_t kDroppedImage = 0, kDroppedBackground = 1, kDroppedName = 2, kDroppedRole = 3,
                          kDroppedDescription = 4, kBlick = 7, kActiveEffect = 8, kZarkerDroppedCount = 9;
  // Positions in BackgroundPowerPoint.
  static constexpr size_t kPowerPointIcon = 0, kPowerPointName = 1, kPowerPointAmount = 2;
  // The longest queue: a mega box with three specials.
  static constexpr size_t kLongestQueue = 9;
  // Seconds of the character reveal's steps.
  static constexpr float kCharacterAnimationSeconds = 3.0f, kDescriptionDelaySeconds = 0.817f,
                         kDescriptionSeconds = 0.8f, kTintDelaySeconds = 3.0f;

  void Bind(engine::Binder& binder) override;
  void Awake() override;

  void SmallCase();
  void BigCase();
  void MegaCase();
  // The tap on the reveal screen.
  void NextDrop();
  // One slot roll: draws until a branch takes the slot (a character or item
  // branch without a candidate draws again); a power-point slot without a
  // candidate yields nothing.
  void DropSystem();

  // What is wrong with the bound fields (each a line naming the field), for
  // the check and the start.
  std::vector<std::string> BindingProblems() const;

  int32_t RareChance = 0, SuperRareChance = 0, EpicChance = 0, MificChance = 0, LegendaryChance = 0,
          StarPowerChance = 0, GadgetChance = 0;
  bool Lock = false;
  bool ZarkerBGActive = false;
  bool NextSplash = false;
  int32_t SpecialNumber = 0;
  BoxType TypeBox = BoxType::SmallBox;
  std::vector<std::string> TypeDropped;
  std::vector<MoneyStruct> Money;
  std::vector<Zarker> Zarkers;
  std::vector<PowerPointsStruct> PowerPoint;
  std::vector<StarPowerStruct> StarPower;
  std::vector<GadgetStruct> Gadget;

  std::vector<engine::ObjectRef> Backgrounds;
  engine::ObjectRef Animation;
  engine::ObjectRef DescriptionPanel;
  engine::ObjectRef DropCaseMenu;
  std::vector<engine::ObjectRef> cards;
  std::vector<engine::ObjectRef> BackgroundCase;
  std::vector<engine::ObjectRef> CoinsBackground;
  std::vector<engine::ObjectRef> BackgroundPowerPoint;
  std::vector<engine::ObjectRef> ZarkerDropped;
  engine::ObjectRef CountItem;
  std::vector<engine::Color> BackgroundPanelRare;
  std::vector<engine::Color> BackgroundRare;
  std::string ChromaticBackground, ChromaticBG, OtherRareBackground;
  engine::Color DroppedColor = engine::Color::White();
  classic::Zarkers* zarkers = nullptr;
  ButtonController* buttonController = nullptr;
  SaveController* saveController = nullptr;

 private:
  void Refresh();
  bool RollOnce();
  bool DropCharacter(int group);
  bool DropStarPower();
  bool DropGadget();
  void DropPowerPoints();
  void LockOnSpecial();
  bool HasSpecial() const { return !Zarkers.empty() || !StarPower.empty() || !Gadget.empty(); }
  void MoveSpecialsToEnd();
  void Sort();
  void AnimationOpenCase();
  void ZarkerAnimator();
  void RevealMoney(SummaryCard* card);
  void RevealCharacter(SummaryCard* card);
  void RevealPowerPoints(SummaryCard* card);
  void RevealItem(SummaryCard* card, const std::string& picture, const std::string& icon, size_t background,
                  const char* clip);
  void ShowSummary();
  void HideBackgrounds();
  void ShowCount(size_t count);
  engine::Sequence AnimationTimer();
  engine::Sequence ColorBackground(int group);

  std::vector<SummaryCard> summary_;
};

bool IsSpecial(const std::string& entry);

}  // namespace zark::classic
