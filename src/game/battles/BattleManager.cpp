/*
 * Stages a battle without playing one: a search whose player count grows in timed random steps, a
 * short wait, then a board with a random result. Battle starts waitForStartBattle, which starts
 * itself again until the lobby is full and then hands over to battleCooldown. That chooses the
 * team or survival settlement by the type's player count, files the purse change and refreshes the
 * shown values. ContinueToMainPanel leaves the board and times the interstitial by countBattles.
 * The sequences share nowPlayers and belong to this component, so CancelBattle stops them
 * together.
 */
#include "game/battles/BattleManager.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/battles/BattleParts.h"
#include "game/battles/BattleRules.h"
#include "game/battles/ZarkersNicksDB.h"
#include "game/hud/ValuesManager.h"
#include "game/localisation/TextKeys.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/LedgerItems.h"
#include "game/state/PlayerData.h"
#include "game/state/PlayerDataList.h"
#include "platform/Platform.h"

namespace zark {

namespace {

using engine::ChildAt;
using engine::SceneObject;
using engine::SetShown;
using engine::SetText;
using namespace parts;

constexpr float kSearchTickSeconds = 0.25f;
constexpr float kBattleSeconds = 0.5f;
constexpr float kJingleDelaySeconds = 0.5f;
// The interstitial after battles: prepared after the 5th, shown after the 15th.
constexpr int kCacheAdAfterBattles = 5;
constexpr int kShowAdAfterBattles = 14;
// The phrases of the catalogue that the battle screens show.
constexpr size_t kPhraseOf = 0;
constexpr size_t kPhraseVictory = 2;
constexpr size_t kPhraseDefeat = 3;
constexpr size_t kPhrasePlace = 4;
constexpr size_t kPhraseSearching = 5;

const std::vector<Part> kHeader = {BattleBoard::typeName, BattleBoard::typeIcon, BattleBoard::title,
                                   BattleBoard::change};

// Below puts a board's path in front of its parts: the slot list {1} on the team board {0, 0, 0,
// 1} is found at {0, 0, 0, 1, 1}. Only the team board is asked for an opponent list.
std::vector<Part> ResultPanelParts() {
  std::vector<Part> parts = {BattleResults::survivalBoard, BattleResults::teamBoard};
  for (const Part& p : Below(BattleResults::survivalBoard, kHeader)) parts.push_back(p);
  for (const Part& p : Below(BattleResults::teamBoard, kHeader)) parts.push_back(p);
  parts.push_back(Below(BattleResults::survivalBoard, {BattleBoard::slots})[0]);
  for (const Part& p : Below(BattleResults::teamBoard, {BattleBoard::slots, BattleBoard::opponents})) {
    parts.push_back(p);
  }
  return parts;
}

// What SceneProblems asks of a slot. The best-player marker is in the team list alone, because the
// survival settlement never touches it.
const std::vector<Part> kSurvivalSlot = {PlayerSlot::icon, PlayerSlot::levelCaption, PlayerSlot::level,
                                         PlayerSlot::trophies, PlayerSlot::nick};
const std::vector<Part> kTeamSlot = {PlayerSlot::icon,     PlayerSlot::levelCaption, PlayerSlot::level,
                                     PlayerSlot::trophies, PlayerSlot::nick,         PlayerSlot::best};

void SetTextColour(SceneObject* object, const engine::Color& colour) {
  if (object && object->text) object->text->color = colour;
}

// A missing list counts as empty, so the loops that fill slots do not run and never reach through
// a null list.
size_t SlotCount(SceneObject* list) { return list ? list->childCount() : 0; }

}  // namespace

void BattleManager::Bind(engine::Binder& binder) {
  using engine::Widget;
  binder.Field(ZARK_NAMED(battlePanel), engine::Bound);
  binder.Field(ZARK_NAMED(mainPanel), engine::Bound);
  binder.Field(ZARK_NAMED(battleSimulationPanel), engine::Bound);
  // Covers the boards down to their slot lists; the slots inside them are checked by
  // SceneProblems.
  binder.Field(ZARK_NAMED(battleResultsPanel), {Widget::None, ResultPanelParts()});
  binder.Field(ZARK_NAMED(nowSearching), Widget::Text);
  binder.Field(ZARK_NAMED(controller), engine::Bound);
  binder.Field(ZARK_NAMED(valuesManager), engine::Bound);
  binder.Field(ZARK_NAMED(zarkersNicks), engine::Bound);
  binder.Field(ZARK_NAMED(panelsController), engine::Bound);
  binder.Field(ZARK_NAMED(winShort), Widget::Audio);
  binder.Field(ZARK_NAMED(loseShort), Widget::Audio);
  binder.Field(ZARK_NAMED(winMusic), Widget::Audio);
  binder.Field(ZARK_NAMED(loseMusic), Widget::Audio);
  binder.Field(ZARK_NAMED(afterMatchSound), Widget::Audio);
  binder.Field(ZARK_NAMED(victoryColour));
  binder.Field(ZARK_NAMED(defeatColour));
  binder.Handler(ZARK_NAMED_METHOD(Battle));
  binder.Handler(ZARK_NAMED_METHOD(CancelBattle));
  binder.Handler(ZARK_NAMED_METHOD(ContinueToMainPanel));
  binder.Handler(ZARK_NAMED_METHOD(UpdateNowSearchingForBattle));
}

// Checks what Bind's list of parts cannot express: the contents of the slots, how many there are,
// and the number of phrases. The panel's parts, the controller and the slot lists are used here
// without a null test, so the bindings must already hold.
std::vector<std::string> BattleManager::SceneProblems() const {
  std::vector<std::string> problems;
  auto slotsOf = [&](const Part& board, const Part& list, const std::vector<Part>& slot) {
    SceneObject* found = ChildAt(battleResultsPanel.get(), Below(board, {list})[0]);
    for (const auto& p : engine::Need{engine::Widget::None, {}, slot}.ProblemsOf(*found)) {
      // A problem that names no object of its own is reported at the slot list.
      problems.push_back((p.at ? p.at->Path() : found->Path()) + ": " + p.what);
    }
    return found;
  };
  SceneObject* survival = slotsOf(BattleResults::survivalBoard, BattleBoard::slots, kSurvivalSlot);
  SceneObject* own = slotsOf(BattleResults::teamBoard, BattleBoard::slots, kTeamSlot);
  SceneObject* opponents = slotsOf(BattleResults::teamBoard, BattleBoard::opponents, kTeamSlot);
  if (own->childCount() == 0) problems.push_back(own->Path() + ": the team board needs the player's slot");
  // SettleTeamBattle fills both lists with one index, pairing own slot k with opponent slot k.
  if (opponents->childCount() != own->childCount()) {
    problems.push_back(opponents->Path() + ": needs as many opponent slots as own slots (" +
                       std::to_string(own->childCount()) + ")");
  }
  if (survival->childCount() == 0) {
    problems.push_back(survival->Path() + ": the survival board needs the player's slot");
  }
  // Phrases are read by fixed index without a bounds check, so the list must reach the highest one
  // used: index 5 needs at least 6 phrases.
  if (controller->phrases.size() <= kPhraseSearching) {
    problems.push_back(gameObject->Path() + ": BattleManager needs phrases 0 to " + std::to_string(kPhraseSearching));
  }
  return problems;
}

// Lists the four pairs of title and colour that the settlements can produce: two boards, each with
// the victory and the defeat colour.
std::vector<BattleManager::RuntimeColour> BattleManager::RuntimeColours() const {
  std::vector<RuntimeColour> given;
  for (const Part& board : {BattleResults::teamBoard, BattleResults::survivalBoard}) {
    const SceneObject* title = ChildAt(battleResultsPanel.get(), Below(board, {BattleBoard::title})[0]);
    for (const engine::Color& colour : {victoryColour, defeatColour})
      given.push_back({title, RuntimeColour::On::Text, colour});
  }
  return given;
}

void BattleManager::BattleTypeChosen() {
  valuesManager->UpdateBattleType();
  SetShown(panelsController->MinigamePanel, false);
  SetShown(panelsController->MainPanel, true);
}

// The pointer leads into the controller's own list, so the sequences look the type up again after
// a wait instead of keeping it.
const battlesTypes* BattleManager::SelectedType() {
  const int type = controller->record().selectedBattleType;
  if (type < 0 || static_cast<size_t>(type) >= controller->battlesTypes_.size()) {
    engine().log.Write("Battle: no battle type " + std::to_string(type));
    return nullptr;
  }
  return &controller->battlesTypes_[static_cast<size_t>(type)];
}

// Returns the record's own entry and not a copy: the settlement changes the character's trophies
// through this pointer.
CharacterDB* BattleManager::SelectedCharacter() {
  PlayerData& player = controller->record();
  const int id = player.nowSelectedCharacterID_database;
  if (id < 0 || static_cast<size_t>(id) >= player.characterDB_.size()) {
    engine().log.Write("Battle: no character " + std::to_string(id) + " in the record");
    return nullptr;
  }
  return &player.characterDB_[static_cast<size_t>(id)];
}

void BattleManager::UpdateNowSearchingForBattle() {
  const battlesTypes* type = SelectedType();
  if (!type) return;
  const auto& phrases = controller->phrases;
  // With 3 players found for a team battle the line reads: phrase 5, "3", phrase 0, "6".
  SetText(nowSearching, phrases[kPhraseSearching] + " " + std::to_string(nowPlayers) + " " + phrases[kPhraseOf] + " " +
                            std::to_string(type->maxPlayers));
}

void BattleManager::Battle() {
  const battlesTypes* type = SelectedType();
  if (!type) return;
  // The search opens with 1 player for a team battle and 2 for a survival one. Setting the count
  // here also discards what a cancelled or finished search left in it.
  if (type->maxPlayers == kTeamPlayers) {
    nowPlayers = 1;
  } else if (type->maxPlayers == kSurvivalPlayers) {
    nowPlayers = 2;
  }
  SetShown(mainPanel, false);
  SetShown(battlePanel, true);
  StartCoroutine(waitForStartBattle(kSearchTickSeconds));
  UpdateNowSearchingForBattle();
  engine().PlaySound(panelsController->searchMatchSound);
}

// One tick of the search. It either fills the lobby at once or adds a few players, and starts a
// new tick while places are left; no loop holds the search, only this chain of sequences.
engine::Sequence BattleManager::waitForStartBattle(float seconds) {
  co_await engine::Wait{seconds};
  const battlesTypes* type = SelectedType();
  if (!type) co_return;
  auto& random = engine().random;
  if (random.Range(0, 2) == 0) {
    nowPlayers = type->maxPlayers;  // the lobby fills at once
  } else {
    if (type->maxPlayers == kTeamPlayers) {
      nowPlayers += random.Range(1, 3);
    } else if (type->maxPlayers == kSurvivalPlayers) {
      // Survival starts at 2 and grows by 2, so it passes 4, 6 and 8 and lands exactly on 10.
      nowPlayers += 2;
    }
    if (nowPlayers < type->maxPlayers) StartCoroutine(waitForStartBattle(kSearchTickSeconds));
  }
  UpdateNowSearchingForBattle();
  // Reached both by the sudden fill and by steady growth. No new tick was started in either case,
  // so the battle starts once.
  if (nowPlayers >= type->maxPlayers) {
    SetShown(battleSimulationPanel, true);
    SetShown(battlePanel, false);
    StartCoroutine(battleCooldown(kBattleSeconds));
  }
}

// Stopping the sequences is what really cancels: a tick left running could still fill the lobby
// and open the battle screen over the main panel.
void BattleManager::CancelBattle() {
  SetShown(mainPanel, true);
  SetShown(battlePanel, false);
  StopAllCoroutines();
  engine().PlaySound(panelsController->click);
}

engine::Sequence BattleManager::battleCooldown(float seconds) {
  co_await engine::Wait{seconds};
  // The screens change before the lookups below, so a battle that cannot be settled still leaves
  // the player on the board, where ContinueToMainPanel leads out.
  SetShown(battleSimulationPanel, false);
  SetShown(battleResultsPanel, true);
  // Counted ahead of the lookups, so a battle without a valid type or character also moves the
  // interstitial closer.
  ++countBattles;
  const battlesTypes* type = SelectedType();
  CharacterDB* character = SelectedCharacter();
  if (!type || !character) co_return;
  PlayerData& player = controller->record();
  // Taken before the settlement changes the record; the ledger entry is made from the difference
  // between this purse and the player's state afterwards.
  const RecordPurse before = RecordPurse::Of(player);
  if (type->maxPlayers == kTeamPlayers) {
    SettleTeamBattle(*type, player, *character);
  } else if (type->maxPlayers == kSurvivalPlayers) {
    SettleSurvivalBattle(*type, player, *character);
  }
  // Filed by the type's key: its name changes with the language.
  controller->playerDataList->ledger().Append(
      PurseChange(LedgerKind::Battle, BattleTypeKey(static_cast<size_t>(player.selectedBattleType)), before, player));
  valuesManager->UpdatePlayerValues();
  valuesManager->UpdateValues();
  SetShown(battleSimulationPanel, false);
  SetShown(battleResultsPanel, true);
}

// Fills every slot with made-up values, puts the player over the first one, then draws the result,
// shows it and applies it to the record.
void BattleManager::SettleTeamBattle(const battlesTypes& type, PlayerData& player, CharacterDB& character) {
  SceneObject* board = ChildAt(battleResultsPanel.get(), BattleResults::teamBoard);
  SetShown(board, true);
  SetShown(ChildAt(battleResultsPanel.get(), BattleResults::survivalBoard), false);
  auto& random = engine().random;
  // Drawn before the winner is known; it is a slot index, used further down on whichever side
  // wins.
  const int best = random.Range(0, 3);
  SceneObject* own = ChildAt(board, BattleBoard::slots);
  SceneObject* opponents = ChildAt(board, BattleBoard::opponents);
  for (size_t k = 0; k < SlotCount(own); ++k) {
    SceneObject* mine = own->GetChild(k);
    SceneObject* theirs = engine::ChildOf(opponents, k);
    LevelCaption(mine);
    LevelCaption(theirs);
    // The marker is hidden on every slot because the board is reused, and the last battle may have
    // left one showing.
    SetShown(ChildAt(mine, PlayerSlot::best), false);
    MadeUpNick(mine);
    MadeUpIcon(mine);
    MadeUpLevel(mine, character);
    MadeUpTrophies(mine, character);
    SetShown(ChildAt(theirs, PlayerSlot::best), false);
    MadeUpIcon(theirs);
    MadeUpLevel(theirs, character);
    MadeUpTrophies(theirs, character);
    MadeUpNick(theirs);
  }
  // Must follow the loop, which has just written made-up values into slot 0 too. It also comes
  // before SettleTeam, so the slot shows the trophies held before the battle: with 100 and a
  // victory it reads 100 beside "+8", while the record moves to 108.
  ShowPlayer(engine::ChildOf(own, 0), player, character);
  ShowHeader(board, type);
  const bool defeat = random.Range(0, 2) == 1;
  SceneObject* title = ChildAt(board, BattleBoard::title);
  SetText(title, controller->phrases[defeat ? kPhraseDefeat : kPhraseVictory]);
  SetTextColour(title, defeat ? defeatColour : victoryColour);
  // The best player comes from the winning side: the opponents after a defeat, the player's team
  // after a victory.
  SetShown(ChildAt(engine::ChildOf(defeat ? opponents : own, static_cast<size_t>(best)), PlayerSlot::best), true);
  SetText(ChildAt(board, BattleBoard::change), SettleTeam(!defeat, player, character));
  ShowOutcome(!defeat);
}

// Works like the team settlement, but draws a finishing place and derives victory or defeat from
// the trophies that place is worth.
void BattleManager::SettleSurvivalBattle(const battlesTypes& type, PlayerData& player, CharacterDB& character) {
  SceneObject* board = ChildAt(battleResultsPanel.get(), BattleResults::survivalBoard);
  SetShown(ChildAt(battleResultsPanel.get(), BattleResults::teamBoard), false);
  SetShown(board, true);
  SceneObject* slots = ChildAt(board, BattleBoard::slots);
  for (size_t k = 0; k < SlotCount(slots); ++k) {
    SceneObject* slot = slots->GetChild(k);
    LevelCaption(slot);
    MadeUpNick(slot);
    MadeUpIcon(slot);
    MadeUpLevel(slot, character);
    MadeUpTrophies(slot, character);
  }
  // After the loop and before the settlement, for the same reasons as on the team board.
  ShowPlayer(engine::ChildOf(slots, 0), player, character);
  ShowHeader(board, type);
  const SurvivalPlaces* places = SurvivalPlacesOf(player.selectedBattleType);
  // A type without places changes no trophies: the title and change texts stay as they were and no
  // music plays.
  if (!places) return;
  const int place = DrawPlace(*places, countLoses, engine().random);
  // In solo, place 3 gives 8 - 1 * 3 = 5 and place 10 gives -2; in duo, place 3 gives 8 - 2 * 3 =
  // 2. A change of 0, as for solo place 8 or duo place 4, counts as a defeat below.
  const int change = PlaceChange(*places, place);
  SceneObject* title = ChildAt(board, BattleBoard::title);
  SetText(title, controller->phrases[kPhrasePlace] + " " + std::to_string(place));
  SetTextColour(title, change >= 1 ? victoryColour : defeatColour);
  SetText(ChildAt(board, BattleBoard::change), SettleSurvival(change, player, character));
  // Updated after DrawPlace has read it, so a defeat narrows the next draw and not this one. Solo
  // and duo share the count. After a defeat the worst solo place is 4, worth +4, so the next
  // survival battle is a victory and clears it.
  if (change >= 1) {
    countLoses = 0;
  } else {
    ++countLoses;
  }
  ShowOutcome(change >= 1);
}

void BattleManager::ShowHeader(SceneObject* board, const battlesTypes& type) {
  engine::SetSprite(ChildAt(board, BattleBoard::typeIcon), type.icoBattleType);
  SetText(ChildAt(board, BattleBoard::typeName), type.nameBattleType);
}

void BattleManager::ShowPlayer(SceneObject* slot, const PlayerData& player, const CharacterDB& character) {
  SetText(ChildAt(slot, PlayerSlot::nick), player.account_nick);
  const auto& groups = controller->zarkersDatabase;
  const auto group = static_cast<size_t>(player.selectedCharRarity);
  const auto index = static_cast<size_t>(player.selectedCharIdInStructure);
  // A negative index becomes a huge size_t in the casts above and fails this test as well; the
  // slot then keeps the made-up icon.
  if (group < groups.size() && index < groups[group].zarkerInfo_.size()) {
    engine::SetSprite(ChildAt(slot, PlayerSlot::icon), groups[group].zarkerInfo_[index].smallIco);
  }
  SetText(ChildAt(slot, PlayerSlot::level), std::to_string(character.nowStrength));
  SetText(ChildAt(slot, PlayerSlot::trophies), std::to_string(character.countTrophy));
}

void BattleManager::ShowOutcome(bool victory) {
  engine().PlaySound(victory ? winMusic.get() : loseMusic.get());
  StartCoroutine(musicDelay(victory ? "win" : "lose"));
}

// The text is taken by value so that the sequence owns it across the wait; a reference to the
// caller's temporary would dangle by then.
engine::Sequence BattleManager::musicDelay(std::string type) {
  co_await engine::Wait{kJingleDelaySeconds};
  engine().PlaySound(type == "win" ? winShort.get() : loseShort.get());
}

void BattleManager::ContinueToMainPanel() {
  SetShown(battleResultsPanel, false);
  SetShown(mainPanel, true);
  // Equality keeps this to the one count of 5; with >= the interstitial would be prepared again
  // after battles 6 to 14.
  if (countBattles == kCacheAdAfterBattles) {
    controller->CacheInterstitial();
    engine().log.Write("adsCache");
  }
  // True from a count of 15, which is then cleared, so the next round prepares at 5 and shows at
  // 15 again.
  if (countBattles > kShowAdAfterBattles) {
    controller->ShowInterstitial();
    countBattles = 0;
  }
  engine().PlaySound(panelsController->click);
  // Both are stopped because the outcome is not remembered here.
  engine().StopSound(winMusic);
  engine().StopSound(loseMusic);
  engine().PlaySound(afterMatchSound);
}

void BattleManager::MadeUpNick(SceneObject* slot) {
  const auto& nicks = zarkersNicks->nicks;
  const int i = engine().random.Range(0, static_cast<int>(nicks.size()));
  // With no nicknames any index fails this test, and the slot keeps its text.
  if (static_cast<size_t>(i) < nicks.size()) SetText(ChildAt(slot, PlayerSlot::nick), nicks[static_cast<size_t>(i)]);
}

void BattleManager::MadeUpIcon(SceneObject* slot) {
  // Every group is equally likely, whatever its size.
  auto& random = engine().random;
  // Drawing the group first means characters are not equally likely: one in a group of 2 turns up
  // five times as often as one in a group of 10.
  const auto& groups = controller->zarkersDatabase;
  const auto g = static_cast<size_t>(random.Range(0, static_cast<int>(groups.size())));
  if (g >= groups.size()) return;
  const auto& group = groups[g].zarkerInfo_;
  const auto j = static_cast<size_t>(random.Range(0, static_cast<int>(group.size())));
  if (j < group.size()) engine::SetSprite(ChildAt(slot, PlayerSlot::icon), group[j].smallIco);
}

void BattleManager::MadeUpLevel(SceneObject* slot, const CharacterDB& character) {
  // The zark:: is needed: inside the class the plain name finds this member, which hides the free
  // function. When that function gives no level, the slot keeps its earlier text.
  if (auto level = zark::MadeUpLevel(character.nowStrength, engine().random)) {
    SetText(ChildAt(slot, PlayerSlot::level), std::to_string(*level));
  }
}

void BattleManager::MadeUpTrophies(SceneObject* slot, const CharacterDB& character) {
  SetText(ChildAt(slot, PlayerSlot::trophies),
          std::to_string(zark::MadeUpTrophies(character.countTrophy, engine().random)));
}

// Written for each battle, so the caption is read afresh from the controller's texts whenever a
// board is filled.
void BattleManager::LevelCaption(SceneObject* slot) {
  SetText(ChildAt(slot, PlayerSlot::levelCaption), controller->Text(KeyOf(ScreenText::Level)));
}

}  // namespace zark
