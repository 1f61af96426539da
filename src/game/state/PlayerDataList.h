#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component/Component.h"
#include "engine/component/Connection.h"
#include "game/ledger/Ledger.h"
#include "game/state/DroppedItemDB.h"
#include "game/state/PlayerData.h"

namespace zark {

// What happened to the player's saves that the player must be told about.
enum class SaveNotice { SetAside, RestoredFromBackup, SaveFailed, BoxFinished, FolderRecreated };

// Owns the only player record (element 0 of playerData) and its save file
// "PlayerData.lox", written when the application pauses or quits and soon
// after every change: a change marked in a frame (or a button pressed) is
// saved at the frame's end, and under a burst at most every
// kSecondsBetweenSaves; a mark that changed nothing writes nothing. Those
// saves keep the save they replace as a generation at most once a minute.
class PlayerDataList : public engine::Component {
 public:
  std::vector<PlayerData> playerData;
  // Items of a paid box not yet in the record; kept on disk with every save.
  std::vector<DroppedItemDB> unrevealed;
  // Told to the player once on the main screen, then cleared.
  std::vector<SaveNotice> notices;
  // Called when a notice comes while the game runs, to tell it at once.
  engine::Required<void()> noticeQueued{*this, "noticeQueued"};

  // Game time between two saves under a burst of changes.
  static constexpr double kSecondsBetweenSaves = 0.25;
  // Game time between two generations kept by the saves after changes, so
  // that the generations still reach minutes back, not a few changes.
  static constexpr double kSecondsBetweenGenerations = 60;

  void Bind(engine::Binder& binder) override;
  // Saves at the end of every frame that is due to.
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The record may have changed: saved at the end of the frame when it did,
  // or once kSecondsBetweenSaves have passed since the last save.
  void RecordChanged() { changed_ = true; }
  // The save a change asked for, when its time has come; the frame loop
  // calls it at the end of each frame.
  void SaveWhenDue();

  // Writes playerData to the save file, keeping the previous file as a
  // backup and the unrevealed items beside it. Writes nothing when the list
  // is empty. False when the save failed (the previous file is then
  // untouched and a notice is queued).
  bool SaveData();
  // The outcome of the latest SaveData: false after a failed one.
  bool lastSaveSucceeded() const { return lastSaveSucceeded_; }
  // Puts `text` (a save checked by the caller) in place of the save file,
  // the one it replaces kept first as the newest generation. An error text
  // when it could not be done; the save is then as it was.
  std::optional<std::string> ReplaceSave(const std::string& text);
  // Whether a save file was ever in place (so a failed save keeps one).
  bool HasSaveOnDisk() const;

  // Appends the records of the save file, or of its backup when the save is
  // missing or cannot be read, and the unrevealed items filed with that
  // file. A file that cannot be read is moved aside (never overwritten or
  // deleted); a restored backup is written back as the save at once. True
  // when records were appended.
  bool GetData();

  // The save file: private folder + the "CompanyName" preference + "/PlayerData.lox".
  std::string SavePath() const;
  std::string BackupPath() const { return SavePath() + ".bak"; }
  std::string PendingPath() const { return SavePath() + ".pending"; }
  // The folder part of the path: private folder + "CompanyName".
  std::string SaveFolder() const;
  // The ledger beside the save.
  std::string LedgerPath() const;
  // The ledger, opened (or begun) at its first use.
  Ledger& ledger();

 private:
  std::string CompanyName() const;
  bool Append(const std::string& path, const std::string& label);
  // Opens (or begins) the ledger beside the save and settles it with the save loaded.
  void OpenLedger();
  bool Write(const std::string& text, bool keepGeneration);
  // The save or the ledger removed under the running game: both begun again, the player told.
  void RecreateRemovedFolder();
  void MoveAside(const std::string& path, const std::string& why);
  bool Fail(const std::string& why);

  bool lastSaveSucceeded_ = true;
  Ledger ledger_;
  bool ledgerOpened_ = false;
  // The digest of the save loaded at start-up, to settle the ledger with.
  std::string loadedDigest_;
  bool changed_ = false;
  long long clicksSeen_ = 0;
  double lastSaveTime_ = -kSecondsBetweenSaves;
  double lastGenerationTime_ = -kSecondsBetweenGenerations;
  // What the last save wrote, so a change marked that changed nothing writes nothing.
  std::string writtenText_;
  std::vector<DroppedItemDB> writtenUnrevealed_;
  bool wroteSave_ = false;
};

}  // namespace zark
