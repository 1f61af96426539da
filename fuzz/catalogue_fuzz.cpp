// Any bytes as one catalogue table, the other tables as shipped: loading must
// never crash, and a catalogue the loader accepts gives a first record that
// needs no repair. The first byte picks the table; the rest is its text.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RemovedAtExit.h"
#include "engine/storage/DataFolder.h"
#include "game/catalogue/CatalogueLoader.h"
#include "game/startup/RecordSetup.h"
#include "platform/UserFolders.h"

namespace {

namespace fs = std::filesystem;

// A private copy of the shipped catalogue, so one table can be replaced.
struct CatalogueCopy {
  std::string content;
  std::vector<std::string> tables;
  std::vector<std::string> shipped;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const char* bytes, size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes, static_cast<std::streamsize>(size));
}

const CatalogueCopy& Copy() {
  static const CatalogueCopy copy = [] {
    CatalogueCopy c;
    std::string pattern = (fs::temp_directory_path() / "zarkbox-fuzz-XXXXXX").string();
    c.content = std::string(mkdtemp(pattern.data())) + "/";
    fs::copy(zark::engine::DataFolder::ResolveContent("", zark::platform::ProgramFolder()) + "/catalogue",
             c.content + "catalogue");
    for (const auto& entry : fs::directory_iterator(c.content + "catalogue")) c.tables.push_back(entry.path());
    std::sort(c.tables.begin(), c.tables.end());
    for (const auto& table : c.tables) c.shipped.push_back(ReadAll(table));
    zark::fuzz::RemovedAtExit(c.content);
    return c;
  }();
  return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const CatalogueCopy& copy = Copy();
  const size_t table = data[0] % copy.tables.size();
  WriteAll(copy.tables[table], reinterpret_cast<const char*>(data + 1), size - 1);
  zark::Catalogue catalogue;
  const bool accepted = zark::LoadCatalogue(copy.content, catalogue).empty();
  WriteAll(copy.tables[table], copy.shipped[table].data(), copy.shipped[table].size());
  if (accepted) {
    zark::PlayerData first = zark::CreateFirstRecord(catalogue);
    zark::ReconcileRecord(first, catalogue);
    if (!zark::GuardRecordIndexes(first, catalogue).empty()) std::abort();
  }
  return 0;
}
