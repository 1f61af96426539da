/*
 * Runs the settings panel: switches, volumes, and export, import and reset of the save. A change
 * goes to the preferences first, and the widgets, animator and audio sources are then set from
 * what is stored there, so storage is the one source of truth. The save actions first write the
 * running game to disk, then hand over to the free functions of the same names, and report the
 * outcome in saveMessage. Import and reset put a question to the player and do their work in the
 * callback, followed by a reload of the record.
 */
#include "game/screens/SettingsPanel.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/core/UtcTime.h"
#include "engine/scene/WidgetAccess.h"
#include "engine/storage/Files.h"
#include "game/localisation/FillIn.h"
#include "game/localisation/TextKeys.h"
#include "game/screens/ConfirmationDialog.h"
#include "game/startup/Controller.h"
#include "game/startup/ControllerParts.h"
#include "game/startup/SettingsToggle.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaveCodec.h"

namespace zark {

namespace {

// Ties the name a button passes to ChangeSwitch to its stored setting and to the panel member
// holding its widget. Bind, ShowSwitches and ChangeSwitch all walk this table, so a new switch
// needs a row here.
struct SwitchRow {
  const char* name;
  SettingSwitch setting;
  engine::ObjectRef SettingsPanel::*toggle;
};
constexpr SwitchRow kSwitches[] = {
    {"FastReveal", SettingSwitch::FastReveal, &SettingsPanel::fastRevealBTN},
    {"ReducedMotion", SettingSwitch::ReducedMotion, &SettingsPanel::reducedMotionBTN},
    {"ConfirmGemSpends", SettingSwitch::ConfirmGemSpends, &SettingsPanel::confirmGemsBTN},
};

// Reaches direct children only; a source deeper down keeps its volume.
void SetGroupVolume(engine::SceneObject* group, float volume) {
  if (!group) return;
  for (const auto& source : group->children()) {
    if (source->audio) source->audio->volume = volume;
  }
}

// The time now (UTC) as a name that sorts by time: save-20261224-081500.lox.
std::string TimestampedName() { return engine::FormatUtc(std::time(nullptr), "save-%Y%m%d-%H%M%S.lox"); }

// The export most recently written into `folder`, or empty.
std::string NewestSave(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string newest;
  fs::file_time_type newestTime{};
  // With the error code, a folder that can't be opened gives an empty walk instead of an
  // exception, and the result stays empty.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".lox") continue;
    const auto written = entry.last_write_time(ec);
    // A file whose time can't be read is passed over, since it can't be ranked.
    if (ec) continue;
    // Files written at the same time, as the clock of the file system tells it, are ranked by
    // path. Exported names sort by time, so the one with the later timestamp wins.
    if (newest.empty() || written > newestTime || (written == newestTime && entry.path().string() > newest)) {
      newest = entry.path().string();
      newestTime = written;
    }
  }
  return newest;
}

}  // namespace

void SettingsPanel::Bind(engine::Binder& binder) {
  using engine::Widget;
  using Toggle = parts::SettingsToggle;
  binder.Field(ZARK_NAMED(controller), engine::Bound);
  binder.Field(ZARK_NAMED(playerDataList), engine::Bound);
  binder.Field(ZARK_NAMED(confirmationDialog), engine::Bound);
  for (const SwitchRow& row : kSwitches) {
    // The bound name is the row's name with BTN added, such as "FastRevealBTN", which differs from
    // the member fastRevealBTN in its first letter. Scene data must use the bound form.
    binder.Field(std::string(row.name) + "BTN", this->*row.toggle, {Widget::Button, {Toggle::off, Toggle::on}});
  }
  binder.Field(ZARK_NAMED(musicVolume), Widget::Slider | Widget::Button);
  binder.Field(ZARK_NAMED(effectsVolume), Widget::Slider | Widget::Button);
  binder.Field(ZARK_NAMED(saveMessage), Widget::Text);
  binder.Handler(ZARK_NAMED_METHOD(ChangeSwitch));
  binder.Handler(ZARK_NAMED_METHOD(ChangeVolume));
  binder.Handler(ZARK_NAMED_METHOD(ExportSave));
  binder.Handler(ZARK_NAMED_METHOD(ImportSave));
  binder.Handler(ZARK_NAMED_METHOD(ResetSave));
  binder.Handler(ZARK_NAMED_METHOD(Quit));
}

void SettingsPanel::Start() {
  const auto& prefs = engine().preferences;
  // The animator keeps its own flag, so the remembered setting has to be handed to it at each
  // start.
  engine().animator.SetReducedMotion(SwitchOn(prefs, SettingSwitch::ReducedMotion));
  SetSliderValue(musicVolume, Volume(prefs, VolumeGroup::Music));
  SetSliderValue(effectsVolume, Volume(prefs, VolumeGroup::Effects));
  // Takes the volumes from the preferences, not from the sliders set above.
  ApplyVolumes();
  ShowSwitches();
}

void SettingsPanel::ShowSwitches() {
  for (const SwitchRow& row : kSwitches) ShowToggle(this->*row.toggle, SwitchOn(engine().preferences, row.setting));
}

void SettingsPanel::ApplyVolumes() {
  // The audio groups belong to the controller; without one the stored volumes stay as they are and
  // nothing is applied.
  if (!controller) return;
  const auto& prefs = engine().preferences;
  SetGroupVolume(controller->Music, Volume(prefs, VolumeGroup::Music));
  SetGroupVolume(controller->Sounds, Volume(prefs, VolumeGroup::Effects));
  // Drop sounds have no volume of their own and follow the effects slider.
  SetGroupVolume(controller->SoundsDrop, Volume(prefs, VolumeGroup::Effects));
}

void SettingsPanel::ChangeSwitch(const std::string& name) {
  auto& prefs = engine().preferences;
  for (const SwitchRow& row : kSwitches) {
    if (name != row.name) continue;
    // Flips the stored value, not the state the button shows, so the two can't get out of step.
    SetSwitch(prefs, row.setting, !SwitchOn(prefs, row.setting));
    // Done after a change of any switch: the value is read back from storage, so for the other two
    // it merely passes the same flag again.
    engine().animator.SetReducedMotion(SwitchOn(prefs, SettingSwitch::ReducedMotion));
    ShowSwitches();
    return;
  }
  engine().log.Write("ChangeSwitch: no setting \"" + name + "\"");
}

void SettingsPanel::ChangeVolume(engine::SceneObject* slider) {
  // The group is chosen below by comparing with musicVolume, so any other slider must be turned
  // away here or it would set the effects volume.
  if (!slider || !slider->slider || (slider != musicVolume.get() && slider != effectsVolume.get())) {
    engine().log.Write("ChangeVolume: not a volume slider");
    return;
  }
  const auto& s = *slider->slider;
  const float range = s.maxValue - s.minValue;
  // Turns the slider's position into a share of its range: on a slider from -20 to 20, the value
  // 10 gives 30 / 40 = 0.75, stored as 75. A slider with no range counts as silent, which avoids
  // dividing by zero.
  const float volume = range != 0.0f ? (s.value - s.minValue) / range : 0.0f;
  SetVolume(engine().preferences, slider == musicVolume.get() ? VolumeGroup::Music : VolumeGroup::Effects, volume);
  ApplyVolumes();
}

std::string SettingsPanel::ExportsFolder() const { return engine().folders.privateFolder + "exports/"; }

// The check returned gives nothing when the bytes are acceptable and the reason when they are not.
// Export and import both use it, so they hold a save to the same standard.
SaveLoadCheck SettingsPanel::Check() const {
  // The lambda holds this panel, so it must not be kept longer than the panel lives. It calls the
  // connection when run, not a copy of it.
  if (saveLoadCheck) return [this](const std::string& bytes) { return saveLoadCheck(bytes); };
  return [](const std::string& bytes) -> std::optional<std::string> {
    DecodedSave decoded = DecodeSave(bytes);
    if (decoded.error) return decoded.error;
    if (decoded.records.empty()) return std::string("it holds no record");
    return std::nullopt;
  };
}

void SettingsPanel::Tell(const std::string& key, const std::string& file) {
  // The key is looked up through the controller; without one there is no text to fill in.
  SetText(saveMessage, FillIn(controller ? controller->Text(key) : std::string(), {{"{file}", file}}));
}

void SettingsPanel::ExportSave() {
  std::error_code ec;
  std::filesystem::create_directories(ExportsFolder(), ec);
  const std::string file = ExportsFolder() + TimestampedName();
  // The export holds the game as it is now, not as it was last paused.
  playerDataList->SaveData();
  // The ledger goes with it once there is one (none before the first event).
  const bool withLedger = engine::FileExists(playerDataList->LedgerPath());
  // The zark:: is needed: inside the class the plain name means this method, which hides the free
  // function. The same goes for ImportSave and ResetSave below.
  if (auto problem = zark::ExportSave(*playerDataList, Check(), file, withLedger)) {
    engine().log.Write("Export of the save to " + file + " failed: " + problem->detail);
    Tell(KeyOf(ScreenText::SaveExportFailed), file);
    return;
  }
  Tell(KeyOf(ScreenText::SaveExported), file);
}

void SettingsPanel::ImportSave() {
  // Chosen once, before the question, and captured by value below, so the file imported is the one
  // the player was shown even if a newer export appears meanwhile.
  const std::string file = NewestSave(ExportsFolder());
  if (file.empty()) return Tell(KeyOf(ScreenText::SaveImportNone), ExportsFolder());
  if (!confirmationDialog || !controller) return;
  // The player sees what the import replaces before it does.
  const PlayerData& p = controller->record();
  const auto earned =
      std::count_if(p.characterDB_.begin(), p.characterDB_.end(), [](const CharacterDB& c) { return c.earned; });
  std::string question = controller->Text(KeyOf(ScreenText::SaveImportQuestion));
  const std::pair<std::string, std::string> fills[] = {{"{nick}", p.account_nick},
                                                       {"{trophies}", std::to_string(p.trophy)},
                                                       {"{characters}", std::to_string(earned)},
                                                       {"{file}", std::filesystem::path(file).filename().string()}};
  for (const auto& [mark, value] : fills) {
    // Replaces the first occurrence of each mark; a translation that leaves a mark out is shown
    // without that value.
    if (auto at = question.find(mark); at != std::string::npos) question.replace(at, mark.size(), value);
  }
  confirmationDialog->Ask(question, [this, file] {
    // The generation kept aside is the game as it is now.
    playerDataList->SaveData();
    if (auto problem = zark::ImportSave(*playerDataList, Check(), file)) {
      engine().log.Write("Import of the save " + file + " refused: " + problem->detail);
      using Step = SaveTransferProblem::Step;
      // These two steps put the blame on the chosen file; a failure at any other step is told as a
      // save that could not be written.
      const bool bad = problem->step == Step::Unreadable || problem->step == Step::DoesNotLoad;
      return Tell(KeyOf(bad ? ScreenText::SaveImportRefused : ScreenText::SaveNotWritten), file);
    }
    // Memory still holds the old record at this point. Without the reload the next SaveData would
    // write it back over the import.
    controller->ReloadRecord();
    Tell(KeyOf(ScreenText::SaveImported), file);
  });
}

void SettingsPanel::Quit() { engine().backend.RequestQuit(); }

void SettingsPanel::ResetSave() {
  if (!confirmationDialog || !controller) return;
  confirmationDialog->Ask(controller->Text(KeyOf(ScreenText::SaveResetQuestion)), [this] {
    // As with the import, the current game is written out before it is replaced.
    playerDataList->SaveData();
    if (auto problem = zark::ResetSave(*playerDataList, *controller)) {
      engine().log.Write("Reset of the save failed: " + problem->detail);
      // No export file takes part in a reset, so the message names the save itself.
      return Tell(KeyOf(ScreenText::SaveNotWritten), playerDataList->SavePath());
    }
    // Needed for the same reason as after an import: the old record in memory must not outlive the
    // new save.
    controller->ReloadRecord();
    Tell(KeyOf(ScreenText::SaveResetDone), "");
  });
}

}  // namespace zark
