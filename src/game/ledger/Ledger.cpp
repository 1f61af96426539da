/*
 * Keeps the game's events in an SQLite database and ties them to its saves. Open runs Prepare,
 * which checks and migrates the file and prepares the three insert statements that Insert reuses;
 * when an existing file fails, SetAside moves it away and Prepare runs once more. Append files one
 * event per transaction. Around a save, SaveIntended and then SaveLanded move the marks in the
 * one-row saves table, and at the next start Settle uses those marks to keep or drop the later
 * events. Where a function returns an optional text, a value means failure and nothing means
 * success.
 */
#include "game/ledger/Ledger.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "engine/core/UtcTime.h"
#include "engine/storage/Files.h"
#include "game/ledger/LedgerSchema.h"

namespace zark {

namespace {

std::optional<std::string> Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return std::nullopt;
  // The message belongs to SQLite's allocator, so it is copied before sqlite3_free releases it.
  std::string text = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return text;
}

// The single text a pragma such as quick_check answers, or the error.
std::string PragmaText(sqlite3* db, const char* sql) {
  // Answers and errors come back in the same string, so callers compare it with the exact answer
  // they want, such as "ok", "wal" or a version number.
  sqlite3_stmt* statement = nullptr;
  std::string text;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
  const int step = sqlite3_step(statement);
  if (step == SQLITE_ROW) {
    const auto* value = sqlite3_column_text(statement, 0);
    text = value ? reinterpret_cast<const char*>(value) : "";
  } else {
    text = sqlite3_errmsg(db);
  }
  sqlite3_finalize(statement);
  return text;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* value = sqlite3_column_text(statement, column);
  return value ? reinterpret_cast<const char*>(value) : "";
}

// Resets a cached statement whatever way the function using it leaves.
struct Reset {
  sqlite3_stmt* statement;
  ~Reset() {
    sqlite3_reset(statement);
    // Texts are bound with SQLITE_STATIC, which keeps only a pointer. Clearing the bindings stops
    // the cached statement from holding pointers into an entry that is gone by its next use.
    sqlite3_clear_bindings(statement);
  }
};

// For statements that give no rows: a returned row would count as a failure too.
std::optional<std::string> Done(sqlite3* db, sqlite3_stmt* statement) {
  if (sqlite3_step(statement) == SQLITE_DONE) return std::nullopt;
  return sqlite3_errmsg(db);
}

// Runs one statement with `value` bound to every parameter.
std::optional<std::string> RunWith(sqlite3* db, const char* sql, sqlite3_int64 value) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
  for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) sqlite3_bind_int64(statement, i, value);
  auto error = Done(db, statement);
  sqlite3_finalize(statement);
  return error;
}

bool Damaged(int code) {
  // The low byte is the primary result code, with the detail above it: SQLITE_CORRUPT_INDEX is
  // 779, or 3 * 256 + 11, and masks to 11, SQLITE_CORRUPT.
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// What bringing the database up to date would say, tried on a copy in
// memory so that the file is not touched; nothing when it would work.
std::optional<std::string> TryMigration(sqlite3* db) {
  sqlite3* copy = nullptr;
  std::optional<std::string> error;
  if (sqlite3_open(":memory:", &copy) != SQLITE_OK) {
    error = "no room for a copy in memory";
  } else if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main")) {
    // A page count of -1 copies the whole database in one step, so anything but SQLITE_DONE means
    // the copy is incomplete. Backup errors are kept on the destination connection, which is why
    // the text is read from `copy`.
    const int step = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    error = step == SQLITE_DONE ? MigrateLedger(copy) : std::optional<std::string>(sqlite3_errmsg(copy));
  } else {
    error = sqlite3_errmsg(copy);
  }
  sqlite3_close(copy);
  return error;
}

// Why the open database cannot be used as a ledger at all, or nothing.
std::optional<std::string> Unusable(sqlite3* db) {
  const std::string check = PragmaText(db, "PRAGMA quick_check");
  if (check == "ok") return std::nullopt;
  // The first wording is for a check that failed to run at all, when its text is the connection's
  // own error message. Otherwise the text is what quick_check reported about the contents.
  return (Damaged(sqlite3_extended_errcode(db)) && check == sqlite3_errmsg(db) ? "it is no database: "
                                                                               : "it is damaged: ") +
         check;
}

}  // namespace

Ledger::~Ledger() { Close(); }

void Ledger::Close() {
  // Statements are finalized first because sqlite3_close refuses a connection that still has some.
  // Finalizing or closing a null pointer does nothing, so Close may be called at any time and
  // repeatedly.
  for (sqlite3_stmt** statement : {&insertEvent_, &insertItem_, &insertOdds_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

std::string Ledger::UtcNow() { return engine::FormatUtc(std::time(nullptr), "%Y-%m-%dT%H:%M:%SZ"); }

bool Ledger::Open(const std::string& path, LogLine log, Clock clock) {
  Close();
  path_ = path;
  log_ = std::move(log);
  clock_ = std::move(clock);
  // Twice at most: the ledger found, then a fresh one in place of a damaged one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto error = Prepare();
    if (!error) return true;
    std::error_code ec;
    // Only a file that exists can be set aside. Without one, a second attempt would meet the same
    // obstacle, such as a missing folder, so the failure is final at once.
    if (attempt == 0 && std::filesystem::exists(path_, ec)) {
      SetAside(*error);
      continue;
    }
    Close();
    if (log_) log_("No ledger is kept this time: " + path_ + " could not be made (" + *error + ")");
    return false;
  }
  return false;
}

std::optional<std::string> Ledger::Prepare() {
  // Starting from a closed state lets Prepare run again on the same Ledger without leaking a
  // connection. When it returns an error, db_ may still be open, and the caller has to close it.
  Close();
  // SQLite usually hands back a connection even when opening fails, and the error text is read
  // from it. A null one means it could not be allocated.
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    return std::string("it cannot be opened: ") + (db_ ? sqlite3_errmsg(db_) : "out of memory");
  }
  sqlite3_busy_timeout(db_, 1000);
  // Checked before anything is written, so a ledger set aside is set aside as it was found.
  if (auto unusable = Unusable(db_)) return unusable;
  if (auto error = MigrateLedger(db_)) return *error;
  if (PragmaText(db_, "PRAGMA journal_mode=WAL") != "wal")
    return "it cannot keep a journal: " + std::string(sqlite3_errmsg(db_));
  // A lost last event on a power cut is acceptable; a damaged file is not, and WAL keeps it whole.
  if (auto error = Exec(db_, "PRAGMA synchronous=NORMAL")) return *error;
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&insertEvent_, "INSERT INTO events(kind, time, subject, gems, coins, trophies) VALUES(?, ?, ?, ?, ?, ?)"},
      {&insertItem_, "INSERT INTO items(event, slot, type, rarity, character, amount) VALUES(?, ?, ?, ?, ?, ?)"},
      {&insertOdds_, "INSERT INTO odds(event, outcome, chance) VALUES(?, ?, ?)"},
  };
  // Preparing the statements here also proves that the tables have the expected columns, so a
  // mismatch is found on opening and not at the first event.
  for (auto [statement, sql] : statements) {
    if (sqlite3_prepare_v2(db_, sql, -1, statement, nullptr) != SQLITE_OK) {
      return "its tables do not match: " + std::string(sqlite3_errmsg(db_));
    }
  }
  return std::nullopt;
}

std::optional<std::string> Ledger::OpenToRead(const std::string& path) {
  Close();
  path_ = path;
  if (!engine::FileExists(path)) return "there is no ledger at " + path;
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    Close();
    return path + " cannot be opened: " + error;
  }
  // What playing will do, found as Open finds it: a ledger it cannot bring
  // up to date is set aside and a new one begun.
  std::optional<std::string> why = Unusable(db_);
  const std::string version = PragmaText(db_, "PRAGMA user_version");
  // Only a sound file of exactly this schema version stays open. The insert statements are left
  // unprepared, so such a connection is for reading.
  if (!why && version == std::to_string(kLedgerSchemaVersion)) return std::nullopt;
  // The trial migration separates an older ledger that playing will update from one that playing
  // will set aside. A ledger of a newer version fails here too, since MigrateLedger refuses it.
  if (!why) why = TryMigration(db_);
  Close();
  if (!why) {
    return path + " is of version " + version + ", older than this game's " + std::to_string(kLedgerSchemaVersion) +
           "; playing once brings it up to date";
  }
  return path + " cannot be read: " + *why + "; playing sets it aside as " + path +
         ".damaged-YYYYMMDD-HHMMSS and begins a new ledger; nothing in it is lost";
}

void Ledger::SetAside(const std::string& why) {
  // The connection must be gone before the rename, or SQLite would go on using files whose names
  // have changed under it.
  Close();
  const std::string aside = engine::FreeSiblingName(path_, "damaged");
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  // When the rename fails, the journal is left where it is too, since a database and its journal
  // belong together.
  if (ec) {
    if (log_) log_("The ledger " + path_ + " (" + why + ") could not be set aside: " + ec.message());
    return;
  }
  // Its journal goes with it, so the copy set aside stays whole; the shared-memory index is rebuilt from it.
  std::error_code ignored;
  std::filesystem::rename(path_ + "-wal", aside + "-wal", ignored);
  std::filesystem::remove(path_ + "-shm", ignored);
  if (log_) log_("The ledger " + path_ + " (" + why + ") is set aside as " + aside + "; a new one is begun");
}

bool Ledger::Append(LedgerEntry entry) {
  if (!db_) return false;
  // The entry is taken by value so that a missing time can be filled in without touching the
  // caller's copy.
  if (entry.time.empty()) entry.time = clock_ ? clock_() : UtcNow();
  auto error = Insert(entry);
  if (error && Damaged(sqlite3_extended_errcode(db_))) {
    SetAside(*error);
    if (Prepare()) {
      Close();
    } else {
      error = Insert(entry);
    }
  }
  if (!error) {
    // Set only once the transaction has committed, so a dropped event never makes the ledger wait
    // for a save.
    pending_ = true;
    if (appended) appended();
    return true;
  }
  if (log_) log_("A " + std::string(LedgerKindName(entry.kind)) + " was not kept in the ledger: " + *error);
  return false;
}

void Ledger::SaveIntended(const std::string& digest) {
  // Cleared first, so that if nothing is pending or a step below fails, SaveLanded does not
  // confirm on the strength of an earlier intent.
  intended_ = false;
  if (!db_ || !pending_) return;
  // Synced once here, so the events and the intent are on the disk before the save that holds them.
  std::optional<std::string> error = Exec(db_, "PRAGMA synchronous=FULL");
  if (!error) {
    sqlite3_stmt* statement = nullptr;
    // Moves only the `intended` mark to the newest event. `confirmed` keeps its old value, which
    // is what Settle falls back on if this save never lands. In an empty table max(id) is NULL,
    // hence the coalesce to 0.
    if (sqlite3_prepare_v2(db_, "UPDATE saves SET intended = (SELECT coalesce(max(id), 0) FROM events), digest = ?", -1,
                           &statement, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
    } else {
      sqlite3_bind_text(statement, 1, digest.c_str(), -1, SQLITE_STATIC);
      error = Done(db_, statement);
    }
    sqlite3_finalize(statement);
  }
  // Runs after a failure as well, so that later appends return to the cheaper commits.
  Exec(db_, "PRAGMA synchronous=NORMAL");
  if (error) {
    if (log_) log_("The ledger could not note the save about to be written: " + *error);
    return;
  }
  intended_ = true;
}

void Ledger::SaveLanded() {
  if (!db_ || !intended_) return;
  // An intent is used up by one attempt. If the update fails, pending_ stays true and the next
  // SaveIntended covers the same events again.
  intended_ = false;
  if (auto error = Exec(db_, "UPDATE saves SET confirmed = intended")) {
    if (log_) log_("The ledger could not confirm the save written: " + *error);
    return;
  }
  pending_ = false;
}

void Ledger::Settle(const std::string& loadedDigest) {
  if (!db_) return;
  sqlite3_stmt* statement = nullptr;
  // If the row cannot be read, all three marks stay 0 and the check below returns without deleting
  // anything.
  sqlite3_int64 confirmed = 0, intended = 0, last = 0;
  std::string digest;
  if (sqlite3_prepare_v2(db_,
                         "SELECT confirmed, intended, digest, (SELECT coalesce(max(id), 0) FROM events) FROM saves", -1,
                         &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    confirmed = sqlite3_column_int64(statement, 0);
    intended = sqlite3_column_int64(statement, 1);
    digest = ColumnText(statement, 2);
    last = sqlite3_column_int64(statement, 3);
  }
  sqlite3_finalize(statement);
  if (last <= confirmed) return;
  // The save about to be written landed when it is the one loaded: its events stay.
  const sqlite3_int64 kept = digest == loadedDigest && intended > confirmed ? intended : confirmed;
  std::optional<std::string> error = Exec(db_, "BEGIN IMMEDIATE");
  // Rows that refer to an event go before the event itself. `intended` is lowered along with
  // `confirmed` because SQLite gives the freed ids out again, and a stale higher mark would cover
  // new events that no save holds.
  for (const char* sql : {"DELETE FROM items WHERE event > ?", "DELETE FROM odds WHERE event > ?",
                          "DELETE FROM events WHERE id > ?", "UPDATE saves SET confirmed = ?, intended = ?"}) {
    if (!error) error = RunWith(db_, sql, kept);
  }
  if (!error) error = Exec(db_, "COMMIT");
  if (error) {
    Exec(db_, "ROLLBACK");
    if (log_) log_("The ledger's events after the last save could not be settled: " + *error);
    return;
  }
  if (log_) {
    log_("The ledger's events after the last save were settled: " + std::to_string(kept - confirmed) +
         " confirmed by the save loaded, " + std::to_string(last - kept) + " dropped as no save holds them");
  }
}

std::optional<std::string> Ledger::Insert(const LedgerEntry& entry) {
  if (!db_) return "no ledger is open";
  // Takes the write lock at the start, so a busy database is noticed before any row is written.
  if (auto error = Exec(db_, "BEGIN IMMEDIATE")) return error;
  // Callers pass a copy of the error text, since the ROLLBACK replaces the connection's own
  // message.
  auto rollback = [this](std::string error) {
    Exec(db_, "ROLLBACK");
    return std::optional<std::string>(std::move(error));
  };
  {
    Reset reset{insertEvent_};
    const std::string_view kind = LedgerKindName(entry.kind);
    sqlite3_bind_text(insertEvent_, 1, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
    sqlite3_bind_text(insertEvent_, 2, entry.time.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(insertEvent_, 3, entry.subject.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int64(insertEvent_, 4, entry.gems);
    sqlite3_bind_int64(insertEvent_, 5, entry.coins);
    sqlite3_bind_int64(insertEvent_, 6, entry.trophies);
    if (auto error = Done(db_, insertEvent_)) return rollback(*error);
  }
  // Read before the items go in, because each later insert changes the last row id.
  const sqlite3_int64 event = sqlite3_last_insert_rowid(db_);
  for (size_t slot = 0; slot < entry.items.size(); ++slot) {
    const LedgerItem& item = entry.items[slot];
    Reset reset{insertItem_};
    sqlite3_bind_int64(insertItem_, 1, event);
    // The position in the list is half of the primary key, so identical items can stand side by
    // side, and Read returns them in this order.
    sqlite3_bind_int64(insertItem_, 2, static_cast<sqlite3_int64>(slot));
    sqlite3_bind_text(insertItem_, 3, item.type.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int(insertItem_, 4, item.rarity);
    sqlite3_bind_int(insertItem_, 5, item.character);
    sqlite3_bind_int64(insertItem_, 6, item.amount);
    if (auto error = Done(db_, insertItem_)) return rollback(*error);
  }
  // The table's key is event and outcome, so an outcome listed twice fails the insert and rolls
  // the whole event back.
  for (const LedgerOdds& odds : entry.odds) {
    Reset reset{insertOdds_};
    sqlite3_bind_int64(insertOdds_, 1, event);
    sqlite3_bind_text(insertOdds_, 2, odds.outcome.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_double(insertOdds_, 3, odds.chance);
    if (auto error = Done(db_, insertOdds_)) return rollback(*error);
  }
  if (auto error = Exec(db_, "COMMIT")) return rollback(*error);
  return std::nullopt;
}

std::optional<std::string> Ledger::CopyTo(const std::string& path) const {
  if (!db_) return std::string("no ledger is open");
  // VACUUM INTO wants a target that is absent or empty, so it writes under a free name first. The
  // rename then puts the finished copy at `path`.
  const std::string partial = engine::FreeSiblingName(path, "partial");
  sqlite3_stmt* statement = nullptr;
  std::optional<std::string> error;
  if (sqlite3_prepare_v2(db_, "VACUUM INTO ?", -1, &statement, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
  } else {
    sqlite3_bind_text(statement, 1, partial.c_str(), -1, SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_DONE) error = sqlite3_errmsg(db_);
  }
  sqlite3_finalize(statement);
  std::error_code ec;
  if (!error) {
    std::filesystem::rename(partial, path, ec);
    if (ec) error = ec.message();
  }
  // `error` already holds its text here, so `ec` can be reused and the outcome of the removal
  // ignored.
  if (error) std::filesystem::remove(partial, ec);
  return error;
}

std::vector<LedgerEntry> Ledger::Read(const LedgerFilter& filter) const {
  std::vector<LedgerEntry> entries;
  if (!db_) return entries;
  sqlite3_stmt* events = nullptr;
  sqlite3_stmt* items = nullptr;
  sqlite3_stmt* odds = nullptr;
  // A parameter left unbound is NULL, so without a kind in the filter the first condition lets
  // every kind through. A bare date sorts before any full time on that day, so the whole day is
  // included.
  sqlite3_prepare_v2(db_,
                     "SELECT id, kind, time, subject, gems, coins, trophies FROM events"
                     " WHERE (?1 IS NULL OR kind = ?1) AND time >= ?2 ORDER BY id",
                     -1, &events, nullptr);
  sqlite3_prepare_v2(db_, "SELECT type, rarity, character, amount FROM items WHERE event = ? ORDER BY slot", -1, &items,
                     nullptr);
  sqlite3_prepare_v2(db_, "SELECT outcome, chance FROM odds WHERE event = ? ORDER BY rowid", -1, &odds, nullptr);
  // If any of the three fails to prepare, the result is empty, just as for a ledger without
  // events.
  if (events && items && odds) {
    if (filter.kind) {
      const std::string_view kind = LedgerKindName(*filter.kind);
      sqlite3_bind_text(events, 1, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
    }
    sqlite3_bind_text(events, 2, filter.since.c_str(), -1, SQLITE_STATIC);
    while (sqlite3_step(events) == SQLITE_ROW) {
      LedgerEntry& entry = entries.emplace_back();
      const sqlite3_int64 id = sqlite3_column_int64(events, 0);
      // A stored name that matches no kind is read as Box.
      entry.kind = LedgerKindFromName(ColumnText(events, 1)).value_or(LedgerKind::Box);
      entry.time = ColumnText(events, 2);
      entry.subject = ColumnText(events, 3);
      entry.gems = sqlite3_column_int64(events, 4);
      entry.coins = sqlite3_column_int64(events, 5);
      entry.trophies = sqlite3_column_int64(events, 6);
      sqlite3_bind_int64(items, 1, id);
      while (sqlite3_step(items) == SQLITE_ROW) {
        entry.items.push_back({ColumnText(items, 0), sqlite3_column_int(items, 1), sqlite3_column_int(items, 2),
                               sqlite3_column_int64(items, 3)});
      }
      // The statement serves every event in turn, and SQLite refuses new bindings on one that has
      // been stepped and not reset.
      sqlite3_reset(items);
      sqlite3_bind_int64(odds, 1, id);
      while (sqlite3_step(odds) == SQLITE_ROW)
        entry.odds.push_back({ColumnText(odds, 0), sqlite3_column_double(odds, 1)});
      sqlite3_reset(odds);
    }
  }
  sqlite3_finalize(events);
  sqlite3_finalize(items);
  sqlite3_finalize(odds);
  return entries;
}

}  // namespace zark
