#pragma once

#include <string>
#include <vector>

#include "engine/component/Component.h"
#include "game/state/PlayerData.h"

namespace zark {

// Owns the only player record (element 0 of playerData) and its save file
// "PlayerData.lox", written when the application pauses or quits.
class PlayerDataList : public engine::Component {
 public:
  std::vector<PlayerData> playerData;

  void Bind(engine::Binder& binder) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Writes playerData to the save file, keeping the previous file as a
  // backup. Writes nothing when the list is empty. False when the save
  // failed (the previous file is then untouched).
  bool SaveData();

  // Appends the records of the save file to playerData. A file that cannot
  // be read is moved aside (never overwritten or deleted) and the backup is
  // tried; when neither is whole, nothing is appended. True when records
  // were appended.
  bool GetData();

  // The save file: private folder + the "CompanyName" preference + "/PlayerData.lox".
  std::string SavePath() const;
  std::string BackupPath() const { return SavePath() + ".bak"; }
  // The folder part of the path: private folder + "CompanyName".
  std::string SaveFolder() const;

 private:
  std::string CompanyName() const;
  bool Append(const std::string& path, const std::string& label);
  void MoveAside(const std::string& path, const std::string& why);
};

}  // namespace zark
