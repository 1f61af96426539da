// Any bytes as a save file: decoding must never crash, and whatever decodes
// (repaired or not) must encode and decode again to the same records, with
// nothing left to repair.
#include <cstdio>
#include <cstdlib>

#include "game/state/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zark::DecodedSave decoded = zark::DecodeSave(std::string(reinterpret_cast<const char*>(data), size));
  if (decoded.error) return 0;
  zark::DecodedSave again = zark::DecodeSave(zark::EncodeSave(decoded.records));
  if (again.error) {
    std::fprintf(stderr, "decode, encode and decode disagree: the writer wrote what the reader rejects: %s\n",
                 again.error->c_str());
    std::abort();
  }
  if (!again.repairs.empty()) {
    std::fprintf(stderr, "decode, encode and decode disagree: the written save needs repairs: %s\n",
                 again.repairs.front().c_str());
    std::abort();
  }
  if (again.records != decoded.records) {
    std::fprintf(stderr, "decode, encode and decode disagree: the records read back changed\n");
    std::abort();
  }
  return 0;
}
