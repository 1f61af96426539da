#pragma once

#include <string>

#include "engine/component/Component.h"
#include "engine/component/Connection.h"
#include "engine/scene/ObjectRef.h"
#include "game/screens/PlayerSettings.h"
#include "game/startup/SaveTransfer.h"

namespace zark {

class ConfirmationDialog;
class Controller;
class PlayerDataList;

// The settings beyond music and sounds: fast reveal, reduced motion, the
// question before large gem purchases, the music and effect volumes, and
// the save in the player's hands (export to, import from the data folder's
// exports/, reset to a first record), and the way out of the game.
class SettingsPanel : public engine::Component {
 public:
  Controller* controller = nullptr;
  PlayerDataList* playerDataList = nullptr;
  ConfirmationDialog* confirmationDialog = nullptr;
  engine::ObjectRef fastRevealBTN;  // toggles: parts::SettingsToggle
  engine::ObjectRef reducedMotionBTN;
  engine::ObjectRef confirmGemsBTN;
  engine::ObjectRef musicVolume;  // sliders the player sets
  engine::ObjectRef effectsVolume;
  engine::ObjectRef saveMessage;  // a text label: what became of the save's last move

  // Made by the program: tries bytes as the save. Unmade, a save that
  // decodes with a record is taken.
  engine::Connection<std::optional<std::string>(const std::string& bytes)> saveLoadCheck{*this, "saveLoadCheck"};

  void Bind(engine::Binder& binder) override;
  void Start() override;  // the remembered settings in force and on show

  // "FastReveal", "ReducedMotion" or "ConfirmGemSpends".
  void ChangeSwitch(const std::string& name);
  // One of the volume sliders, moved by the player.
  void ChangeVolume(engine::SceneObject* slider);
  void ExportSave();
  // The newest file in the exports folder, once it is seen to load and the
  // player agrees to replace the record named in the question.
  void ImportSave();
  // After the player agrees: a first record in place of the save.
  void ResetSave();
  // Ends the game, saved, as closing its window does.
  void Quit();

  // The folder the save goes to and comes from, ending with '/'.
  std::string ExportsFolder() const;

 private:
  void ShowSwitches();
  void ApplyVolumes();
  void Tell(const std::string& key, const std::string& file);
  SaveLoadCheck Check() const;
};

}  // namespace zark
