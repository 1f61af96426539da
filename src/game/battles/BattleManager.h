#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component/Component.h"
#include "engine/scene/ObjectRef.h"

namespace zark {

class Controller;
class PanelsController;
class ValuesManager;
class ZarkersNicksDB;
struct battlesTypes;
struct CharacterDB;
struct PlayerData;

// The staged battles: the search for players, the short battle screen and
// the result board, whose random outcome moves the selected character's
// trophies and the player's total. Also finishes the battle-type choice
// for the chooser (Controller.ChangeBattleType).
class BattleManager : public engine::Component {
 public:
  // Screens.
  engine::ObjectRef battlePanel;  // the search
  engine::ObjectRef mainPanel;
  engine::ObjectRef battleSimulationPanel;
  engine::ObjectRef battleResultsPanel;
  engine::ObjectRef nowSearching;  // the search line

  // Components.
  Controller* controller = nullptr;
  ValuesManager* valuesManager = nullptr;
  ZarkersNicksDB* zarkersNicks = nullptr;
  PanelsController* panelsController = nullptr;  // its click and search sounds, the chooser

  // Sound sources.
  engine::ObjectRef winShort;
  engine::ObjectRef loseShort;
  engine::ObjectRef winMusic;
  engine::ObjectRef loseMusic;
  engine::ObjectRef afterMatchSound;

  // The result title's colour for a victory (a survival place that wins
  // trophies) and for a defeat, readable on the result board.
  engine::Color victoryColour;
  engine::Color defeatColour;

  void Bind(engine::Binder& binder) override;
  std::vector<std::string> SceneProblems() const override;
  std::vector<RuntimeColour> RuntimeColours() const override;
  // The end of a battle-type choice: shows it and leaves the chooser.
  void BattleTypeChosen();

  // Button handlers.
  void Battle();
  void CancelBattle();
  void ContinueToMainPanel();
  void UpdateNowSearchingForBattle();

  // Timed sequences (seconds of game time).
  engine::Sequence waitForStartBattle(float seconds);
  engine::Sequence battleCooldown(float seconds);
  // Half a second later, the short jingle: "win", or else the defeat one.
  engine::Sequence musicDelay(std::string type);

 private:
  // The selected battle type, or nullptr (logged) when the record names none.
  const battlesTypes* SelectedType();
  CharacterDB* SelectedCharacter();
  void SettleTeamBattle(const battlesTypes& type, PlayerData& player, CharacterDB& character);
  void SettleSurvivalBattle(const battlesTypes& type, PlayerData& player, CharacterDB& character);
  void ShowHeader(engine::SceneObject* board, const battlesTypes& type);
  void ShowPlayer(engine::SceneObject* slot, const PlayerData& player, const CharacterDB& character);
  void ShowOutcome(bool victory);

  // The made-up values of a slot that is not the player's own.
  void MadeUpNick(engine::SceneObject* slot);
  void MadeUpIcon(engine::SceneObject* slot);
  void MadeUpLevel(engine::SceneObject* slot, const CharacterDB& character);
  void MadeUpTrophies(engine::SceneObject* slot, const CharacterDB& character);
  void LevelCaption(engine::SceneObject* slot);

  int32_t nowPlayers = 1;    // players found so far
  int32_t countLoses = 0;    // survival defeats since the last survival victory
  int32_t countBattles = 0;  // battles settled since the last interstitial
};

}  // namespace zark
