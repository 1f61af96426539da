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

// Each case of the corpus in its own data folder, started by the zarkbox
// binary of this build (under the sanitizers in the asan preset), a few at a
// time. The figures line is what scripts/hostile-saves prints.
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

TEST(HostileSaves, EveryHostileDataFolderStartsSoundly) {
  const Catalogue catalogue = LoadTestCatalogue();
  const HostileBase base = MakeHostileBase(catalogue);
  const std::vector<HostileCase> corpus = HostileSaveCorpus(catalogue);
  // The corpus as files, for a fuzzer's seeds or a look by hand: one data folder per case.
  if (const char* out = std::getenv("ZARKBOX_HOSTILE_OUT"); out && *out) {
    for (const auto& hostile : corpus) WriteHostileCase(hostile, std::string(out) + "/" + hostile.name + "/");
  }

  std::vector<HostileOutcome> outcomes(corpus.size());
  std::atomic<size_t> next = 0;
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w) {
    pool.emplace_back([&] {
      for (size_t i = next++; i < corpus.size(); i = next++) outcomes[i] = RunHostileCase(corpus[i], base, catalogue);
    });
  }
  for (auto& thread : pool) thread.join();

  int rejected = 0, repaired = 0, crashes = 0, failing = 0;
  for (size_t i = 0; i < corpus.size(); ++i) {
    const HostileCase& hostile = corpus[i];
    const HostileOutcome& outcome = outcomes[i];
    rejected += !outcome.used;
    repaired += outcome.repaired;
    crashes += outcome.crashed;
    failing += !outcome.failures.empty();
    const bool known = kHostileSavesKnownFailures.count(hostile.name) != 0;
    // A shifted character list breaks a rule per record: the first few say enough.
    std::string failures;
    constexpr size_t kShown = 6;
    for (size_t f = 0; f < outcome.failures.size() && f < kShown; ++f) failures += "\n  " + Printable(outcome.failures[f]);
    if (outcome.failures.size() > kShown) failures += fmt::format("\n  ... and {} more", outcome.failures.size() - kShown);
    const char* crashed = outcome.crashed ? " crashed" : "";
    if (!outcome.failures.empty() && !known) {
      ADD_FAILURE() << hostile.name << crashed << ":" << failures;
    } else if (outcome.failures.empty() && known) {
      ADD_FAILURE() << hostile.name << " now passes: take it off kHostileSavesKnownFailures";
    } else if (known) {
      std::cout << "known failure " << hostile.name << crashed << ":" << failures << "\n";
    }
  }
  std::cout << fmt::format("hostile saves: files {}, rejected {}, repaired {}, crashes {}, failing {}\n",
                           corpus.size(), rejected, repaired, crashes, failing);
}

}  // namespace
}  // namespace zark
