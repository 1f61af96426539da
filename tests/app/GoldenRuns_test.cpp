#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/http/LoopbackServer.h"
#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunZarkbox;
using testing::TempDir;

// Every tests/golden/NAME.script runs through the driver with a fresh data
// folder and a fixed seed; its output must equal NAME.out line for line. The
// connectivity probe asks a loopback server, which answers, or fails for a
// script whose name ends in "_offline". A NAME.env beside a script holds
// KEY=VALUE lines of deployment settings for its run ("{loopback}" in a value
// stands for the loopback server's address).
// ZARKBOX_UPDATE_GOLDEN=1 writes the outputs instead (then read the diff).
std::vector<fs::path> Scripts() {
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(ZARKBOX_TEST_GOLDEN_DIR)) {
    if (entry.path().extension() == ".script") scripts.push_back(entry.path());
  }
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

class GoldenRun : public ::testing::TestWithParam<fs::path> {};

TEST_P(GoldenRun, PrintsWhatItPrintedBefore) {
  const fs::path& script = GetParam();
  fs::path expected = fs::path(script).replace_extension(".out");
  TempDir data;
  // Deployment settings from the environment would change what the game does.
  ::unsetenv("ZARKBOX_SETTINGS");
  const bool offline = script.stem().string().ends_with("_offline");
  testing::LoopbackServer server(offline ? testing::LoopbackServer::Mode::ServerError
                                         : testing::LoopbackServer::Mode::Ok);
  ::setenv("ZARKBOX_PROBE_URL", server.Url().c_str(), 1);
  std::vector<std::string> settings;
  if (fs::path env = fs::path(script).replace_extension(".env"); fs::exists(env)) {
    std::istringstream lines(ReadText(env.string()));
    for (std::string line; std::getline(lines, line);) {
      const size_t equals = line.find('=');
      if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
      std::string value = line.substr(equals + 1);
      if (size_t at = value.find("{loopback}"); at != std::string::npos) value.replace(at, 10, server.Url(""));
      settings.push_back(line.substr(0, equals));
      ::setenv(settings.back().c_str(), value.c_str(), 1);
    }
  }
  auto run = RunZarkbox("script --data-dir '" + data.path() + "' --seed 7 '" + script.string() + "'");
  ::unsetenv("ZARKBOX_PROBE_URL");
  for (const auto& key : settings) ::unsetenv(key.c_str());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  if (const char* update = std::getenv("ZARKBOX_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    testing::WriteText(expected.string(), run.out);
    GTEST_SKIP() << "wrote " << expected;
  }
  ASSERT_TRUE(fs::exists(expected)) << expected << " is missing (run with ZARKBOX_UPDATE_GOLDEN=1)";
  EXPECT_EQ(run.out, ReadText(expected.string())) << script;
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenRun, ::testing::ValuesIn(Scripts()),
                         [](const auto& tested) { return zark::testing::TestName(tested.param.stem().string()); });

}  // namespace
}  // namespace zark
