#pragma once

#include <string>
#include <vector>

#include "engine/component/Component.h"
#include "engine/component/Need.h"
#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "game/boxes/DropRollState.h"
#include "game/boxes/DropRoller.h"
#include "game/catalogue/CatalogueRecords.h"
#include "game/startup/RewardReveal.h"

namespace zark {

class Controller;
class PanelsController;
class PlayerDataList;
class ValuesManager;

// Opens the boxes and reveals their items, tap by tap, on the box panel;
// rewards of the trophy road, the pass and the power-point allocation use
// the same reveal (queue one item, set canClick, skipCards and the return
// target, then call NextDrop).
class CaseDropManager : public engine::Component, public DropRollState {
 public:
  // References.
  Controller* controller = nullptr;
  PlayerDataList* playerDataList = nullptr;
  PanelsController* panelsController = nullptr;
  ValuesManager* valuesManager = nullptr;

  // The box panel and its views; entries and children are addressed by index.
  engine::ObjectRef DropCasePanel;
  std::vector<engine::ObjectRef>
      Backgrounds;  // 0 box, 1 power points, 2 summary, 3 gems, 4 coins, 5-6 item, 8 character
  std::vector<engine::ObjectRef> BackgroundCase;   // the box picture per box kind
  std::vector<engine::ObjectRef> CoinsBackground;  // 0-2 coin picture per box kind, 3 caption
  engine::ObjectRef CountItem;                     // its parent is the counter
  std::vector<engine::ObjectRef> cards;            // summary cards: children coins, power points, item, character
  std::vector<engine::ObjectRef> ZarkerDropped;
  std::vector<engine::ObjectRef> GadgetOrStarPowerBackground;
  std::vector<engine::ObjectRef> BackgroundPowerPoint;
  std::vector<engine::ObjectRef> GemsBackGround;
  engine::ObjectRef lastZarkerAnim;
  engine::ObjectRef TapPrompt;  // shown whenever a tap would go on
  engine::ObjectRef Animation;
  engine::ObjectRef DescriptionPanel;

  engine::Color DroppedColor;
  std::vector<engine::Color> BackgroundPanelRare;  // by rarity value
  std::vector<engine::Color> BackgroundRare;       // by rarity value
  engine::Color canUpgraded;
  engine::Color cantUpgraded;
  Picture OtherRareBackground;
  Picture ChromaticBackground;
  Picture ChromaticBG;
  Picture gadgetBG;
  Picture spBG;

  // Sound sources.
  engine::ObjectRef boxDrop;
  engine::ObjectRef boxOpen;
  engine::ObjectRef characterRolling;
  engine::ObjectRef commonZarkerDropped;
  engine::ObjectRef RareZarkerDropped;
  engine::ObjectRef EpicZarkerDropped;
  engine::ObjectRef LegendaryZarkerDropped;
  engine::ObjectRef GadgetOrSpDrop;
  engine::ObjectRef PowerSound1;
  engine::ObjectRef PowerSound2;
  engine::ObjectRef PowerSound3;
  engine::ObjectRef coinsDropped;
  engine::ObjectRef GemsDrop;
  engine::ObjectRef EndOfDrop;

  // Reveal state.
  int32_t countOpenedBoxes = 0;  // boxes since the last interstitial
  bool fistClick = true;
  int32_t nowStage = 0;
  bool canClick = false;
  bool rareOrSuperRareDropped = false;
  bool skipCards = false;
  bool trophyRoad = false;
  bool zarkPass = false;

  void Bind(engine::Binder& binder) override;
  void Awake() override;  // hands the characters list the upgrade colours
  std::vector<std::string> SceneProblems() const override;

  void DefaultCaseDrop();
  void BigCaseDrop();
  void MegaCaseDrop();
  void Refresh();
  void DropSystem();
  void CheckUnlockedChars();
  void AnimationOpenCase();
  void AnimationCaseOpen();

  // The tap of the box panel.
  void NextDrop();
  // A reward of a track: from whichever reward screen is showing (a track,
  // the power-point allocation) to the box panel, `item` revealed at once.
  void RevealReward(const DroppedItemDB& item);
  // A box given by a track (Box, BigBox or MegaBox): an ordinary box whose
  // gem price is given to the player first, so that it costs nothing.
  void OpenRewardBox(TypeValues kind);
  // The track the reveal returns to when it ends.
  RewardTrack RevealTrack() const;
  void SetRevealTrack(RewardTrack track);
  // Hides every view of the box panel.
  void HideBackgrounds();
  // The sheet's power-point bar, full (ready) or not, in the reveal's colours.
  engine::Color ProgressColor(bool ready) const { return ready ? canUpgraded : cantUpgraded; }
  // Reveals what is left of a box at once and shows its summary; false
  // when no box reveal with a summary is under way.
  bool SkipToSummary();
  // Opens `count` boxes of `kind` one after another, each rolled, revealed
  // and closed at once, unheard, exactly as a box tapped through to its
  // close would be; what the closes ask of the ad network waits for the
  // panel's own close, which the next tap makes. The items of each box
  // opened, in its own order; fewer boxes when one could not be paid.
  std::vector<std::vector<DroppedItemDB>> OpenAtOnce(BoxType kind, int count);
  void ZarkerAnimator(int indexInStructure);

 private:
  DropRoller Roller();
  PlayerData& record();
  // Charges, counts and fills a box; false when it cannot be paid.
  bool OpenBox(BoxType kind, int32_t gemPrice);
  // Charges a box of `kind` at its price, opens it and adds its pass progress.
  bool OpenBoxOfKind(BoxType kind);
  void ShowOpeningScene(bool checkRange);

  void RevealFirst();
  void RevealCharacter(const DroppedItemDB& item);
  void RevealItem(const DroppedItemDB& item, bool starPower);
  void RevealPowerPoints(const DroppedItemDB& item);
  void RevealCoins(const DroppedItemDB& item);
  void RevealGems(const DroppedItemDB& item);
  // Reveals (and grants) every item left at once, unheard.
  void RevealRestAtOnce();
  void ShowSummary();
  void Close();
  // What a box's close settles besides the screens: the head-up refresh,
  // the list of characters rolled and the interstitial count.
  void SettleClose();
  // Shows and fills the summary card of the item being revealed.
  void ShowCard(const DroppedItemDB& item);
  // The reveal's clips and waits, shortened by the fast reveal setting.
  void PlayClip(engine::SceneObject* object, const std::string& clip);
  float RevealSeconds(float seconds) const;
  // The box of `kind` bought again, once the player agreed to its price.
  void OpenAgain(BoxType kind);
  void PlaySource(const engine::SceneObject* source);
  // Sets canClick, and says so to the player.
  void AllowTap(bool allowed);

  bool skipping_ = false;  // revealing at once: no sounds

  // The ad-network calls the interstitial rule asked for, made at the close.
  enum class AdCall { Load, Show };
  std::vector<AdCall> adCalls_;
  // The boxes on the panel were opened at once and each settled already.
  bool settledAtOnce_ = false;

  // The gems a track gave for the box being opened, so its ledger entry
  // shows what the player paid, not the price passed through.
  int32_t giftedGems_ = 0;

  engine::Sequence AnimationTimer(int indexInStructure);
  engine::Sequence ColorBackground();
};

}  // namespace zark
