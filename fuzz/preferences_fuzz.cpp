// Any bytes as the preference file: loading must never crash.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RemovedAtExit.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made once per process. mkdtemp writes the chosen name over the X's, so it needs a writable
  // buffer.
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarkbox-fuzz-XXXXXX").string();
    return zark::fuzz::RemovedAtExit(std::string(mkdtemp(pattern.data())) + "/");
  }();
  const std::string path = folder + "preferences.json";
  // Each input starts from an empty folder, so nothing an earlier one left can affect it.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, before Load.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  zark::engine::Log log;
  log.SetEchoToStderr(false);
  zark::engine::Preferences prefs(path, log);
  prefs.Load();
  return 0;
}
