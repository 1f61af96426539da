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
//
// The ledger and the save tell one story after any stop. An event is pending
// until a save that holds it reaches the disk: before the save is written the
// ledger files the save's digest as the one that holds every event so far
// (synced to disk), and once it is written those events are confirmed. At the
// next start the pending events are confirmed if the save loaded is that one
// and dropped otherwise, since no save holds them.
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
  // Called after every event appended.
  std::function<void()> appended;

  // Whether events were appended since the last save that landed.
  bool HasPending() const { return pending_; }
  // Before the save of `digest` is written: it holds every event so far.
  void SaveIntended(const std::string& digest);
  // Right after that save reached the disk: its events are confirmed.
  void SaveLanded();
  // At start-up, before any save, with the digest of the save loaded (empty
  // when none was): the pending events are confirmed or dropped, one log line.
  void Settle(const std::string& loadedDigest);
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
  bool pending_ = false;
  bool intended_ = false;  // the intent of the save being written is on disk
};

}  // namespace zark
