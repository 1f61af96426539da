/*
 * Moves the player record between memory and disk. GetData loads the save or its backup through
 * Append, which also notes the loaded text as already written, and then opens the ledger. From
 * then on SaveWhenDue at frame ends, and SaveData on pause and quit, encode the record and pass it
 * to Write. Write proves that the text decodes, keeps the old save, files the unrevealed items and
 * the ledger's intent under the new text's digest, and replaces the save file after that, so a
 * stop in between leaves files that can still be matched.
 */
#include "game/state/PlayerDataList.h"

#include <filesystem>
#include <string_view>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/storage/Files.h"
#include "game/state/PendingReveal.h"
#include "game/state/SaveCodec.h"
#include "game/state/SaveGenerations.h"

namespace zark {

namespace {
constexpr const char* kCompanyNameKey = "CompanyName";
constexpr const char* kSaveFileName = "/PlayerData.lox";
constexpr const char* kLedgerFileName = "/PlayerLedger.db";
}  // namespace

void PlayerDataList::Bind(engine::Binder& binder) { binder.Handler(ZARK_NAMED_METHOD(SaveData)); }

void PlayerDataList::Awake() {
  engine().frameEnd.Add(this, [this] { SaveWhenDue(); });
}

void PlayerDataList::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

void PlayerDataList::OnApplicationQuit() { SaveData(); }

std::string PlayerDataList::CompanyName() const {
  std::string name = engine().preferences.GetString(kCompanyNameKey);
  // The preference names one folder inside the private folder: never a way out of it, nor a name the
  // file system refuses or cuts short.
  if (auto problem = engine::FolderNameProblem(name)) {
    engine().log.Write("The CompanyName preference cannot name a folder (" + *problem +
                       "); it is ignored and the save stays in the data folder");
    return {};
  }
  return name;
}

std::string PlayerDataList::SaveFolder() const { return engine().folders.privateFolder + CompanyName(); }

std::string PlayerDataList::SavePath() const {
  // The private folder ends with a separator; the file name brings its own.
  std::string folder = SaveFolder();
  // Without a company name the folder still ends with its separator: "/data/" becomes "/data" and
  // then "/data/PlayerData.lox", not a path with two slashes.
  if (folder.ends_with('/')) folder.pop_back();
  return folder + kSaveFileName;
}

std::string PlayerDataList::LedgerPath() const {
  const std::string save = SavePath();
  // Swaps the file name at the end of the save path, so "/data/X/PlayerData.lox" gives
  // "/data/X/PlayerLedger.db" and the two stay side by side.
  return save.substr(0, save.size() - std::string_view(kSaveFileName).size()) + kLedgerFileName;
}

// GetData should come first, since opening settles the pending events against the digest that
// loading a save sets.
Ledger& PlayerDataList::ledger() {
  if (!ledgerOpened_) OpenLedger();
  return ledger_;
}

void PlayerDataList::OpenLedger() {
  // Set before the attempt, so ledger() does not open it again, whatever comes of Open.
  ledgerOpened_ = true;
  std::error_code ec;
  std::filesystem::create_directories(SaveFolder(), ec);
  ledger_.Open(LedgerPath(), [&log = engine().log](const std::string& line) { log.Write(line); });
  // A new ledger entry marks the record as changed, so a coming frame end saves them together.
  ledger_.appended = [this] { RecordChanged(); };
  ledger_.Settle(loadedDigest_);
}

bool PlayerDataList::Fail(const std::string& why) {
  engine().log.Write(why);
  lastSaveSucceeded_ = false;
  notices.push_back(SaveNotice::SaveFailed);
  return false;
}

bool PlayerDataList::HasSaveOnDisk() const { return engine::FileExists(SavePath()); }

void PlayerDataList::SaveWhenDue() {
  // Any press may have changed the record, also where no refresh or ledger entry follows.
  const long long clicks = engine().scene.clicks();
  if (clicks != clicksSeen_) changed_ = true;
  clicksSeen_ = clicks;
  // Returning here leaves `changed_` set, so a change inside the interval is put off to a later
  // frame, not lost. The start value of -0.25 makes a save due at time 0 already.
  if (!changed_ || playerData.empty() || engine().time() - lastSaveTime_ < kSecondsBetweenSaves) return;
  changed_ = false;
  std::string text = EncodeSave(playerData);
  // The unrevealed items lie outside the save text and need their own comparison. Pending ledger
  // events force a write even when the record is the same, as they wait for a save to land.
  if (text == writtenText_ && unrevealed == writtenUnrevealed_ && !ledger_.HasPending()) return;
  Write(text, engine().time() - lastGenerationTime_ >= kSecondsBetweenGenerations);
}

bool PlayerDataList::SaveData() {
  // With no record loaded there is nothing to write, and the file on disk must not be replaced by
  // an empty list.
  if (playerData.empty()) return false;
  return Write(EncodeSave(playerData), true);
}

void PlayerDataList::RecreateRemovedFolder() {
  // A save counts as gone only if this run wrote one; a new player without a file has lost
  // nothing.
  const bool saveGone = wroteSave_ && !HasSaveOnDisk();
  const bool ledgerGone = ledger_.IsOpen() && !engine::FileExists(ledger_.path());
  if (!saveGone && !ledgerGone) return;
  engine().log.Write("The save folder " + SaveFolder() + " lost its " +
                     (saveGone && ledgerGone ? "save and ledger"
                      : saveGone             ? "save"
                                             : "ledger") +
                     " while the game ran; the folder, the save and a new ledger are made again");
  notices.push_back(SaveNotice::FolderRecreated);
  std::error_code ec;
  std::filesystem::create_directories(SaveFolder(), ec);
  if (ledgerOpened_) OpenLedger();
  noticeQueued();
}

bool PlayerDataList::Write(const std::string& text, bool keepGeneration) {
  auto& log = engine().log;
  // Read it back before touching the disk: a save that would not load is never written.
  DecodedSave check = DecodeSave(text);
  // Comparing the records also catches values that decode without an error but come back
  // different. A NaN in one of the pools is refused too, since it equals nothing.
  if (check.error || check.records != playerData) {
    return Fail("Save refused: the encoded record does not read back (" + check.error.value_or("records differ") + ")");
  }
  const std::string path = SavePath();
  // Must come before the write, which would put the save file back and hide that it was gone.
  RecreateRemovedFolder();
  std::error_code ec;
  std::filesystem::create_directories(SaveFolder(), ec);
  // Stays empty when there is no readable old save; PendingReveal then keeps no second list, and
  // the messages below say that no save was written.
  std::string previous;
  if (engine::FileExists(path)) {
    auto read = engine::ReadFile(path, kMaxSaveBytes);
    if (read.bytes) previous = *read.bytes;
    // A save written again unchanged (every pause saves) keeps the generations as they are.
    std::optional<std::string> error;
    if (!read.bytes) {
      error = read.error;
    } else if (previous != text && keepGeneration) {
      error = KeepAsGeneration(path, previous);
      if (!error) lastGenerationTime_ = engine().time();
    }
    // A failed backup is only logged: losing one generation is better than losing the new save.
    if (error) log.Write("The previous save was not backed up: " + *error);
  }
  // The unrevealed items go first, filed under the new save and beside those
  // of the one it replaces, so whichever save a stop leaves finds its own.
  if (auto error = PendingReveal(PendingPath()).Write(text, unrevealed, previous)) {
    return Fail(std::string("Save failed, ") +
                (previous.empty() ? "no save was written" : "the previous save is kept") +
                ": the unrevealed items could not be kept: " + *error);
  }
  // The intent is noted before the file is replaced and confirmed by SaveLanded after. If the game
  // stops in between, the digest of the save loaded next tells Settle whether this one arrived.
  if (ledger_.HasPending()) ledger_.SaveIntended(PendingReveal::Digest(text));
  if (auto error = engine::WriteFileAtomic(path, text)) {
    return Fail(std::string("Save failed, ") +
                (previous.empty() ? "no save was written" : "the previous save is kept") + ": " + *error);
  }
  ledger_.SaveLanded();
  lastSaveSucceeded_ = true;
  // Reached only on success, so after a failure `writtenText_` still holds the older text and the
  // next marked change tries again.
  lastSaveTime_ = engine().time();
  wroteSave_ = true;
  writtenText_ = text;
  writtenUnrevealed_ = unrevealed;
  return true;
}

// Only the files change here: `playerData` keeps the old record, which a later SaveData would
// write back.
std::optional<std::string> PlayerDataList::ReplaceSave(const std::string& text) {
  const std::string path = SavePath();
  std::error_code ec;
  std::filesystem::create_directories(SaveFolder(), ec);
  if (engine::FileExists(path)) {
    auto read = engine::ReadFile(path, kMaxSaveBytes);
    // Unlike Write, this gives up when the current save cannot be kept, because the replacement
    // would destroy it.
    if (!read.bytes) return "the current save could not be read to keep it: " + read.error;
    if (auto error = KeepAsGeneration(path, *read.bytes)) return "the current save could not be kept: " + *error;
  }
  if (auto error = engine::WriteFileAtomic(path, text)) return "the save could not be written: " + *error;
  engine().log.Write("The save was replaced; the one before is kept as " + BackupPath());
  return std::nullopt;
}

bool PlayerDataList::GetData() {
  // A save moved aside here was not removed under the game.
  wroteSave_ = false;
  const std::string backup = BackupPath();
  const bool fromSave = Append(SavePath(), "save");
  const bool fromBackup = !fromSave && engine::FileExists(backup) && Append(backup, "backup");
  // Before any save of this run: the ledger's pending events are settled against the save loaded.
  if (!ledgerOpened_) OpenLedger();
  if (!fromBackup) return fromSave;
  engine().log.Write("The save was restored from its backup " + backup);
  notices.push_back(SaveNotice::RestoredFromBackup);
  // Written back at once: a stop before the next save must not find the save missing.
  SaveData();
  return true;
}

bool PlayerDataList::Append(const std::string& path, const std::string& label) {
  if (!engine::FileExists(path)) return false;
  auto read = engine::ReadFile(path, kMaxSaveBytes);
  if (!read.bytes) {
    MoveAside(path, read.error);
    return false;
  }
  DecodedSave decoded = DecodeSave(*read.bytes);
  // A save without records counts as unreadable, so GetData goes on to the backup.
  if (decoded.error || decoded.records.empty()) {
    MoveAside(path, label + " " + decoded.error.value_or("holds no record"));
    return false;
  }
  for (const auto& line : decoded.repairs) engine().log.Write(line);
  // The list is not cleared first, so it must be empty for the loaded record to become element 0.
  for (auto& record : decoded.records) playerData.push_back(std::move(record));
  std::string error;
  // The digest is taken from the bytes exactly as read, and before they are moved into
  // `writtenText_` below.
  unrevealed = PendingReveal(PendingPath()).ItemsFor(*read.bytes, error);
  if (!error.empty()) engine().log.Write("Unrevealed items: " + error);
  loadedDigest_ = PendingReveal::Digest(*read.bytes);
  writtenText_ = std::move(*read.bytes);
  writtenUnrevealed_ = unrevealed;
  return true;
}

void PlayerDataList::MoveAside(const std::string& path, const std::string& why) {
  // Renaming onto an existing file could replace it, so a free name is needed to keep files set
  // aside earlier.
  const std::string aside = engine::FreeSiblingName(path, "unreadable");
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  // The file then stays where it is, and no notice tells the player that it was set aside.
  if (ec) {
    engine().log.Write("Unreadable " + path + " (" + why + ") could not be moved aside: " + ec.message());
    return;
  }
  engine().log.Write("Unreadable " + path + " (" + why + "); it is kept as " + aside);
  notices.push_back(SaveNotice::SetAside);
}

}  // namespace zark
