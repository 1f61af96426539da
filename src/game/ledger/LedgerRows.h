#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>

namespace zark {

// Calls `row` for each row of `sql`; a statement that does not prepare gives none.
inline void EachLedgerRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
  }
  sqlite3_finalize(statement);
}

inline std::string LedgerText(sqlite3_stmt* statement, int column) {
  const auto* value = sqlite3_column_text(statement, column);
  return value ? reinterpret_cast<const char*>(value) : "";
}

}  // namespace zark
