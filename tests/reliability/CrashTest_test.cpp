/*
 * Runs the crash loop, which starts and kills the game repeatedly, and turns the problems it
 * collected into test failures. The number of kills and the seed come from the environment, with
 * small defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include <fmt/format.h>

#include "support/CrashLoop.h"
#include "support/RecordInvariants.h"

namespace zark {
namespace {

int EnvironmentInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset and gives the fallback.
  return value && *value ? std::atoi(value) : fallback;
}

// A few dozen kills here; scripts/crash-test sets ZARKBOX_CRASH_KILLS for the full run.
TEST(CrashTest, KilledAtRandomMomentsTheGameKeepsAllButTheLastSecondAndItsLedgerAgrees) {
  const int kills = EnvironmentInt("ZARKBOX_CRASH_KILLS", 30);
  const int seed = EnvironmentInt("ZARKBOX_CRASH_SEED", 1);
  const Catalogue catalogue = testing::LoadTestCatalogue();
  const testing::CrashFigures figures = testing::RunCrashLoop(kills, static_cast<uint64_t>(seed), catalogue);
  // Printed before the checks, so the figures appear for passing runs too.
  std::cout << fmt::format(
      "crash test: kills {} ({} during a pause save), saves {}, changes acknowledged {}, corrupt {}, lost {}, "
      "ledger-save disagreements {}\n",
      figures.kills, figures.killsInSave, figures.saves, figures.acknowledged, figures.corrupt, figures.lost,
      figures.disagreements);
  for (const auto& problem : figures.problems) ADD_FAILURE() << problem;
  // Without any acknowledged change there is nothing to lose, and the loss check would pass
  // without testing anything.
  EXPECT_GT(figures.acknowledged, 0) << "no change was ever acknowledged: the loop never reached its actions";
}

}  // namespace
}  // namespace zark
