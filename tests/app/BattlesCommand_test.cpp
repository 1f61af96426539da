/*
 * Runs the program's battles command in a fresh data folder and checks its printed report and exit
 * status. One group plays 300 battles of three types and looks for sentences that must appear in
 * the report, another compares whole reports between seeds, and the last feeds it arguments it
 * must refuse. Command lines go through one helper, so each run names its own temporary folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark {
namespace {

using testing::RunZarkbox;
using testing::TempDir;

std::string Battles(const TempDir& data, const std::string& arguments) {
  return "battles --data-dir '" + data.path() + "' " + arguments;
}

struct BattlesCase {
  const char* name;
  const char* type;
  // The text is searched for anywhere in the output, so it must not depend on how the battles of
  // this seed turn out.
  const char* mustSay;  // a line of the report that holds whatever the seed
};

class BattlesCommand : public ::testing::TestWithParam<BattlesCase> {};

TEST_P(BattlesCommand, PlaysThroughTheScreensAndFindsTheRulesKept) {
  TempDir data;
  auto run = RunZarkbox(Battles(data, std::string("--type ") + GetParam().type + " --count 300 --seed 4"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("300 battles of type " + std::string(GetParam().type)), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(GetParam().mustSay), std::string::npos) << run.out;
  // The newline is part of the match, so the count must be exactly 0 with nothing after it.
  EXPECT_NE(run.out.find("boards whose change the record does not match: 0\n"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Types, BattlesCommand,
                         ::testing::Values(BattlesCase{"Team", "3", "victory, +8"},
                                           BattlesCase{"Solo", "8", "a defeat followed by a defeat: 0 times"},
                                           BattlesCase{"Duo", "9", "a defeat followed by a defeat: 0 times"}),
                         zark::testing::CaseName());

// The first two runs share seed 12 and must print identical text; the third changes nothing but
// the seed.
TEST(BattlesCommandSeed, TheSameSeedPlaysTheSameBattlesAndAnotherDoesNot) {
  TempDir data;
  auto first = RunZarkbox(Battles(data, "--type 9 --count 200 --seed 12"));
  auto again = RunZarkbox(Battles(data, "--type 9 --count 200 --seed 12"));
  auto other = RunZarkbox(Battles(data, "--type 9 --count 200 --seed 13"));
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, again.out);
  // Comparison starts at the first newline, so a difference confined to the opening line would not
  // pass; the battles reported below it must differ.
  EXPECT_NE(first.out.substr(first.out.find('\n')), other.out.substr(other.out.find('\n')));
}

struct BadArguments {
  const char* name;
  const char* arguments;
};

class BattlesCommandRefuses : public ::testing::TestWithParam<BadArguments> {};

// Refusal means status 2 with nothing on stdout; the error text is shown when the status differs
// but is not itself checked.
TEST_P(BattlesCommandRefuses, WithStatusTwoAndNoReport) {
  TempDir data;
  auto run = RunZarkbox(Battles(data, GetParam().arguments));
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
}

// The cases cover a type and a count out of range on either side, a word for a number, and "5x",
// which a parser that stops at the first non-digit would read as 5.
INSTANTIATE_TEST_SUITE_P(Arguments, BattlesCommandRefuses,
                         ::testing::Values(BadArguments{"TypeBeyondTheCatalogue", "--type 10 --count 5"},
                                           BadArguments{"TypeNotANumber", "--type duo --count 5"},
                                           BadArguments{"NoBattles", "--type 0 --count 0"},
                                           BadArguments{"TooManyBattles", "--type 0 --count 10000001"},
                                           BadArguments{"CountNotANumber", "--type 0 --count 5x"}),
                         zark::testing::CaseName());

}  // namespace
}  // namespace zark
