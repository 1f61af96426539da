#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ledger/LedgerEntry.h"
#include "game/ledger/LedgerStatistics.h"
#include "game/ledger/LedgerTotals.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zark {

// Which entries to read: of one kind, from a time on ("YYYY-MM-DD" or a
// full time; compared as text, which orders these times).
struct LedgerFilter {
  std::optional<LedgerKind> kind;
  std::string since;
};

// The player's ledger: an SQLite database where every event is appended in
// its own transaction. It only remembers; nothing in the game reads it back
// to decide the record. A ledger that cannot be opened or turns out damaged
// is set aside beside itself and begun again, and appends that still fail
// are logged and dropped: the game plays on without.
class Ledger {
 public:
  using LogLine = std::function<void(const std::string&)>;
  using Clock = std::function<std::string()>;

  Ledger() = default;
  ~Ledger();
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  // Opens the ledger at `path`, creating it or bringing an older one up to
  // date. False when not even a fresh one could be made.
  bool Open(const std::string& path, LogLine log, Clock clock = UtcNow);
  // Opens an existing ledger to read it, changing nothing on disk; an error
  // text when it cannot be read.
  std::optional<std::string> OpenToRead(const std::string& path);
  bool IsOpen() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  void Close();

  // Appends one event in one transaction; false when it was dropped.
  bool Append(LedgerEntry entry);
  // The entries, oldest first.
  std::vector<LedgerEntry> Read(const LedgerFilter& filter = {}) const;
  // The sums over every entry.
  LedgerTotals Totals() const;
  // The boxes grouped by the odds they were bought at, for the exact
  // distribution of what they could have held.
  LedgerCountOdds CharacterCountOdds() const;
  // Every point of a running sum (ledgerqueries::kRunningTrophies or
  // kRunningCharacters), oldest first.
  std::vector<LedgerPoint> RunningSum(const char* sql) const;
  // Writes a compact copy of the open ledger to `path`, replacing the file
  // there only once the copy is whole. An error text when it failed.
  std::optional<std::string> CopyTo(const std::string& path) const;

  // The current time as the ledger files it.
  static std::string UtcNow();

 private:
  std::optional<std::string> Prepare();
  std::optional<std::string> Insert(const LedgerEntry& entry);
  void SetAside(const std::string& why);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* insertEvent_ = nullptr;
  sqlite3_stmt* insertItem_ = nullptr;
  sqlite3_stmt* insertOdds_ = nullptr;
  std::string path_;
  LogLine log_;
  Clock clock_;
};

}  // namespace zark
