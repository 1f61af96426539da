// Start-up of the game, headless, on a first start (an empty data folder),
// to the end of its start-up sequence; beside it, the floor it cannot go
// below: reading and parsing the same content with the JSON library alone.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Session.h"

namespace {

using namespace zark;
namespace fs = std::filesystem;

const fs::path kContent = ZARKBOX_BENCH_CONTENT_DIR;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  return files;
}

// An empty data folder for each start, removed outside the timing.
class FirstStartFolder {
 public:
  FirstStartFolder() : dir_(fs::temp_directory_path() / ("zarkbox-startup-bench-" + std::to_string(::getpid()))) {
    Renew();
  }
  ~FirstStartFolder() { Remove(); }
  void Renew() {
    Remove();
    fs::create_directories(dir_);
  }
  std::string path() const { return dir_.string(); }

 private:
  void Remove() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  fs::path dir_;
};

void BM_FirstStart(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  FirstStartFolder folder;
  for (auto _ : state) {
    auto session = app::Session::Open({folder.path(), kContent.string(), 1, std::nullopt});
    if (!session) return state.SkipWithError("the game could not be opened");
    session->engine().log.SetEchoToStderr(false);
    session->platform().systemLanguage = [] { return std::string("English"); };
    session->Start();
    benchmark::DoNotOptimize(&session->game().record());
    state.PauseTiming();
    session.reset();
    folder.Renew();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

// The floor: every catalogue and scene file read and parsed into JSON
// values, and the English language file read and split into a table.
void BM_ReadAndParseContent(benchmark::State& state) {
  std::vector<fs::path> files = JsonFilesIn(kContent / "catalogue");
  for (const auto& scene : JsonFilesIn(kContent / "scene")) files.push_back(scene);
  const fs::path language = kContent / "Languages" / "en.txt";
  for (auto _ : state) {
    for (const auto& file : files) benchmark::DoNotOptimize(nlohmann::json::parse(ReadWhole(file)));
    const std::string text = ReadWhole(language);
    std::unordered_map<std::string, std::string> table;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const size_t equals = line.find('=');
      if (equals != std::string::npos) table.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    benchmark::DoNotOptimize(table);
  }
  state.counters["files"] = static_cast<double>(files.size() + 1);
}
BENCHMARK(BM_ReadAndParseContent)->Unit(benchmark::kMillisecond);

}  // namespace
