#pragma once

#include <optional>
#include <string>

struct sqlite3;

namespace zark {

// The ledger's form, kept in the database's user_version. Version 1 filed
// events and their items; version 2 added the odds of each box and an index
// for reading by kind and time; version 3 the events the save holds.
inline constexpr int kLedgerSchemaVersion = 3;

// The steps that bring a database of version `from` to `to`, each in the
// order they were added.
std::string LedgerMigrationSql(int from, int to);

// Brings the open database up to kLedgerSchemaVersion in one transaction.
// An error text when the database is of an unknown (later) form or a step
// fails.
std::optional<std::string> MigrateLedger(sqlite3* db);

}  // namespace zark
