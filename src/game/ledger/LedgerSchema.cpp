#include "game/ledger/LedgerSchema.h"

#include <sqlite3.h>

#include <array>

namespace zark {

namespace {

// Step i brings version i to version i + 1. Steps are never edited once
// shipped: a change is a new step.
constexpr std::array<const char*, kLedgerSchemaVersion> kSteps = {
    "CREATE TABLE events(id INTEGER PRIMARY KEY, kind TEXT NOT NULL, time TEXT NOT NULL, subject TEXT NOT NULL,"
    " gems INTEGER NOT NULL, coins INTEGER NOT NULL, trophies INTEGER NOT NULL);"
    "CREATE TABLE items(event INTEGER NOT NULL REFERENCES events(id), slot INTEGER NOT NULL, type TEXT NOT NULL,"
    " rarity INTEGER NOT NULL, character INTEGER NOT NULL, amount INTEGER NOT NULL, PRIMARY KEY(event, slot));",
    "CREATE TABLE odds(event INTEGER NOT NULL REFERENCES events(id), outcome TEXT NOT NULL, chance REAL NOT NULL,"
    " PRIMARY KEY(event, outcome));"
    "CREATE INDEX events_by_kind_time ON events(kind, time);",
    // The events a save holds: up to `confirmed` for certain, up to `intended` if the save on
    // disk is the one of `digest`. A ledger from before it took no part: all of it is confirmed.
    "CREATE TABLE saves(id INTEGER PRIMARY KEY CHECK(id = 1), confirmed INTEGER NOT NULL, intended INTEGER NOT NULL,"
    " digest TEXT NOT NULL);"
    "INSERT INTO saves VALUES(1, (SELECT coalesce(max(id), 0) FROM events), 0, '');",
};

std::optional<std::string> Exec(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return std::nullopt;
  std::string text = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return text;
}

}  // namespace

std::string LedgerMigrationSql(int from, int to) {
  std::string sql;
  // From 1 to 2 this gives only the step that adds the odds, from 0 to 2 both steps in order. It
  // stops at the last known step even if `to` is larger.
  for (int step = from; step < to && step < kLedgerSchemaVersion; ++step) sql += kSteps[static_cast<size_t>(step)];
  return sql;
}

std::optional<std::string> MigrateLedger(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int version = -1;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    version = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  if (version < 0) return std::string("its version cannot be read: ") + sqlite3_errmsg(db);
  if (version > kLedgerSchemaVersion) {
    return "it is of version " + std::to_string(version) + ", newer than this game's " +
           std::to_string(kLedgerSchemaVersion);
  }
  if (version == kLedgerSchemaVersion) return std::nullopt;
  // The version is written inside the same transaction as the tables, so the file never claims a
  // form it does not have.
  const std::string sql = "BEGIN IMMEDIATE;" + LedgerMigrationSql(version, kLedgerSchemaVersion) +
                          "PRAGMA user_version=" + std::to_string(kLedgerSchemaVersion) + ";COMMIT;";
  if (auto error = Exec(db, sql)) {
    // The script stops at the first statement that fails, so COMMIT is not reached and the
    // transaction may still be open.
    Exec(db, "ROLLBACK");
    return "it could not be brought from version " + std::to_string(version) + ": " + *error;
  }
  return std::nullopt;
}

}  // namespace zark
