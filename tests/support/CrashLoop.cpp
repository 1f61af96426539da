#include "support/CrashLoop.h"

#include <filesystem>
#include <optional>
#include <random>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "game/state/RecordJson.h"
#include "support/DriverProcess.h"
#include "support/RecordInvariants.h"
#include "support/RecordProgress.h"
#include "support/SanitizerReport.h"
#include "support/TempDir.h"

namespace zark::testing {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = DriverProcess::Clock;

constexpr int kMaxRevealTaps = 40;
constexpr int kSavesPerBox = 3;
// Waiting for a line that must come (the record at start-up) is bounded too.
constexpr auto kPatience = std::chrono::seconds(60);

int OpenedBoxes(const Json& record) { return record.value("openedSmallCases", -1); }

class CrashLoop {
 public:
  CrashLoop(uint64_t seed, const Catalogue& catalogue) : random_(seed), catalogue_(catalogue) {}

  CrashFigures figures;

  // One life of the game: its start checked, then boxes and saves until the kill.
  void Session(int number) {
    DriverProcess game({"--data-dir", dir_.path(), "--seed", std::to_string(number + 1)}, dir_.File("stderr"));
    const auto spawned = Clock::now();
    // Kills land in the start-up and among the next two boxes and their saves. The times are
    // measured, not assumed: a loaded machine or a sanitizer build is many times slower. Until
    // one box has been measured, the life runs through one box and its saves.
    const bool measured = boxMicros_ > 0;
    std::uniform_int_distribution<int64_t> delay(0, startMicros_ + 2 * boxMicros_);
    const auto deadline = spawned + (measured ? std::chrono::microseconds(delay(random_))
                                              : std::chrono::duration_cast<std::chrono::microseconds>(kPatience));

    game.WriteLine("print record");
    auto first = game.ReadLine(deadline);
    if (first) {
      const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - spawned).count();
      startMicros_ = (startMicros_ * 3 + took) / 4;
      CheckStart(Json::parse(*first, nullptr, false));
    }
    while (first && !game.ended() && Clock::now() < deadline) {
      const auto boxStart = Clock::now();
      if (!OpenAndSave(game, deadline)) break;
      const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - boxStart).count();
      boxMicros_ = measured ? (boxMicros_ * 3 + took) / 4 : took;
      if (!measured) break;
    }
    if (game.ended()) Problem(figures.corrupt, "the game ended on its own: " + Tail());
    game.Kill();
    ++figures.kills;
    if (saving_) ++figures.killsInSave;
    saving_ = false;
  }

  // The start after the last kill.
  void FinalStart() {
    DriverProcess game({"--data-dir", dir_.path()}, dir_.File("stderr"));
    game.WriteLine("print record");
    auto first = game.ReadLine(Clock::now() + kPatience);
    if (!first) {
      Problem(figures.corrupt, "the last start printed no record: " + Tail());
      return;
    }
    CheckStart(Json::parse(*first, nullptr, false));
  }

 private:
  void Problem(int& counter, const std::string& what) {
    ++counter;
    figures.problems.push_back(fmt::format("after kill {}: {}", figures.kills, what));
  }

  std::string Tail() const {
    std::string err = ReadText(dir_.File("stderr"));
    std::string report = SanitizerReport(err);
    return report.empty() ? err.substr(err.size() > 300 ? err.size() - 300 : 0) : report;
  }

  void CheckStart(const Json& record) {
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      std::string name = entry.path().filename().string();
      // An interrupted write's temporary file is gone once the game has started.
      if (name.ends_with(engine::kTempSuffix)) Problem(figures.corrupt, "a stale temporary file was left: " + name);
      if (name.find("unreadable") != std::string::npos && !setAside_.count(name)) {
        setAside_.insert(name);
        Problem(figures.corrupt, "a file was set aside as unreadable: " + name);
      }
    }
    PlayerData parsed;
    std::vector<std::string> repairs;
    if (!record.is_object() || RecordFromJson(record, parsed, PlayerData{}, repairs) || !repairs.empty()) {
      Problem(figures.corrupt, "the start printed no readable record");
      return;
    }
    for (const auto& rule : BrokenRecordRules(parsed, catalogue_)) Problem(figures.corrupt, "a broken rule: " + rule);

    const Json now = WithoutRefreshedFields(record);
    const bool isConfirmed = confirmed_ && now == WithoutRefreshedFields(*confirmed_);
    const bool isInFlight = inFlight_ && now == WithoutRefreshedFields(*inFlight_);
    const int floor = confirmed_ ? OpenedBoxes(*confirmed_) : 0;
    const int ceiling = inFlight_ ? OpenedBoxes(*inFlight_) : floor;
    if (!isConfirmed && !isInFlight && !(confirmed_ == std::nullopt && OpenedBoxes(record) == 0)) {
      // A record past the one in flight is a later save of the game's own, not a loss.
      if (OpenedBoxes(record) <= ceiling) {
        Problem(figures.lost, fmt::format("the record holds {} opened boxes; the last confirmed save held {}",
                                          OpenedBoxes(record), floor));
      }
    }
    confirmed_ = record;
    inFlight_.reset();
  }

  // One small box tapped through to its end, then a save; false when the deadline came first.
  bool OpenAndSave(DriverProcess& game, Clock::time_point deadline) {
    game.WriteLine("tap Canvas/MainPanel/Boxes/SmallBox");
    game.WriteLine("wait 3");
    for (int tap = 0;; ++tap) {
      if (tap == kMaxRevealTaps) {
        Problem(figures.corrupt, "a small box did not close after " + std::to_string(kMaxRevealTaps) + " taps");
        return false;
      }
      game.WriteLine("tap Canvas/DropCasePanel");
      game.WriteLine("wait 2");
      game.WriteLine("print object Canvas/DropCasePanel");
      auto panel = game.ReadLine(deadline);
      if (!panel) return false;
      if (!Json::parse(*panel, nullptr, false).value("shown", true)) break;
    }
    game.WriteLine("print record");
    auto before = game.ReadLine(deadline);
    if (!before) return false;
    // Saving takes most of the disk's time: several saves per box put more kills inside one.
    for (int save = 0; save < kSavesPerBox; ++save) {
      inFlight_ = Json::parse(*before, nullptr, false);
      saving_ = true;
      game.WriteLine("pause");
      game.WriteLine("resume");
      game.WriteLine("print record");
      auto after = game.ReadLine(deadline);
      if (!after) return false;
      saving_ = false;
      confirmed_ = inFlight_;
      inFlight_.reset();
      ++figures.saves;
    }
    return true;
  }

  TempDir dir_;
  std::mt19937_64 random_;
  const Catalogue& catalogue_;
  int64_t startMicros_ = 500000;
  int64_t boxMicros_ = 0;  // one small box and its saves; 0 until the first is measured
  std::optional<Json> confirmed_;
  std::optional<Json> inFlight_;
  bool saving_ = false;  // a pause was sent in this life of the game and not yet confirmed
  std::set<std::string> setAside_;
};

}  // namespace

CrashFigures RunCrashLoop(int kills, uint64_t seed, const Catalogue& catalogue) {
  CrashLoop loop(seed, catalogue);
  for (int i = 0; i < kills; ++i) loop.Session(i);
  loop.FinalStart();
  return loop.figures;
}

}  // namespace zark::testing
