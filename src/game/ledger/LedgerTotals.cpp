#include <sqlite3.h>

#include <functional>
#include <string>

#include "game/ledger/Ledger.h"

namespace zark {

namespace {

// Calls `row` for each row of `sql`.
void EachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
  }
  sqlite3_finalize(statement);
}

std::string Text(sqlite3_stmt* statement, int column) {
  const auto* value = sqlite3_column_text(statement, column);
  return value ? reinterpret_cast<const char*>(value) : "";
}

}  // namespace

LedgerTotals Ledger::Totals() const {
  LedgerTotals totals;
  if (!db_) return totals;
  EachRow(db_, "SELECT subject, COUNT(*) FROM events WHERE kind = 'box' GROUP BY subject",
          [&](sqlite3_stmt* s) { totals.boxesByKind[Text(s, 0)] = sqlite3_column_int64(s, 1); });
  EachRow(db_,
          "SELECT items.type, items.rarity, COUNT(*) FROM items JOIN events ON events.id = items.event"
          " WHERE events.kind = 'box' AND items.type IN ('character', 'star power', 'gadget')"
          " GROUP BY items.type, items.rarity",
          [&](sqlite3_stmt* s) {
            const std::string type = Text(s, 0);
            const int rarity = sqlite3_column_int(s, 1);
            const int64_t count = sqlite3_column_int64(s, 2);
            if (type == "star power") {
              totals.starPowers += count;
            } else if (type == "gadget") {
              totals.gadgets += count;
            } else if (rarity >= 0 && rarity < 7) {
              totals.characters[static_cast<size_t>(rarity)] += count;
            }
          });
  EachRow(db_, "SELECT outcome, SUM(chance) FROM odds WHERE outcome LIKE 'box.expected%' GROUP BY outcome",
          [&](sqlite3_stmt* s) {
            const std::string outcome = Text(s, 0);
            const double sum = sqlite3_column_double(s, 1);
            const std::string characters = "box.expectedCharacters.";
            if (outcome.starts_with(characters)) {
              const int rarity = std::stoi(outcome.substr(characters.size()));
              if (rarity >= 0 && rarity < 7) totals.expectedCharacters[static_cast<size_t>(rarity)] = sum;
            } else if (outcome == "box.expectedStarPowers") {
              totals.expectedStarPowers = sum;
            } else if (outcome == "box.expectedGadgets") {
              totals.expectedGadgets = sum;
            }
          });
  EachRow(db_, "SELECT COUNT(DISTINCT event) FROM odds",
          [&](sqlite3_stmt* s) { totals.boxesWithOdds = sqlite3_column_int64(s, 0); });
  EachRow(db_,
          "SELECT TOTAL(MAX(-gems, 0)), TOTAL(MAX(gems, 0)), TOTAL(MAX(-coins, 0)), TOTAL(MAX(coins, 0)) FROM events",
          [&](sqlite3_stmt* s) {
            totals.gemsSpent = sqlite3_column_int64(s, 0);
            totals.gemsEarned = sqlite3_column_int64(s, 1);
            totals.coinsSpent = sqlite3_column_int64(s, 2);
            totals.coinsEarned = sqlite3_column_int64(s, 3);
          });
  return totals;
}

}  // namespace zark
