#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "reliability/HostileSavesKnownFailures.h"
#include "support/HostileCaseCheck.h"
#include "support/HostileSaves.h"
#include "support/RecordInvariants.h"

namespace zark {
namespace {

using namespace testing;

// A failure line as plain printable text of a sensible length: the values it
// quotes may be a megabyte long or not text at all.
std::string Printable(const std::string& line) {
  constexpr size_t kMaxLength = 200;
  std::string out;
  for (char ch : line.substr(0, kMaxLength)) {
    const auto byte = static_cast<unsigned char>(ch);
    out += byte < 0x20 || byte >= 0x7f ? fmt::format("\\x{:02x}", byte) : std::string(1, ch);
  }
  return line.size() > kMaxLength ? out + "..." : out;
}

// The corpus in chunks, each its own test, so that ctest spreads them over
// the cores; a case belongs to the chunk of its index modulo the count, which
// mixes the slow kinds of damage among the chunks.
constexpr int kChunks = 8;

// The figures of the chunks run in this program, summed.
struct HostileFigures {
  size_t files = 0;
  int rejected = 0, repaired = 0, crashes = 0, failing = 0;
};

class HostileSaves : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    catalogue_ = new Catalogue(LoadTestCatalogue());
    base_ = new HostileBase(MakeHostileBase(*catalogue_));
  }
  static void TearDownTestSuite() {
    std::cout << fmt::format("hostile saves: files {}, rejected {}, repaired {}, crashes {}, failing {}\n",
                             figures_.files, figures_.rejected, figures_.repaired, figures_.crashes, figures_.failing);
    delete base_;
    delete catalogue_;
  }

  static const Catalogue* catalogue_;
  static const HostileBase* base_;
  static HostileFigures figures_;
};

const Catalogue* HostileSaves::catalogue_ = nullptr;
const HostileBase* HostileSaves::base_ = nullptr;
HostileFigures HostileSaves::figures_;

// Each case of its chunk in its own data folder, started by the zarkbox
// binary of this build (under the sanitizers in the asan preset), one at a
// time unless ZARKBOX_HOSTILE_WORKERS says more: scripts/hostile-saves runs
// every chunk in one program, its cases side by side, and prints the summed
// figures line.
TEST_P(HostileSaves, EveryHostileDataFolderStartsSoundly) {
  const auto place = static_cast<size_t>(GetParam());
  const std::vector<HostileCase> chunk =
      HostileSaveCorpus(*catalogue_, [place](size_t i) { return i % kChunks == place; });
  // The corpus as files, for a fuzzer's seeds or a look by hand: one data folder per case.
  if (const char* out = std::getenv("ZARKBOX_HOSTILE_OUT"); out && *out) {
    for (const auto& hostile : chunk) WriteHostileCase(hostile, std::string(out) + "/" + hostile.name + "/");
  }

  std::vector<HostileOutcome> outcomes(chunk.size());
  std::atomic<size_t> next = 0;
  const char* workersSetting = std::getenv("ZARKBOX_HOSTILE_WORKERS");
  const int workers = std::max(workersSetting && *workersSetting ? std::atoi(workersSetting) : 1, 1);
  std::vector<std::thread> pool;
  for (int w = 0; w < workers; ++w) {
    pool.emplace_back([&] {
      for (size_t i = next++; i < chunk.size(); i = next++) outcomes[i] = RunHostileCase(chunk[i], *base_, *catalogue_);
    });
  }
  for (auto& thread : pool) thread.join();

  for (size_t i = 0; i < chunk.size(); ++i) {
    const HostileCase& hostile = chunk[i];
    const HostileOutcome& outcome = outcomes[i];
    ++figures_.files;
    figures_.rejected += !outcome.used;
    figures_.repaired += outcome.repaired;
    figures_.crashes += outcome.crashed;
    figures_.failing += !outcome.failures.empty();
    const bool known = kHostileSavesKnownFailures.count(hostile.name) != 0;
    // A shifted character list breaks a rule per record: the first few say enough.
    std::string failures;
    constexpr size_t kShown = 6;
    for (size_t f = 0; f < outcome.failures.size() && f < kShown; ++f)
      failures += "\n  " + Printable(outcome.failures[f]);
    if (outcome.failures.size() > kShown)
      failures += fmt::format("\n  ... and {} more", outcome.failures.size() - kShown);
    const char* crashed = outcome.crashed ? " crashed" : "";
    if (!outcome.failures.empty() && !known) {
      ADD_FAILURE() << hostile.name << crashed << ":" << failures;
    } else if (outcome.failures.empty() && known) {
      ADD_FAILURE() << hostile.name << " now passes: take it off kHostileSavesKnownFailures";
    } else if (known) {
      std::cout << "known failure " << hostile.name << crashed << ":" << failures << "\n";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, HostileSaves, ::testing::Range(0, kChunks));

}  // namespace
}  // namespace zark
