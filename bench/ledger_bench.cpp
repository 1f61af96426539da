/*
 * Times the ledger's own calls and, for several of them, the same work done by bare SQLite, so the
 * difference shows the cost of the layer on top. The appending benchmarks each write to a
 * temporary folder of their own. The reading ones share a single ledger of 100,000 boxes, which
 * the first of them to run builds before its timed loop starts, and they open it for reading.
 * Setup stays outside the loops throughout, so a query or an append is timed without opening,
 * filling or preparing.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/Random.h"
#include "game/boxes/BoxLedger.h"
#include "game/boxes/DropRoller.h"
#include "game/catalogue/CatalogueLoader.h"
#include "game/ledger/Ledger.h"
#include "game/ledger/LedgerSchema.h"
#include "game/startup/RecordSetup.h"

namespace zark {
namespace {

namespace fs = std::filesystem;

// A mega box as the game files it: ten items and the odds it was bought at.
LedgerEntry MegaBox() {
  BoxOdds odds;
  odds.roll.character = {0, 0.015, 0.0018, 0.0016, 0.0015, 0.0012, 0.0016};
  odds.roll.powerPoints = 0.977;
  odds.expectedItems = 10.07;
  // Index 0 is skipped and keeps its default. The chances of no, one and two characters add up to
  // 1, and the expectation is their mean. For r = 1, one is 3 * 0.015 = 0.045, so the chances are
  // 0.952975, 0.045 and 0.002025, and the expectation is 0.045 + 2 * 0.002025 = 0.04905.
  for (size_t r = 1; r < 7; ++r) {
    const double one = 3 * odds.roll.character[r];
    odds.charactersOfRarity[r] = {1 - one - one * one, one, one * one, 0};
    odds.expectedCharacters[r] = one + 2 * one * one;
  }
  LedgerEntry entry;
  entry.kind = LedgerKind::Box;
  entry.time = "2026-06-01T12:00:00Z";
  entry.subject = "mega";
  entry.gems = -80;
  entry.items.push_back({"coins", 0, -1, 240});
  // Nine entries after the coins make the ten. k % 7 runs from 0 to 6 and then wraps to 0 and 1,
  // and the amounts run from 11 to 19.
  for (int k = 0; k < 9; ++k) entry.items.push_back({"power points", k % 7, k, 11 + k});
  entry.odds = LedgerOddsOf(odds);
  return entry;
}

// A fresh folder for one run, removed after it.
struct Folder {
  // Counts the folders of this process. A benchmark function can be called several times while its
  // iteration count is being settled, and each call needs an empty folder; the process id keeps
  // parallel processes apart.
  static inline int made = 0;
  fs::path path =
      fs::temp_directory_path() / ("zarkbox-ledger-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  Folder() {
    // A killed process leaves its folder behind, and a later one may get the same process id.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  std::string Ledger() const { return (path / "PlayerLedger.db").string(); }
};

// The folder is declared before the ledger, so it is destroyed after it and the files go only once
// the ledger is gone. The entry is built once, outside the timing, and every iteration appends it
// to the same growing ledger.
void BM_LedgerAppend(benchmark::State& state) {
  Folder folder;
  Ledger ledger;
  ledger.Open(folder.Ledger(), nullptr);
  const LedgerEntry entry = MegaBox();
  for (auto _ : state) benchmark::DoNotOptimize(ledger.Append(entry));
}
BENCHMARK(BM_LedgerAppend);

// The same rows written straight through SQLite, in one transaction, with
// the same journal settings: what an append costs beyond its inserts.
void BM_BareSqliteInsert(benchmark::State& state) {
  Folder folder;
  sqlite3* db = nullptr;
  sqlite3_open(folder.Ledger().c_str(), &db);
  // Must run before the statements are prepared, since SQLite checks table names when it prepares.
  // In WAL mode, NORMAL leaves out the sync at each commit.
  const std::string schema =
      LedgerMigrationSql(0, kLedgerSchemaVersion) + "PRAGMA journal_mode=WAL;PRAGMA synchronous=NORMAL;";
  sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* event = nullptr;
  sqlite3_stmt* item = nullptr;
  sqlite3_stmt* odds = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO events(kind, time, subject, gems, coins, trophies) VALUES('box', ?, ?, ?, 0, 0)",
                     -1, &event, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO items VALUES(?, ?, ?, ?, ?, ?)", -1, &item, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO odds VALUES(?, ?, ?)", -1, &odds, nullptr);
  const LedgerEntry entry = MegaBox();
  for (auto _ : state) {
    // Takes the write lock at once. The event, its ten items and its odds then share one commit
    // instead of paying for one each.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so the entry has to
    // stay alive and unchanged while the statements use it.
    sqlite3_bind_text(event, 1, entry.time.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(event, 2, entry.subject.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int64(event, 3, entry.gems);
    sqlite3_step(event);
    // A stepped statement must be reset before it can be bound again; bindings survive the reset.
    sqlite3_reset(event);
    // Read before the item and odds inserts, which could replace the last row id. It ties those
    // rows to their event.
    const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
    for (size_t k = 0; k < entry.items.size(); ++k) {
      sqlite3_bind_int64(item, 1, id);
      sqlite3_bind_int64(item, 2, static_cast<sqlite3_int64>(k));
      sqlite3_bind_text(item, 3, entry.items[k].type.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int(item, 4, entry.items[k].rarity);
      sqlite3_bind_int(item, 5, entry.items[k].character);
      sqlite3_bind_int64(item, 6, entry.items[k].amount);
      sqlite3_step(item);
      sqlite3_reset(item);
    }
    for (const auto& row : entry.odds) {
      sqlite3_bind_int64(odds, 1, id);
      sqlite3_bind_text(odds, 2, row.outcome.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_double(odds, 3, row.chance);
      sqlite3_step(odds);
      sqlite3_reset(odds);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  // Statements are finalized first, because sqlite3_close refuses to close a connection that still
  // has some.
  for (sqlite3_stmt* statement : {event, item, odds}) sqlite3_finalize(statement);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteInsert);

// A ledger of 100,000 boxes, each with its items and odds, and a battle
// after every tenth, made once. The odds move every thousand boxes, as a
// collection grows: a hundred sets of odds.
void FillWithBoxes(const Folder& made) {
  Ledger ledger;
  // Opened only to create the file with the tables the inserts below rely on, then closed so that
  // a bare connection can do the filling.
  ledger.Open(made.Ledger(), nullptr);
  ledger.Close();
  sqlite3* db = nullptr;
  sqlite3_open(made.Ledger().c_str(), &db);
  const LedgerEntry entry = MegaBox();
  // One transaction for all the rows; a commit for each would make the filling far slower.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* event = nullptr;
  sqlite3_stmt* item = nullptr;
  sqlite3_stmt* odds = nullptr;
  sqlite3_stmt* battle = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO events VALUES(?, 'box', ?, ?, ?, 0, 0)", -1, &event, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO events VALUES(?, 'battle', ?, 'duel', 0, 20, ?)", -1, &battle, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO items VALUES(?, ?, ?, ?, ?, ?)", -1, &item, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO odds VALUES(?, ?, ?)", -1, &odds, nullptr);
  const char* kinds[] = {"small", "big", "mega"};
  for (int id = 1; id <= 100000; ++id) {
    sqlite3_bind_int(event, 1, id);
    sqlite3_bind_text(event, 2, entry.time.c_str(), -1, SQLITE_STATIC);
    // Name and price follow id % 3 together: id 1 is a big box at -40 gems, id 2 a mega box at
    // -80, id 3 a small one at 0.
    sqlite3_bind_text(event, 3, kinds[id % 3], -1, SQLITE_STATIC);
    sqlite3_bind_int(event, 4, -(id % 3) * 40);
    sqlite3_step(event);
    sqlite3_reset(event);
    for (size_t k = 0; k < 3; ++k) {
      // Three neighbouring items of the ten, starting further on with each box and wrapping round:
      // box 8 takes items 8, 9 and 0.
      const LedgerItem& it = entry.items[(static_cast<size_t>(id) + k) % entry.items.size()];
      sqlite3_bind_int(item, 1, id);
      sqlite3_bind_int(item, 2, static_cast<int>(k));
      // Every 17th box has its third item renamed to a character, keeping the other values. Box 17
      // takes item 9 there, so its row has rarity 1, character 8 and amount 19.
      sqlite3_bind_text(item, 3, id % 17 == 0 && k == 2 ? "character" : it.type.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int(item, 4, it.rarity);
      sqlite3_bind_int(item, 5, it.character);
      sqlite3_bind_int64(item, 6, it.amount);
      sqlite3_step(item);
      sqlite3_reset(item);
    }
    for (const auto& row : entry.odds) {
      sqlite3_bind_int(odds, 1, id);
      sqlite3_bind_text(odds, 2, row.outcome.c_str(), -1, SQLITE_STATIC);
      // The division is between integers, so the factor moves in steps: 1 for ids up to 999, 1.001
      // from 1000 to 1999, and 1.1 for the last box.
      sqlite3_bind_double(odds, 3, row.chance * (1.0 + 0.001 * (id / 1000)));
      sqlite3_step(odds);
      sqlite3_reset(odds);
    }
    if (id % 10 == 0) {
      // Battle ids start after the last box id, so they never collide: box 10 is followed by
      // battle 100001, box 100000 by battle 110000. Two wins of 8 trophies and a loss of 5 repeat
      // every 30 boxes.
      sqlite3_bind_int(battle, 1, 100000 + id / 10);
      sqlite3_bind_text(battle, 2, entry.time.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int(battle, 3, id % 30 == 0 ? -5 : 8);
      sqlite3_step(battle);
      sqlite3_reset(battle);
    }
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  for (sqlite3_stmt* statement : {event, item, odds, battle}) sqlite3_finalize(statement);
  sqlite3_close(db);
}

// Function statics are initialised once and in order, so the folder exists before it is filled,
// and it is removed when the process exits. It is returned by reference because the destructor of
// a copy would delete the shared ledger.
const Folder& HundredThousandBoxes() {
  static const Folder folder;
  static const bool filled = (FillWithBoxes(folder), true);
  (void)filled;
  return folder;
}

void BM_TotalsOfAHundredThousandBoxes(benchmark::State& state) {
  Ledger ledger;
  ledger.OpenToRead(HundredThousandBoxes().Ledger());
  for (auto _ : state) benchmark::DoNotOptimize(ledger.Totals());
}
BENCHMARK(BM_TotalsOfAHundredThousandBoxes)->Unit(benchmark::kMillisecond);

// The heaviest of those sums alone, straight through SQLite: the expectation
// of every outcome over every box.
void BM_BareSqliteSumOfOdds(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(HundredThousandBoxes().Ledger().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* sum = nullptr;
  sqlite3_prepare_v2(db, "SELECT outcome, SUM(chance) FROM odds WHERE outcome LIKE 'box.expected%' GROUP BY outcome",
                     -1, &sum, nullptr);
  for (auto _ : state) {
    // Adds up different outcomes, so the total means nothing in itself; it only makes sure each
    // row's value is read.
    double total = 0;
    while (sqlite3_step(sum) == SQLITE_ROW) total += sqlite3_column_double(sum, 1);
    sqlite3_reset(sum);
    benchmark::DoNotOptimize(total);
  }
  sqlite3_finalize(sum);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteSumOfOdds)->Unit(benchmark::kMillisecond);

// Every figure of the statistics panel: the sums above, the boxes grouped by
// their odds with the exact distribution of each rarity worked out, and the
// two lines over time.
void BM_StatisticsOfAHundredThousandBoxes(benchmark::State& state) {
  Ledger ledger;
  ledger.OpenToRead(HundredThousandBoxes().Ledger());
  for (auto _ : state) benchmark::DoNotOptimize(ReadStatistics(ledger));
}
BENCHMARK(BM_StatisticsOfAHundredThousandBoxes)->Unit(benchmark::kMillisecond);

// Each query of the panel through the ledger, then the same statement bare.
void BM_LedgerCountOdds(benchmark::State& state) {
  Ledger ledger;
  ledger.OpenToRead(HundredThousandBoxes().Ledger());
  for (auto _ : state) benchmark::DoNotOptimize(ledger.CharacterCountOdds());
}
BENCHMARK(BM_LedgerCountOdds)->Unit(benchmark::kMillisecond);

// The statement comes from BENCHMARK_CAPTURE, whose second argument becomes the suffix of the
// benchmark's name. The bare runs further down take the same constants, which keeps each pair
// comparable.
void BM_LedgerRunningSum(benchmark::State& state, const char* sql) {
  Ledger ledger;
  ledger.OpenToRead(HundredThousandBoxes().Ledger());
  for (auto _ : state) benchmark::DoNotOptimize(ledger.RunningSum(sql));
}
BENCHMARK_CAPTURE(BM_LedgerRunningSum, trophies, ledgerqueries::kRunningTrophies)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LedgerRunningSum, characters, ledgerqueries::kRunningCharacters)->Unit(benchmark::kMillisecond);

// A statement run straight through SQLite, every row stepped and its columns read.
void BM_BareSqliteQuery(benchmark::State& state, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(HundredThousandBoxes().Ledger().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* query = nullptr;
  // After SkipWithError the loop below runs no iterations, and finalizing a null statement does
  // nothing, so the cleanup still holds.
  if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) != SQLITE_OK) state.SkipWithError(sqlite3_errmsg(db));
  for (auto _ : state) {
    double sum = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(query); ++c) sum += sqlite3_column_double(query, c);
    }
    sqlite3_reset(query);
    benchmark::DoNotOptimize(sum);
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
}
BENCHMARK_CAPTURE(BM_BareSqliteQuery, count_odds, ledgerqueries::kCharacterCountOdds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareSqliteQuery, running_trophies, ledgerqueries::kRunningTrophies)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareSqliteQuery, running_characters, ledgerqueries::kRunningCharacters)
    ->Unit(benchmark::kMillisecond);

// What the exact luck adds beyond the queries: the distribution of each
// rarity's total over the hundred thousand boxes.
void BM_ExactLuckOfAHundredThousandBoxes(benchmark::State& state) {
  Ledger ledger;
  ledger.OpenToRead(HundredThousandBoxes().Ledger());
  // Queried once before the loop, so that only the distributions are timed.
  const LedgerCountOdds odds = ledger.CharacterCountOdds();
  for (auto _ : state) {
    for (const auto& groups : odds.byRarity) benchmark::DoNotOptimize(DistributionOfTotal(groups));
  }
}
BENCHMARK(BM_ExactLuckOfAHundredThousandBoxes)->Unit(benchmark::kMillisecond);

// What opening a box adds to the roll: its odds for the collection, worked
// out exactly, and its entry appended. A mid-game collection: a third of the
// characters earned.
void BM_FileAMegaBoxAsBought(benchmark::State& state) {
  Catalogue catalogue;
  if (!LoadCatalogue(ZARKBOX_BENCH_CONTENT_DIR, catalogue).empty()) {
    state.SkipWithError("the catalogue does not load");
    return;
  }
  PlayerData record = CreateFirstRecord(catalogue);
  for (size_t p = 0; p < record.characterDB_.size(); p += 3) record.characterDB_[p].earned = true;
  DropRollState rolls;
  engine::Random random(1);
  DropRoller roller(rolls, record, catalogue, random);
  // The box is rolled once, with a fixed seed, into rolls.droppedItems. Each iteration files those
  // same items, so the timing covers the odds and the append but not the roll.
  roller.ResetForBox();
  roller.FillSlots(BoxType::MegaBox);
  Folder folder;
  Ledger ledger;
  ledger.Open(folder.Ledger(), nullptr);
  for (auto _ : state) {
    const BoxOdds odds = ComputeBoxOdds(BoxType::MegaBox, record, catalogue);
    benchmark::DoNotOptimize(ledger.Append(BoxLedgerEntry(BoxType::MegaBox, 80, odds, rolls.droppedItems)));
  }
}
BENCHMARK(BM_FileAMegaBoxAsBought);

}  // namespace
}  // namespace zark
