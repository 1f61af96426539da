/*
 * Checks the ledger as a SQLite file on disk: what is appended reads back, older forms are
 * upgraded, unusable files are set aside, and events filed after the last save follow whichever
 * save is loaded. Most tests share a fixture with a temporary folder, one ledger path and the
 * collected log lines. Helpers prepare or inspect the file through connections of their own, so a
 * test can build an old or damaged file before the ledger opens it. Open may change or replace
 * what it finds, while OpenToRead must leave a file it refuses byte for byte as it was and return
 * the reason.
 */
#include "game/ledger/Ledger.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/ledger/LedgerSchema.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace zark {
namespace {

using testing::ReadText;
using testing::TempDir;
using testing::WriteText;

std::string Pragma(const std::string& path, const std::string& pragma) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::string value;
  if (sqlite3_prepare_v2(db, ("PRAGMA " + pragma).c_str(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  // The statement has to go first: sqlite3_close refuses to close a connection that still has one.
  // Both calls accept null, so a failed prepare needs no branch.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// A failed ASSERT returns from this helper only; the calling test is marked as failed but runs on.
void Exec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  // The text is copied before SQLite's buffer is freed, and the check waits until the connection
  // is closed, because a failed ASSERT would return early and leave it open.
  const std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

// The time is fixed, so an entry read back can be compared whole with a newly made sample.
LedgerEntry SampleBox() {
  LedgerEntry entry;
  entry.kind = LedgerKind::Box;
  entry.time = "2026-03-01T10:00:00Z";
  entry.subject = "mega";
  entry.gems = -80;
  entry.items = {{"coins", 0, -1, 61}, {"character", 4, 2, 1}, {"power points", 1, 3, 17}};
  // Values no decimal text would give back exactly.
  entry.odds = {{"roll.character.4", 0.1 + 0.2}, {"box.expectedItems", 1.0 / 3.0}};
  return entry;
}

class LedgerFile : public ::testing::Test {
 protected:
  std::string Path() const { return dir_.File("PlayerLedger.db"); }
  bool Open() {
    return ledger_.Open(Path(), [this](const std::string& line) { log_.push_back(line); });
  }
  // Gives full paths, since callers read the files and look for the path in the log. The -wal file
  // SQLite may keep beside a database is not counted as a ledger set aside.
  std::vector<std::string> SetAside() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(dir_.path())) {
      const std::string name = file.path().filename().string();
      if (name.starts_with("PlayerLedger.db.damaged") && !name.ends_with("-wal")) names.push_back(file.path().string());
    }
    return names;
  }

  TempDir dir_;
  Ledger ledger_;
  std::vector<std::string> log_;
};

TEST_F(LedgerFile, ANewLedgerIsOfTheLatestFormInWalMode) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(Pragma(Path(), "user_version"), std::to_string(kLedgerSchemaVersion));
  EXPECT_EQ(Pragma(Path(), "journal_mode"), "wal");
  EXPECT_TRUE(log_.empty());
}

TEST_F(LedgerFile, EntriesReadBackExactlyAndInOrder) {
  ASSERT_TRUE(Open());
  LedgerEntry box = SampleBox();
  LedgerEntry battle{LedgerKind::Battle, "2026-03-02T09:00:00Z", "Duo", 0, 12, -3, {}, {}};
  ASSERT_TRUE(ledger_.Append(box));
  ASSERT_TRUE(ledger_.Append(battle));
  ledger_.Close();
  Ledger again;
  // A returned value is the reason for refusal, so an empty one means the ledger opened. A second
  // Ledger reads here after the first is closed, so the entries must come from the file.
  ASSERT_FALSE(again.OpenToRead(Path()));
  EXPECT_EQ(again.Read(), (std::vector<LedgerEntry>{box, battle}));
}

TEST_F(LedgerFile, AnEntryWithoutTimeIsStampedByTheClock) {
  // The third argument replaces the clock, which makes the stamped time predictable.
  ASSERT_TRUE(ledger_.Open(Path(), nullptr, [] { return std::string("2030-01-02T03:04:05Z"); }));
  LedgerEntry entry = SampleBox();
  entry.time.clear();
  ASSERT_TRUE(ledger_.Append(entry));
  EXPECT_EQ(ledger_.Read().at(0).time, "2030-01-02T03:04:05Z");
}

struct FilterCase {
  std::string name;
  LedgerFilter filter;
  // Subjects differ between the entries filed, so they are enough to tell which were read and in
  // what order.
  std::vector<std::string> subjects;
};

// The base already derives from the test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class LedgerFilters : public LedgerFile, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(LedgerFilters, ReadsOnlyTheEntriesAsked) {
  ASSERT_TRUE(Open());
  // The first two entries lie one second apart across the start of February, so a bound that is
  // off by one shows up.
  const LedgerEntry entries[] = {
      {LedgerKind::Box, "2026-01-31T23:59:59Z", "small", 0, 0, 0, {}, {}},
      {LedgerKind::Exchange, "2026-02-01T00:00:00Z", "gems for coins", -20, 150, 0, {}, {}},
      {LedgerKind::Box, "2026-02-03T08:00:00Z", "big", -30, 0, 0, {}, {}},
  };
  for (const auto& entry : entries) ASSERT_TRUE(ledger_.Append(entry));
  std::vector<std::string> subjects;
  for (const auto& entry : ledger_.Read(GetParam().filter)) subjects.push_back(entry.subject);
  EXPECT_EQ(subjects, GetParam().subjects);
}

INSTANTIATE_TEST_SUITE_P(
    Ledger, LedgerFilters,
    ::testing::Values(
        FilterCase{"everything", {}, {"small", "gems for coins", "big"}},
        FilterCase{"one kind", {LedgerKind::Box, ""}, {"small", "big"}},
        FilterCase{"from a date on, the day itself included", {std::nullopt, "2026-02-01"}, {"gems for coins", "big"}},
        FilterCase{"a kind from a time on", {LedgerKind::Box, "2026-02-01T00:00:00Z"}, {"big"}},
        FilterCase{"a kind never filed", {LedgerKind::Purchase, ""}, {}}),
    testing::CaseName());

struct OlderForm {
  std::string name;
  int version;
};

class OlderLedger : public LedgerFile, public ::testing::WithParamInterface<OlderForm> {};

TEST_P(OlderLedger, IsBroughtUpToDateKeepingItsEntries) {
  // A ledger of an older form, with one box filed in it.
  const int version = GetParam().version;
  // The old file is built from the same migration steps the game uses, stopped at the older
  // version. The inserts give values by position and so must match the columns of that form, and
  // user_version has to be set by hand because this SQL is run outside the ledger.
  Exec(Path(), LedgerMigrationSql(0, version) +
                   "INSERT INTO events VALUES(1, 'box', '2025-12-01T12:00:00Z', 'small', 0, 0, 0);"
                   "INSERT INTO items VALUES(1, 0, 'coins', 0, -1, 33);"
                   "PRAGMA user_version=" +
                   std::to_string(version) + ";");
  // Reading it first says what playing will do, and changes nothing.
  const std::string before = ReadText(Path());
  const auto refused = Ledger().OpenToRead(Path());
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("is of version " + std::to_string(version) + ", older than this game's"), std::string::npos)
      << *refused;
  EXPECT_NE(refused->find("playing once brings it up to date"), std::string::npos) << *refused;
  // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
  EXPECT_TRUE(ReadText(Path()) == before);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(Pragma(Path(), "user_version"), std::to_string(kLedgerSchemaVersion));
  ASSERT_TRUE(ledger_.Append(SampleBox()));
  const auto entries = ledger_.Read();
  ASSERT_EQ(entries.size(), 2u);
  // The old box comes back with empty odds, as its form had nowhere to keep them.
  EXPECT_EQ(entries[0],
            (LedgerEntry{LedgerKind::Box, "2025-12-01T12:00:00Z", "small", 0, 0, 0, {{"coins", 0, -1, 33}}, {}}));
  EXPECT_EQ(entries[1], SampleBox());
  // Counts one box from before the upgrade and one from after it, so the totals cover both.
  EXPECT_EQ(ledger_.Totals().boxesByKind, (std::map<std::string, int64_t>{{"mega", 1}, {"small", 1}}));
}

// Every form a ledger was written in before the latest.
INSTANTIATE_TEST_SUITE_P(Ledger, OlderLedger, ::testing::Values(OlderForm{"before boxes kept their odds", 1}),
                         testing::CaseName());

struct DamageCase {
  std::string name;
  // Runs on the path before the ledger opens it, and has to create the file itself.
  void (*damage)(const std::string& path);
  std::string why;  // part of the log line
};

// Bytes without SQLite's header, so the file is not recognised as a database at all.
void Garbage(const std::string& path) { WriteText(path, std::string(5000, 'z')); }
void Truncated(const std::string& path) {
  // A real ledger cut short: the header promises pages that are gone.
  Exec(path, LedgerMigrationSql(0, kLedgerSchemaVersion) +
                 "PRAGMA user_version=" + std::to_string(kLedgerSchemaVersion) + ";");
  // 3000 rows of 200 random bytes make about 600 kB, so cutting the file in half is sure to lose
  // whole pages.
  Exec(path,
       "CREATE TABLE filler(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
       " INSERT INTO filler SELECT randomblob(200) FROM n;");
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}
// SQLite's header is the first 100 bytes and holds user_version. Keeping it leaves a file that
// still claims the latest form, so the damage shows only once the pages behind it are read.
void Overwritten(const std::string& path) {
  Exec(path, LedgerMigrationSql(0, kLedgerSchemaVersion) +
                 "PRAGMA user_version=" + std::to_string(kLedgerSchemaVersion) + ";");
  std::string bytes = ReadText(path);
  // Past the header: the pages of the tables themselves.
  for (size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
  WriteText(path, bytes);
}
// Version 99 lies above the game's own, so the file is turned away for its number.
void Newer(const std::string& path) { Exec(path, "CREATE TABLE events(id); PRAGMA user_version=99;"); }
// Claims version 1 but has no tables, so the upgrade itself fails. The test then also requires
// that the failed attempt left no trace in the file set aside.
void Empty(const std::string& path) { Exec(path, "PRAGMA user_version=1;"); }

class DamagedLedger : public LedgerFile, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedLedger, IsSetAsideUntouchedAndAFreshOneBegun) {
  GetParam().damage(Path());
  // Taken before Open, since afterwards this path holds the fresh ledger.
  const std::string before = ReadText(Path());
  ASSERT_TRUE(Open());
  const auto aside = SetAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(ReadText(aside[0]) == before) << "the ledger set aside is not the one found";
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("set aside as " + aside[0]), std::string::npos) << log_[0];
  EXPECT_NE(log_[0].find(GetParam().why), std::string::npos) << log_[0];
  ASSERT_TRUE(ledger_.Append(SampleBox()));
  // Only the new entry is there: nothing is carried over from the file set aside.
  EXPECT_EQ(ledger_.Read(), std::vector<LedgerEntry>{SampleBox()});
}

// Reading a ledger the game would set aside says so, for the reason the
// game gives, and leaves it as it is.
TEST_P(DamagedLedger, ReadingItSaysPlayingSetsItAside) {
  GetParam().damage(Path());
  const std::string before = ReadText(Path());
  const auto refused = Ledger().OpenToRead(Path());
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find(Path() + " cannot be read: "), std::string::npos) << *refused;
  EXPECT_NE(refused->find(GetParam().why), std::string::npos) << *refused;
  EXPECT_NE(refused->find("playing sets it aside as " + Path() + ".damaged-"), std::string::npos) << *refused;
  // That phrase belongs to the message for an older ledger, which playing upgrades; here it would
  // promise the wrong outcome.
  EXPECT_EQ(refused->find("up to date"), std::string::npos) << *refused;
  EXPECT_TRUE(ReadText(Path()) == before);
  EXPECT_TRUE(SetAside().empty());
}

INSTANTIATE_TEST_SUITE_P(Ledger, DamagedLedger,
                         ::testing::Values(DamageCase{"not a database", Garbage, "no database"},
                                           DamageCase{"cut short", Truncated, "damaged"},
                                           DamageCase{"pages overwritten", Overwritten, "damaged"},
                                           DamageCase{"of a later form", Newer, "newer than this game"},
                                           DamageCase{"a version without its tables", Empty,
                                                      "could not be brought from version 1"}),
                         testing::CaseName());

TEST_F(LedgerFile, AFolderThatCannotHoldALedgerLeavesTheGameWithoutOne) {
  WriteText(dir_.File("data"), "a file where the folder should be");
  // The parent of this path is a plain file, so no database can be created there. Open reports it
  // by returning false, and a later Append fails quietly instead of stopping the game.
  EXPECT_FALSE(
      ledger_.Open(dir_.File("data/PlayerLedger.db"), [this](const std::string& line) { log_.push_back(line); }));
  EXPECT_FALSE(ledger_.IsOpen());
  EXPECT_FALSE(ledger_.Append(SampleBox()));
  ASSERT_FALSE(log_.empty());
  EXPECT_NE(log_.back().find("No ledger is kept"), std::string::npos) << log_.back();
}

// Where a stop came in the save of two pending boxes, and what the next start keeps.
struct SettleCase {
  const char* name;
  bool intended;     // the ledger noted the save about to be written
  bool landed;       // that save reached the disk and is the one loaded
  bool confirmed;    // the ledger confirmed it before the stop
  // Either 1, when the pending two are dropped, or 3, when they are kept.
  size_t boxesKept;  // of one box saved long ago and the two pending
};

class LedgerSettle : public LedgerFile, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(LedgerSettle, ThePendingEventsFollowTheSaveLoaded) {
  const SettleCase& c = GetParam();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ledger_.Append(SampleBox()));
  // The order matters: the digest is noted before the save is written and confirmed after it. This
  // first round leaves one box that is no longer pending, so no later settling may remove it.
  ledger_.SaveIntended("digest-1");
  ledger_.SaveLanded();
  EXPECT_FALSE(ledger_.HasPending());
  ASSERT_TRUE(ledger_.Append(SampleBox()));
  ASSERT_TRUE(ledger_.Append(SampleBox()));
  EXPECT_TRUE(ledger_.HasPending());
  // Skipping this call leaves the ledger without any note of digest-2, as if the stop came before
  // it.
  if (c.intended) ledger_.SaveIntended("digest-2");
  if (c.confirmed) ledger_.SaveLanded();
  ledger_.Close();  // the stop

  ASSERT_TRUE(Open());
  // The digest names the save actually loaded. If it is the noted digest-2, the two pending boxes
  // belong to that save and stay; with digest-1 they happened after it and are dropped.
  ledger_.Settle(c.landed ? "digest-2" : "digest-1");
  EXPECT_EQ(ledger_.Read().size(), c.boxesKept);
  // Settled once: a second start changes nothing.
  ledger_.Close();
  ASSERT_TRUE(Open());
  ledger_.Settle(c.landed ? "digest-2" : "digest-1");
  EXPECT_EQ(ledger_.Read().size(), c.boxesKept);
  // The log gathers lines from both starts, so this asks whether either of them settled anything.
  // A confirmed save leaves nothing pending and so writes no such line.
  const bool settled = std::any_of(log_.begin(), log_.end(), [](const std::string& line) {
    return line.find("after the last save were settled") != std::string::npos;
  });
  EXPECT_EQ(settled, !c.confirmed);
}

INSTANTIATE_TEST_SUITE_P(Stops, LedgerSettle,
                         ::testing::Values(SettleCase{"BeforeTheSaveWasNoted", false, false, false, 1},
                                           SettleCase{"BeforeTheSaveLanded", true, false, false, 1},
                                           SettleCase{"AfterTheSaveLandedBeforeItWasConfirmed", true, true, false, 3},
                                           SettleCase{"AfterItWasConfirmed", true, true, true, 3}),
                         testing::CaseName());

// A ledger of the form before saves were noted: what it holds is taken as saved.
TEST_F(LedgerFile, AnOlderLedgerKeepsAllItsEventsWhenBroughtUpToDate) {
  // Built at version 2 and upgraded by Open, which must not mark the old event as pending, or
  // settling could drop it.
  Exec(Path(), LedgerMigrationSql(0, 2) + "PRAGMA user_version=2;");
  Exec(Path(), "INSERT INTO events(kind, time, subject, gems, coins, trophies) VALUES('box', 't', 'small', 0, 0, 0);");
  ASSERT_TRUE(Open());
  ledger_.Settle("");
  EXPECT_EQ(ledger_.Read().size(), 1u);
  EXPECT_FALSE(ledger_.HasPending());
}

}  // namespace
}  // namespace zark
