// Any bytes as the stored save, loaded as the start-up loads it: decoded,
// brought in line with the shipped catalogue, every record rule repaired.
// Nothing may crash; the repaired record breaks no rule and needs no second
// repair, and it is written in a form that reads back as the same record.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "game/catalogue/CatalogueLoader.h"
#include "game/startup/RecordInvariants.h"
#include "game/startup/RecordSetup.h"
#include "game/state/SaveCodec.h"
#include "platform/UserFolders.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s%s\n", what, detail.c_str());
  std::abort();
}

const zark::Catalogue& Shipped() {
  static const zark::Catalogue catalogue = [] {
    zark::Catalogue c;
    const auto problems =
        zark::LoadCatalogue(zark::engine::DataFolder::ResolveContent("", zark::platform::ProgramFolder()), c);
    if (!problems.empty()) Fail("the shipped catalogue does not load: ", problems.front());
    return c;
  }();
  return catalogue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zark::Catalogue& catalogue = Shipped();
  zark::DecodedSave decoded = zark::DecodeSave(std::string(reinterpret_cast<const char*>(data), size));
  if (decoded.error || decoded.records.empty()) return 0;
  std::vector<zark::PlayerData> loaded{decoded.records.front()};
  zark::ReconcileRecord(loaded.front(), catalogue);
  zark::RepairRecord(loaded.front(), catalogue);
  const auto broken = zark::BrokenInvariants(loaded.front(), catalogue);
  if (!broken.empty()) Fail("a repaired record still breaks a rule: ", broken.front());
  const auto secondRepair = zark::RepairRecord(loaded.front(), catalogue);
  if (!secondRepair.empty()) Fail("a repaired record needed a second repair: ", secondRepair.front());
  zark::DecodedSave again = zark::DecodeSave(zark::EncodeSave(loaded));
  if (again.error) Fail("the repaired record is written in a form the reader rejects: ", *again.error);
  if (again.records != loaded) Fail("the repaired record reads back changed", "");
  return 0;
}
