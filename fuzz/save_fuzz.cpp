// Any bytes as a save file: decoding must never crash, and whatever decodes
// (repaired or not) must encode and decode again to the same records, with
// nothing left to repair.
#include <cstdlib>

#include "game/state/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  zark::DecodedSave decoded = zark::DecodeSave(text);
  if (!decoded.error) {
    zark::DecodedSave again = zark::DecodeSave(zark::EncodeSave(decoded.records));
    if (again.error || !again.repairs.empty() || again.records != decoded.records) std::abort();
  }
  return 0;
}
