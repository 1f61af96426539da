/*
 * Plays short scripted sessions into temporary data folders, then runs `history` and `stats` on
 * them and checks what they print. One session, made once per suite, is shared by the fixture's
 * tests. They read it back through Json() and reduce it to short strings with Kinds(), or work out
 * sums from the JSON and look for them in the text output. The parameterised suites derived from
 * the fixture cover the filters and the refusals. Since the session is shared, tests may read its
 * folder but must not change it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Files.h"
#include "game/localisation/LanguageFile.h"
#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark {
namespace {

using testing::RunZarkbox;
using testing::TempDir;

// A data folder where a short session bought two boxes and the pass.
class History : public ::testing::Test {
 protected:
  // Derived suites inherit this, so History, HistoryFilters and HistoryRefusals each play the
  // session once into a folder of their own. The fixed seed keeps the boxes' contents the same
  // from run to run.
  static void SetUpTestSuite() {
    folder_ = new TempDir;
    const auto run = RunZarkbox("script --seed 7 --data-dir " + folder_->path(),
                                "set gems 5000\n"
                                "call CaseDropManager.MegaCaseDrop\n"
                                "call ConfirmationDialog.Confirm\n"
                                "call Controller.ZarkPassBuy ZarkPassAdvanced\n"
                                "call ConfirmationDialog.Confirm\n"
                                "call CaseDropManager.BigCaseDrop\n");
    // When this fails the tests still run, so the program's error text is the first thing to look
    // at.
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  static void TearDownTestSuite() { delete folder_; }

  // Runs `history --json` with the extra options at the end. EXPECT is used because ASSERT needs a
  // function that returns void. After a failed run the parse still happens and throws if the
  // output is no JSON, which also fails the test.
  static nlohmann::json Json(const std::string& options) {
    const auto run = RunZarkbox("history --json --data-dir " + folder_->path() + " " + options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
  }
  // Joins kind and subject with a space, so "box" and "mega" become "box mega", and keeps the
  // order of the entries. `at` throws on a missing key, so an entry without either one fails the
  // test.
  static std::vector<std::string> Kinds(const nlohmann::json& entries) {
    std::vector<std::string> kinds;
    for (const auto& entry : entries)
      kinds.push_back(entry.at("kind").get<std::string>() + " " + entry.at("subject").get<std::string>());
    return kinds;
  }

  // Static because the set-up and tear-down of a suite run without a fixture object. It is valid
  // only between the two.
  static TempDir* folder_;
};
TempDir* History::folder_ = nullptr;

TEST_F(History, JsonReadsBackAsTheEventsInTheOrderTheyHappened) {
  const auto entries = Json("");
  EXPECT_EQ(Kinds(entries), (std::vector<std::string>{"box mega", "purchase pass with levels", "box big"}));
  // Gems are signed, and spending is negative: the mega box took 80 and the big box 30. Entry 1,
  // between them, is the pass.
  EXPECT_EQ(entries[0].at("gems"), -80);
  EXPECT_EQ(entries[2].at("gems"), -30);
}

// A battle reads in the player's language now, whichever it was played in.
TEST(HistoryNames, ABattleReadsInThePlayersLanguage) {
  TempDir folder;
  // The language has to be in place before the session starts, so that the battle is played in
  // Russian.
  testing::WriteText(folder.path() + "/preferences.json", R"({"FirstLoad": 1, "SelectedLanguage_": "ru"})");
  // The wait moves game time on by ten seconds within the session; the battle must be in the
  // ledger before the script ends.
  const auto played = RunZarkbox("script --seed 3 --data-dir " + folder.path(), "call BattleManager.Battle\nwait 10\n");
  ASSERT_EQ(played.exitCode, 0) << played.err;
  // Only the preferences change between the rounds. The ledger stays as the Russian session left
  // it, so a name stored at the time of play would match neither language file.
  for (const char* language : {"fr", "en"}) {
    testing::WriteText(folder.path() + "/preferences.json",
                       std::string(R"({"FirstLoad": 1, "SelectedLanguage_": ")") + language + "\"}");
    const auto run = RunZarkbox("history --json --kind battle --data-dir " + folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto entries = nlohmann::json::parse(run.out);
    ASSERT_EQ(entries.size(), 1u);
    const auto file =
        engine::ReadFile(std::string(ZARKBOX_TEST_CONTENT_DIR) + "/Languages/" + language + ".txt", 1u << 22);
    ASSERT_TRUE(file.bytes);
    const auto fields = ParseLanguageText(*file.bytes).fields;
    // An entry's subject is a key of the language file, and its name must be the text under that
    // key. The check for end() comes first because name->second is read below.
    const auto name = fields.find(entries[0].at("subject").get<std::string>());
    ASSERT_NE(name, fields.end()) << entries[0].at("subject");
    EXPECT_EQ(entries[0].at("name"), name->second) << language;
    // The plain listing has to show the same translated name as the JSON.
    const auto text = RunZarkbox("history --kind battle --data-dir " + folder.path());
    EXPECT_NE(text.out.find(name->second), std::string::npos) << text.out;
  }
}

// The odds filed with a box are a whole distribution: the outcomes of one
// roll cover every case exactly once.
TEST_F(History, EachBoxCarriesTheWholeDistributionOfItsRoll) {
  for (const auto& entry : Json("--kind box")) {
    const auto& odds = entry.at("odds");
    double total = 0;
    // Seven character outcomes, numbered 0 to 6, and the four below make eleven terms. A missing
    // key throws instead of counting as zero.
    for (int r = 0; r < 7; ++r) total += odds.at("roll.character." + std::to_string(r)).get<double>();
    for (const char* other : {"roll.starPower", "roll.gadget", "roll.powerPoints", "roll.nothing"}) {
      total += odds.at(other).get<double>();
    }
    // The tolerance allows for rounding when the eleven doubles are added.
    EXPECT_NEAR(total, 1.0, 1e-12) << entry.at("subject");
    EXPECT_FALSE(entry.at("items").empty());
  }
}

// The sums of `stats` are those of the entries `history` prints.
TEST_F(History, StatsAddUpTheHistory) {
  // The sums are built here from the JSON entries, so `stats` is checked against `history` and not
  // against fixed numbers.
  const auto entries = Json("");
  int64_t spent = 0;
  int64_t earned = 0;
  double expectedRare = 0;
  double expectedStarPowers = 0;
  int starPowers = 0;
  for (const auto& entry : entries) {
    // The sign picks the sum and is then dropped: -80 adds 80 to spent, while +20 would add 20 to
    // earned.
    const int64_t gems = entry.at("gems");
    (gems < 0 ? spent : earned) += gems < 0 ? -gems : gems;
    if (entry.at("kind") != "box") continue;
    // Gems found inside a box are items, apart from the entry's own gems, which are its price.
    // They count as earned, so a box can add to both sums.
    for (const auto& item : entry.at("items"))
      earned += item.at("type") == "gems" ? item.at("amount").get<int64_t>() : 0;
    // Expected counts of separate boxes simply add up, so the total for two boxes is the sum of
    // the two figures filed with them.
    expectedRare += entry.at("odds").at("box.expectedCharacters.1").get<double>();
    expectedStarPowers += entry.at("odds").at("box.expectedStarPowers").get<double>();
    for (const auto& item : entry.at("items")) starPowers += item.at("type") == "star power" ? 1 : 0;
  }
  const auto run = RunZarkbox("stats --data-dir " + folder_->path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The session bought one mega and one big box and no small one. Both must be counted as having
  // odds, or the expected figures below would cover fewer boxes than the counts.
  EXPECT_NE(run.out.find("small 0  big 1  mega 1  (2 in all, 2 with their odds)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(fmt::format("Gems: spent {}, earned {}", spent, earned)), std::string::npos) << run.out;
  // The sum is rounded to four decimals only here, and padded on the left to twelve columns: 0.5
  // becomes six spaces and "0.5000". Changing the column widths of `stats` means changing these
  // formats too.
  EXPECT_NE(run.out.find(fmt::format("expected {:>12.4f}", expectedRare)), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(fmt::format("star powers{:>25}  expected {:>12.4f}", starPowers, expectedStarPowers)),
            std::string::npos)
      << run.out;
}

// A box row says what the box cost and what it gave (the coins are among
// its items), and the odds it was bought at in a few words.
TEST_F(History, BoxRowsSayWhatTheBoxCostGaveAndWhatItsOddsWere) {
  const auto run = RunZarkbox("history --kind box --data-dir " + folder_->path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto entries = Json("--kind box");
  // Stops here when the count is wrong, since with no entries the loop would check nothing.
  ASSERT_EQ(entries.size(), 2u);
  for (const auto& entry : entries) {
    // Adds up each coins item of the box, so the row must show the total and not just the first
    // amount.
    int64_t coins = 0;
    for (const auto& item : entry.at("items"))
      coins += item.at("type") == "coins" ? item.at("amount").get<int64_t>() : 0;
    EXPECT_GT(coins, 0);
    // The subject is padded to sixteen columns and the price turned positive: a mega box at -80
    // reads "cost 80 gems". The newline in the searched text means that nothing may follow the
    // coins on that row.
    EXPECT_NE(run.out.find(fmt::format("{:<16}  cost {} gems, gave {} coins\n", entry.at("subject").get<std::string>(),
                                       -entry.at("gems").get<int64_t>(), coins)),
              std::string::npos)
        << run.out;
    // Stored as a fraction and printed as a percentage with two decimals, so 0.25 would read
    // "25.00%".
    const double any = entry.at("odds").at("box.atLeastOneCharacter");
    EXPECT_NE(run.out.find(fmt::format("odds of a new character: {:.2f}% in all: ", 100 * any)), std::string::npos)
        << run.out;
  }
  // What a box gave in coins is told by its items, so the row must not also report a coin change
  // of zero.
  EXPECT_EQ(run.out.find("coins +0"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("recorded odds"), std::string::npos) << run.out;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Files(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Folders are listed too, under a fixed marker in place of bytes, so even a new empty folder
    // makes the maps differ. The map sorts by path, so the order in which the iterator visits does
    // not matter.
    files[entry.path().string()] = entry.is_regular_file() ? testing::ReadText(entry.path().string()) : "(folder)";
  }
  return files;
}

// Reading the ledger, or finding there is none, writes nothing at all
// into the data folder, not even a log.
TEST_F(History, ReadingCommandsLeaveTheFolderAsItWas) {
  TempDir empty;
  for (const std::string& folder : {empty.path(), folder_->path()}) {
    // Taken once per folder, before the first command, so a change made by one command also shows
    // up after the later ones.
    const auto before = Files(folder);
    for (const char* command : {"history --data-dir ", "stats --data-dir ", "history --json --data-dir "}) {
      // The exit code is left unchecked because the empty folder has no ledger and the commands
      // are expected to fail there.
      RunZarkbox(command + folder);
      EXPECT_EQ(Files(folder), before) << command << folder;
    }
  }
}

// `options` goes at the end of the `history --json` command, and `kinds` is the full list
// expected, in order, in the form Kinds() gives.
struct FilterCase {
  std::string name;
  std::string options;
  std::vector<std::string> kinds;
};

// History already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class HistoryFilters : public History, public ::testing::WithParamInterface<FilterCase> {};

// Whole lists are compared, so an entry too many fails as well as one missing. Json() also asks
// for exit code 0, which makes a filter that matches nothing a success with an empty list.
TEST_P(HistoryFilters, PrintOnlyTheEntriesAsked) { EXPECT_EQ(Kinds(Json(GetParam().options)), GetParam().kinds); }

// The ledger entries carry the time of the test run, so the two dates lie far in the past and far
// in the future to hold whenever the tests run.
INSTANTIATE_TEST_SUITE_P(History, HistoryFilters,
                         ::testing::Values(FilterCase{"boxes", "--kind box", {"box mega", "box big"}},
                                           FilterCase{"purchases", "--kind purchase", {"purchase pass with levels"}},
                                           FilterCase{"a kind not seen", "--kind battle", {}},
                                           FilterCase{"since long ago",
                                                      "--since 2000-01-01",
                                                      {"box mega", "purchase pass with levels", "box big"}},
                                           FilterCase{"since a day to come", "--since 2999-01-01", {}}),
                         testing::CaseName());

// EMPTY and FOLDER in the texts stand for folders whose paths are not known when the cases are
// built; the test puts the paths in. `message` need only be a part of the error output.
struct RefusalCase {
  std::string name;
  std::string options;
  int exitCode;
  std::string message;
  std::string ledger = "";  // written as the ledger of EMPTY when set
};

class HistoryRefusals : public History, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HistoryRefusals, SayWhatIsWrong) {
  TempDir empty;
  if (!GetParam().ledger.empty()) testing::WriteText(empty.File("PlayerLedger.db"), GetParam().ledger);
  std::string options = GetParam().options;
  // The counts 5 and 6 are the lengths of the two words, and only the first occurrence of each is
  // replaced. "EMPTY/never" becomes a path inside the empty folder that does not exist.
  if (const auto at = options.find("EMPTY"); at != std::string::npos) options.replace(at, 5, empty.path());
  if (const auto at = options.find("FOLDER"); at != std::string::npos) options.replace(at, 6, folder_->path());
  std::string message = GetParam().message;  // the folder named is the player's, not a copy
  // The expected text runs straight from EMPTY into PlayerLedger.db, so a match needs path() to
  // end in a separator.
  if (const auto at = message.find("EMPTY"); at != std::string::npos) message.replace(at, 5, empty.path());
  for (const char* command : {"history ", "stats "}) {
    // Cases with exit code 2 are about --kind and --since. Those with exit code 1 concern the
    // folder or its ledger, and both commands must refuse them alike.
    if (std::string(command) == "stats " && GetParam().exitCode == 2) continue;  // its options are history's own
    const auto run = RunZarkbox(command + options);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << command;
    EXPECT_NE(run.err.find(message), std::string::npos) << command << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(empty.path() + "/never")) << "a reading command made the folder";
}

// Exit code 2 goes with an option that cannot be understood, 1 with a folder or ledger that cannot
// be read. The last case fills the ledger file with 4096 letters x, so the file is there but is no
// database.
INSTANTIATE_TEST_SUITE_P(
    History, HistoryRefusals,
    ::testing::Values(
        RefusalCase{"an unknown kind", "--data-dir FOLDER --kind chest", 2, "--kind is box, reward"},
        RefusalCase{"a date of another form", "--data-dir FOLDER --since 31/01/2026", 2, "--since is a date"},
        RefusalCase{"a folder without a ledger", "--data-dir EMPTY", 1, "there is no ledger at"},
        RefusalCase{"a folder that is not there", "--data-dir EMPTY/never", 1, "there is no data folder at"},
        RefusalCase{"a ledger that is no database", "--data-dir EMPTY", 1,
                    "EMPTYPlayerLedger.db cannot be read: it is no database: file is not a database; playing "
                    "sets it aside as ",
                    std::string(4096, 'x')}),
    testing::CaseName());

}  // namespace
}  // namespace zark
