#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/catalogue/Catalogue.h"

namespace zark::testing {

// What a start-up must do with the save of a hostile data folder.
enum class SaveUse {
  Either,    // used (repaired) or set aside, as long as nothing breaks
  Used,      // the player's progress must survive: the file is read, bad fields repaired
  SetAside,  // not a player: the file must not be used
};

// How the case is played.
enum class CaseFlow {
  SaveAndRestart,      // start, change the record, save, start again: the change must be there
  RestartWithoutSave,  // start, stop without a save, start again: the same record must be there
};

// One data folder of the corpus: the files it holds (nothing = no file).
struct HostileCase {
  std::string name;  // unique; usable as a file name
  std::optional<std::string> save;
  std::optional<std::string> backup;
  std::optional<std::string> preferences;
  std::string saveFolder;    // the save's folder inside the data folder ("" = the data folder)
  std::string mutatedField;  // the record's top-level key the case changes, "" when not one key
  SaveUse use = SaveUse::Either;
  CaseFlow flow = CaseFlow::SaveAndRestart;
  bool keepsLanguage = false;     // the preferences' language must survive the damage
  nlohmann::ordered_json stored;  // the record the save holds, when it is one JSON value (else null)
};

// The record every case starts from: a player with progress (coins, earned
// characters, opened boxes, claims), sound by the record's rules.
struct HostileBase {
  nlohmann::ordered_json record;
  std::string save;         // its save file, as the game writes it
  std::string preferences;  // sound preferences, in Russian
};
HostileBase MakeHostileBase(const Catalogue& catalogue);

// Markers of the base record: a started game that still holds them used the save.
inline constexpr int kBaseOpenedBigCases = 24;
inline constexpr int kBaseOpenedMegaCases = 42;
inline constexpr const char* kBaseLanguage = "ru";

// The whole corpus, the same at every call; with `wanted`, only the cases
// whose place in the corpus it accepts.
std::vector<HostileCase> HostileSaveCorpus(const Catalogue& catalogue, const std::function<bool(size_t)>& wanted = {});

// Writes the files of a case into `dataDir` (which ends with '/').
void WriteHostileCase(const HostileCase& hostile, const std::string& dataDir);

// The text of a save file holding `recordTexts` as they stand (no checks),
// `types` naming each.
std::string WrapRecords(const std::vector<std::string>& recordTexts, const std::vector<std::string>& types);
std::string EncodeBase64(const std::string& bytes);

}  // namespace zark::testing
