#pragma once

#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "game/state/PlayerData.h"

namespace zark {

// The rules a loaded player record must keep against the catalogue: every
// rule the game relies on, in one list, each with its check and its repair.
struct RecordInvariant {
  const char* name;
  bool (*holds)(const PlayerData& record, const Catalogue& catalogue);
  // Brings the record back within the rule; one log line per repair.
  void (*repair)(PlayerData& record, const Catalogue& catalogue, std::vector<std::string>& log);
};

const std::vector<RecordInvariant>& RecordInvariants();

// The names of the rules `record` breaks; empty for a sound record.
std::vector<std::string> BrokenInvariants(const PlayerData& record, const Catalogue& catalogue);

// Repairs every broken rule in list order; the log lines of the repairs.
std::vector<std::string> RepairRecord(PlayerData& record, const Catalogue& catalogue);

}  // namespace zark
