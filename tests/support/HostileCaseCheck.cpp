/*
 * Runs the game binary twice on a temporary folder prepared with one damaged or unusual set of
 * files, and judges it by the records it prints and the files it leaves. RunHostileCase drives the
 * sequence: RunOnce turns each start into parsed JSON lines, and the check helpers append
 * sentences to one shared failure list. Broken expectations add up rather than stopping the case;
 * only a crashed start ends it early. The order matters, because the save and backup are looked
 * for after the first start, before the second can touch the folder.
 */
#include "support/HostileCaseCheck.h"

#include <climits>
#include <filesystem>

#include <fmt/format.h>

#include "game/state/RecordJson.h"
#include "support/RecordInvariants.h"
#include "support/RecordProgress.h"
#include "support/RunProgram.h"
#include "support/SanitizerReport.h"
#include "support/TempDir.h"

namespace zark::testing {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The saving flow sets openedSmallCases to this before its pause, so a restart that falls back to
// the loaded record shows up as a difference, provided the loaded record holds another number.
constexpr int kChangedSmallCases = 777;

// Looks under every file name, so a set-aside file may be called anything. The size is compared
// first, which spares reading files that cannot match.
bool SomeFileHolds(const std::string& folder, const std::string& bytes) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.file_size() == bytes.size() && ReadText(entry.path().string()) == bytes) {
      return true;
    }
  }
  return false;
}

// One start of the game; the JSON lines it printed, or a failure.
struct Start {
  std::vector<Json> lines;
  bool crashed = false;
};

// A non-zero exit status or a sanitizer report counts as a crash, adds a failure and leaves the
// lines empty. The seed is fixed so that both starts run with the same one.
Start RunOnce(const std::string& dataDir, const std::string& script, const std::string& label,
              std::vector<std::string>& failures) {
  ProgramRun run = RunZarkbox("script --data-dir '" + dataDir + "' --seed 5", script);
  Start start;
  std::string report = SanitizerReport(run.err);
  if (run.exitCode != 0 || !report.empty()) {
    start.crashed = true;
    failures.push_back(
        fmt::format("{}: exit status {}; {}", label, run.exitCode, report.empty() ? run.err.substr(0, 300) : report));
    return start;
  }
  size_t begin = 0;
  while (begin < run.out.size()) {
    size_t end = run.out.find('\n', begin);
    if (end == std::string::npos) end = run.out.size();
    // Parsing does not throw here: a line that is not JSON becomes a discarded value, which
    // CheckRecord then reports as no record. Output without a final newline still yields its last
    // line.
    start.lines.push_back(Json::parse(run.out.substr(begin, end - begin), nullptr, false));
    begin = end + 1;
  }
  return start;
}

// The rules of a printed record, and that the game reads what it would write.
void CheckRecord(const Json& printed, const Catalogue& catalogue, const std::string& label,
                 std::vector<std::string>& failures) {
  if (!printed.is_object()) {
    failures.push_back(label + ": no record was printed");
    return;
  }
  PlayerData record;
  std::vector<std::string> repairs;
  if (auto error = RecordFromJson(printed, record, PlayerData{}, repairs)) {
    failures.push_back(label + ": the record as the game writes it does not read back: " + *error);
    return;
  }
  // A repair is a failure here, even though the read succeeded: what the game prints must already
  // be in the form its reader accepts unchanged.
  for (const auto& repair : repairs)
    failures.push_back(label + ": the record as the game writes it needs a repair: " + repair);
  for (const auto& rule : BrokenRecordRules(record, catalogue)) failures.push_back(label + ": " + rule);
}

// Tells whether the base record's progress was loaded by looking at one counter. The case may have
// altered openedMegaCases itself, and then openedBigCases is the witness instead. A record without
// the counter counts as not holding the progress.
bool HoldsBaseProgress(const Json& record, const std::string& mutatedField) {
  if (!record.is_object()) return false;
  const char* marker = mutatedField == "openedMegaCases" ? "openedBigCases" : "openedMegaCases";
  const int expected = mutatedField == "openedMegaCases" ? kBaseOpenedBigCases : kBaseOpenedMegaCases;
  return record.contains(marker) && record[marker] == expected;
}

// The file name is appended to dataDir without a separator, so dataDir must end with one.
void CheckPreferences(const HostileCase& hostile, const std::string& dataDir, std::vector<std::string>& failures) {
  if (!hostile.preferences) return;
  const std::string now = ReadText(dataDir + "preferences.json");
  Json original = Json::parse(*hostile.preferences, nullptr, false);
  Json current = Json::parse(now, nullptr, false);
  bool keptValues = original.is_object() && current.is_object();
  if (keptValues) {
    // Unsigned numbers are tested apart because reading a huge one as int64_t could wrap:
    // 18446744073709551615 would become -1 and seem to fit. So 2147483647 must be kept, while
    // 2147483648 may be dropped.
    for (const auto& [key, value] : original.items()) {
      // A value that is neither text nor a 32-bit integer is dropped on its own.
      const bool int32 = value.is_number_unsigned() ? value.get<uint64_t>() <= INT32_MAX
                                                    : value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
                                                          value.get<int64_t>() <= INT32_MAX;
      if (!value.is_string() && !int32) continue;
      if (!current.contains(key) || current[key] != value) keptValues = false;
    }
  }
  // Either outcome is enough: each value that fits survived, or the original file still exists
  // whole somewhere in the folder.
  if (!keptValues && !SomeFileHolds(dataDir, *hostile.preferences)) {
    failures.push_back("the preferences were neither kept nor set aside byte for byte");
  }
  // Setting the file aside is not enough for these cases; the language must still be in the
  // current preferences.
  if (hostile.keepsLanguage && !(current.is_object() && current.value("SelectedLanguage_", "") == kBaseLanguage)) {
    failures.push_back(fmt::format("the preferences lost their language \"{}\" over one bad value", kBaseLanguage));
  }
}

}  // namespace

HostileOutcome RunHostileCase(const HostileCase& hostile, const HostileBase& base, const Catalogue& catalogue) {
  HostileOutcome outcome;
  auto& failures = outcome.failures;
  TempDir dir;
  WriteHostileCase(hostile, dir.path());

  const bool saves = hostile.flow == CaseFlow::SaveAndRestart;
  // The first print comes before any change, so the front line is the record as loaded and the
  // back line is the record the restart must bring back. Without a save they are the same line.
  std::string firstScript = "print record\n";
  if (saves) firstScript += fmt::format("set openedSmallCases {}\npause\nprint record\n", kChangedSmallCases);
  Start first = RunOnce(dir.path(), firstScript, "first start", failures);
  if (first.crashed) {
    outcome.crashed = true;
    return outcome;
  }
  const Json loaded = first.lines.empty() ? Json() : first.lines.front();
  CheckRecord(loaded, catalogue, "first start", failures);
  outcome.used = HoldsBaseProgress(loaded, hostile.mutatedField);
  // The expected records go through text and the parser, as the printed ones did, so that like is
  // compared with like. A null `stored` stands for the base record.
  const Json written = Json::parse(base.record.dump());
  const Json stored = hostile.stored.is_null() ? written : Json::parse(hostile.stored.dump());
  outcome.repaired = outcome.used && loaded != stored;

  if (hostile.use == SaveUse::Used && !outcome.used) failures.push_back("the save was not used: progress is lost");
  if (hostile.use == SaveUse::SetAside && outcome.used) failures.push_back("a save that is not a player was used");
  if (hostile.name == "intact" && loaded != written) failures.push_back("the intact save did not load as written");

  // Every file that did not give the record is still there, byte for byte.
  if (hostile.save && (!outcome.used || hostile.backup) && !SomeFileHolds(dir.path(), *hostile.save)) {
    // With a backup present the save must be kept even when progress was found, since that
    // progress may have come from the backup.
    failures.push_back("the save that was not used is not kept byte for byte");
  }
  if (hostile.backup && !outcome.used && !SomeFileHolds(dir.path(), *hostile.backup)) {
    failures.push_back("the backup that was not used is not kept byte for byte");
  }

  Start second = RunOnce(dir.path(), "print record\n", "second start", failures);
  if (second.crashed) {
    outcome.crashed = true;
    return outcome;
  }
  const Json again = second.lines.empty() ? Json() : second.lines.front();
  CheckRecord(again, catalogue, "second start", failures);
  const Json expected = first.lines.empty() ? Json() : first.lines.back();
  // Fields that WithoutRefreshedFields removes are left out on both sides, so they may differ
  // between the two starts.
  if (WithoutRefreshedFields(again) != WithoutRefreshedFields(expected)) {
    failures.push_back(saves ? "the record saved before the restart did not come back"
                             : "the record did not survive a restart without a save");
  }
  CheckPreferences(hostile, dir.path(), failures);
  return outcome;
}

}  // namespace zark::testing
