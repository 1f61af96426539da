/*
 * Adds up the ledger's tables into one LedgerTotals by running SQL queries whose rows go to small
 * callbacks that write into the shared result. The two currency queries at the end must keep their
 * order: the first assigns the four sums from the events, and the second adds the coins and gems
 * found in boxes on top.
 */
#include <string>

#include "game/ledger/Ledger.h"
#include "game/ledger/LedgerRows.h"

namespace zark {

LedgerTotals Ledger::Totals() const {
  LedgerTotals totals;
  // With no open database the caller gets the zeros and the empty map LedgerTotals starts with.
  if (!db_) return totals;
  EachLedgerRow(db_, "SELECT subject, COUNT(*) FROM events WHERE kind = 'box' GROUP BY subject",
                [&](sqlite3_stmt* s) { totals.boxesByKind[LedgerText(s, 0)] = sqlite3_column_int64(s, 1); });
  EachLedgerRow(db_,
                "SELECT items.type, items.rarity, COUNT(*) FROM items JOIN events ON events.id = items.event"
                " WHERE events.kind = 'box' AND items.type IN ('character', 'star power', 'gadget')"
                " GROUP BY items.type, items.rarity",
                [&](sqlite3_stmt* s) {
                  const std::string type = LedgerText(s, 0);
                  const int rarity = sqlite3_column_int(s, 1);
                  const int64_t count = sqlite3_column_int64(s, 2);
                  // Rows are grouped by rarity as well as type, so star powers or gadgets may
                  // arrive in several rows and must be added, not assigned.
                  if (type == "star power") {
                    totals.starPowers += count;
                  } else if (type == "gadget") {
                    totals.gadgets += count;
                  } else if (rarity >= 0 && rarity < 7) {
                    // A rarity outside 0 to 6 has no slot in the array, so its items are left
                    // uncounted.
                    totals.characters[static_cast<size_t>(rarity)] += count;
                  }
                });
  EachLedgerRow(db_, "SELECT outcome, SUM(chance) FROM odds WHERE outcome LIKE 'box.expected%' GROUP BY outcome",
                [&](sqlite3_stmt* s) {
                  const std::string outcome = LedgerText(s, 0);
                  const double sum = sqlite3_column_double(s, 1);
                  const std::string characters = "box.expectedCharacters.";
                  if (outcome.starts_with(characters)) {
                    // "box.expectedCharacters.3" leaves "3", so its sum goes into slot 3. The
                    // suffix must start with a number, as std::stoi throws otherwise.
                    const int rarity = std::stoi(outcome.substr(characters.size()));
                    if (rarity >= 0 && rarity < 7) totals.expectedCharacters[static_cast<size_t>(rarity)] = sum;
                  } else if (outcome == "box.expectedStarPowers") {
                    totals.expectedStarPowers = sum;
                  } else if (outcome == "box.expectedGadgets") {
                    totals.expectedGadgets = sum;
                  }
                });
  // A box can have several odds rows, hence DISTINCT.
  EachLedgerRow(db_, "SELECT COUNT(DISTINCT event) FROM odds",
                [&](sqlite3_stmt* s) { totals.boxesWithOdds = sqlite3_column_int64(s, 0); });
  // Two-argument MAX works per row: a gems change of -30 adds 30 to spent and 0 to earned. TOTAL
  // gives 0 on an empty table, where SUM would give NULL.
  EachLedgerRow(
      db_, "SELECT TOTAL(MAX(-gems, 0)), TOTAL(MAX(gems, 0)), TOTAL(MAX(-coins, 0)), TOTAL(MAX(coins, 0)) FROM events",
      [&](sqlite3_stmt* s) {
        totals.gemsSpent = sqlite3_column_int64(s, 0);
        totals.gemsEarned = sqlite3_column_int64(s, 1);
        totals.coinsSpent = sqlite3_column_int64(s, 2);
        totals.coinsEarned = sqlite3_column_int64(s, 3);
      });
  // A box files its price as its change; what it gave is in its items.
  EachLedgerRow(db_,
                "SELECT items.type, TOTAL(items.amount) FROM items JOIN events ON events.id = items.event"
                " WHERE events.kind = 'box' AND items.type IN ('coins', 'gems') GROUP BY items.type",
                [&](sqlite3_stmt* s) {
                  (LedgerText(s, 0) == "coins" ? totals.coinsEarned : totals.gemsEarned) += sqlite3_column_int64(s, 1);
                });
  return totals;
}

}  // namespace zark
