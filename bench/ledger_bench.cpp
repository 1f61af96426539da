#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "game/boxes/BoxLedger.h"
#include "game/ledger/Ledger.h"
#include "game/ledger/LedgerSchema.h"

namespace zark {
namespace {

namespace fs = std::filesystem;

// A mega box as the game files it: ten items and the odds it was bought at.
LedgerEntry MegaBox() {
  BoxOdds odds;
  odds.roll.character = {0, 0.015, 0.0018, 0.0016, 0.0015, 0.0012, 0.0016};
  odds.roll.powerPoints = 0.977;
  odds.expectedItems = 10.07;
  LedgerEntry entry;
  entry.kind = LedgerKind::Box;
  entry.time = "2026-06-01T12:00:00Z";
  entry.subject = "mega";
  entry.gems = -80;
  entry.items.push_back({"coins", 0, -1, 240});
  for (int k = 0; k < 9; ++k) entry.items.push_back({"power points", k % 7, k, 11 + k});
  entry.odds = LedgerOddsOf(odds);
  return entry;
}

// A fresh folder for one run, removed after it.
struct Folder {
  fs::path path = fs::temp_directory_path() / ("zarkbox-ledger-bench-" + std::to_string(::getpid()));
  Folder() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  std::string Ledger() const { return (path / "PlayerLedger.db").string(); }
};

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
  const std::string schema = LedgerMigrationSql(0, kLedgerSchemaVersion) + "PRAGMA journal_mode=WAL;PRAGMA synchronous=NORMAL;";
  sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* event = nullptr;
  sqlite3_stmt* item = nullptr;
  sqlite3_stmt* odds = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO events(kind, time, subject, gems, coins, trophies) VALUES('box', ?, ?, ?, 0, 0)", -1,
                     &event, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO items VALUES(?, ?, ?, ?, ?, ?)", -1, &item, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO odds VALUES(?, ?, ?)", -1, &odds, nullptr);
  const LedgerEntry entry = MegaBox();
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_bind_text(event, 1, entry.time.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(event, 2, entry.subject.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int64(event, 3, entry.gems);
    sqlite3_step(event);
    sqlite3_reset(event);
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
  for (sqlite3_stmt* statement : {event, item, odds}) sqlite3_finalize(statement);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteInsert);

}  // namespace
}  // namespace zark
