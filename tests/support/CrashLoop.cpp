#include "support/CrashLoop.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/http/LoopbackServer.h"
#include "engine/storage/Files.h"
#include "game/ledger/Ledger.h"
#include "game/startup/RecordSetup.h"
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
constexpr int kMaxBattleWaits = 30;
constexpr int kSavesPerPause = 3;
constexpr int kActionsPerPause = 200;
// Waiting for a line that must come (the record at start-up) is bounded too.
constexpr auto kPatience = std::chrono::seconds(60);
// A change acknowledged this long before a kill must be in the save.
constexpr auto kMayLose = std::chrono::seconds(1);

// The counters no play takes back: a start behind any of them lost a change.
std::vector<int64_t> Progress(const Json& record) {
  auto count = [&](const char* key) {
    int64_t n = 0;
    if (record.contains(key) && record[key].is_array()) {
      for (const auto& flag : record[key]) n += flag.is_boolean() && flag.get<bool>();
    }
    return n;
  };
  std::vector<int64_t> progress;
  for (const char* key : {"openedSmallCases", "openedBigCases", "openedMegaCases", "maxTrophy"}) {
    progress.push_back(record.value(key, int64_t{-1}));
  }
  for (const char* key : {"receivedTrophyStage", "receivedZarkPassStageFree", "receivedZarkPassStageCommercial"}) {
    progress.push_back(count(key));
  }
  progress.push_back(record.value("buyedZarkPass", false));
  return progress;
}

// A record as two starts of the same save print it: without what the refresh moves on
// and the minigame cool-downs, which count down with the clock.
Json Comparable(const Json& record) {
  Json comparable = WithoutRefreshedFields(record);
  if (comparable.is_object()) {
    comparable.erase("cooldownMinigame0");
    comparable.erase("cooldownMinigame1");
  }
  return comparable;
}

// What the ledger holds, in the terms a save can be held to: the events of each kind and
// the currencies they moved.
struct LedgerStory {
  std::map<LedgerKind, int64_t> events;
  LedgerTotals totals;
  int64_t trophies = 0;
  bool operator==(const LedgerStory& other) const {
    return events == other.events && totals.boxesByKind == other.totals.boxesByKind &&
           totals.gemsEarned == other.totals.gemsEarned && totals.gemsSpent == other.totals.gemsSpent &&
           totals.coinsEarned == other.totals.coinsEarned && totals.coinsSpent == other.totals.coinsSpent &&
           trophies == other.trophies;
  }
};

LedgerStory ReadStory(const std::string& path) {
  LedgerStory story;
  Ledger ledger;
  if (ledger.OpenToRead(path)) return story;  // none yet: nothing was filed
  story.totals = ledger.Totals();
  for (const LedgerEntry& entry : ledger.Read()) {
    ++story.events[entry.kind];
    story.trophies += entry.trophies;
  }
  return story;
}

// What the game showed done, with the ledger as it stood then, and when the test saw it.
struct Ack {
  Json record;
  LedgerStory ledger;
  Clock::time_point at;
};

class CrashLoop {
 public:
  CrashLoop(uint64_t seed, const Catalogue& catalogue)
      : random_(seed), catalogue_(catalogue), first_(CreateFirstRecord(catalogue)) {}

  CrashFigures figures;

  // One life of the game: its start checked, then actions until the kill.
  void Session(int number) {
    DriverProcess game({"--data-dir", dir_.path(), "--seed", std::to_string(number + 1)}, dir_.File("stderr"));
    const auto spawned = Clock::now();
    // Kills land in the start-up and among the next few actions, and lives long enough that
    // some changes were acknowledged over a second before. The times are measured, not assumed:
    // a loaded machine or a sanitizer build is many times slower. Until one action has been
    // measured, the life runs through one action.
    const bool measured = actionMicros_ > 0;
    const int64_t play = std::max<int64_t>(3 * actionMicros_, std::chrono::microseconds(2 * kMayLose).count());
    std::uniform_int_distribution<int64_t> delay(0, startMicros_ + play);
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
      const auto actionStart = Clock::now();
      if (!Act(game, deadline)) break;
      const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - actionStart).count();
      actionMicros_ = measured ? (actionMicros_ * 3 + took) / 4 : took;
      if (!measured) break;
    }
    if (game.ended()) Problem(figures.corrupt, "the game ended on its own: " + Tail());
    game.Kill();
    killedAt_ = Clock::now();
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

  std::string LedgerPath() const { return dir_.File("PlayerLedger.db"); }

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
    const LedgerStory story = ReadStory(LedgerPath());
    CheckNothingLost(record);
    CheckLedgerAgrees(record, parsed, story);
    acks_ = {{record, story, Clock::now()}};
  }

  // Every change acknowledged a second before the kill is in the record: it is that
  // acknowledged record or a later one, never behind it.
  void CheckNothingLost(const Json& record) {
    const std::vector<Ack>& life = acks_;
    if (life.empty()) return;
    const Json now = Comparable(record);
    size_t floor = 0;
    for (size_t i = 0; i < life.size(); ++i) {
      if (life[i].at + kMayLose <= killedAt_) floor = i;
    }
    bool atOrAfterFloor = false;
    std::optional<size_t> matchesEarlier;
    for (size_t i = 0; i < life.size(); ++i) {
      if (Comparable(life[i].record) != now) continue;
      if (i >= floor)
        atOrAfterFloor = true;
      else
        matchesEarlier = i;
    }
    const Json& kept = life[floor].record;
    const auto behind = Progress(record), needed = Progress(kept);
    const bool behindProgress = !std::equal(behind.begin(), behind.end(), needed.begin(), needed.end(),
                                            [](int64_t have, int64_t need) { return have >= need; });
    const bool sameAsKept = Comparable(kept) == now;
    if (!atOrAfterFloor && (behindProgress || (matchesEarlier && !sameAsKept))) {
      std::string differing;
      const Json keptFields = Comparable(kept);
      for (const auto& [key, value] : keptFields.items()) {
        if (!now.contains(key) || now[key] != value) differing += (differing.empty() ? "" : ", ") + key;
      }
      const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(killedAt_ - life[floor].at).count();
      Problem(figures.lost, fmt::format("the start came back as the record acknowledged {} of the life's {} "
                                        "(or behind it); the one acknowledged {} ms before the kill was {} "
                                        "(it differs in {})",
                                        matchesEarlier ? std::to_string(*matchesEarlier) : "-", life.size(), before,
                                        floor, differing));
    }
  }

  // The ledger beside the save tells the same story: as many boxes of each kind as the
  // record counts, the first record's trophies moved by its battles, and when the record is
  // one acknowledged, exactly the ledger as it stood then.
  void CheckLedgerAgrees(const Json& printed, const PlayerData& record, const LedgerStory& story) {
    std::vector<std::string> differences;
    const std::pair<const char*, int64_t> saved[] = {
        {"small", record.openedSmallCases}, {"big", record.openedBigCases}, {"mega", record.openedMegaCases}};
    for (const auto& [kind, count] : saved) {
      const auto filed = story.totals.boxesByKind.count(kind) ? story.totals.boxesByKind.at(kind) : 0;
      if (filed != count) differences.push_back(fmt::format("{} boxes: {} filed, {} saved", kind, filed, count));
    }
    if (first_.trophy + story.trophies != record.trophy) {
      differences.push_back(
          fmt::format("trophies: {} by the ledger, {} saved", first_.trophy + story.trophies, record.trophy));
    }
    const Json now = Comparable(printed);
    bool acknowledged = false, sameLedger = false;
    for (const Ack& ack : acks_) {
      if (Comparable(ack.record) != now) continue;
      acknowledged = true;
      sameLedger = sameLedger || ack.ledger == story;
    }
    if (acknowledged && !sameLedger)
      differences.push_back("the ledger is not the one the record was acknowledged with");
    if (differences.empty()) return;
    std::string text;
    for (const auto& difference : differences) text += (text.empty() ? "" : "; ") + difference;
    Problem(figures.disagreements, "the ledger and the save disagree: " + text);
  }

  // One action chosen at random, then its record printed as acknowledged; false when the
  // deadline came first.
  bool Act(DriverProcess& game, Clock::time_point deadline) {
    using Action = bool (CrashLoop::*)(DriverProcess&, Clock::time_point);
    static constexpr Action kActions[] = {&CrashLoop::OpenBox,    &CrashLoop::OpenBox,     &CrashLoop::PlayBattle,
                                          &CrashLoop::PlayBattle, &CrashLoop::Exchange,    &CrashLoop::Claim,
                                          &CrashLoop::BuyPass,    &CrashLoop::PlayMinigame};
    // Pauses are rare, so what the game keeps is mostly what it saved of its own accord.
    std::uniform_int_distribution<size_t> pick(0, std::size(kActions) - 1);
    const bool pause = std::uniform_int_distribution<int>(0, kActionsPerPause - 1)(random_) == 0;
    if (!(pause ? PauseSaves(game, deadline) : (this->*kActions[pick(random_)])(game, deadline))) return false;
    game.WriteLine("print record");
    auto after = game.ReadLine(deadline);
    if (!after) return false;
    acks_.push_back({Json::parse(*after, nullptr, false), ReadStory(LedgerPath()), Clock::now()});
    ++figures.acknowledged;
    return true;
  }

  // Taps the box reveal through to its end; false when the deadline came first.
  bool RevealToTheEnd(DriverProcess& game, Clock::time_point deadline) {
    for (int tap = 0;; ++tap) {
      game.WriteLine("print object Canvas/DropCasePanel");
      auto panel = game.ReadLine(deadline);
      if (!panel) return false;
      if (!Json::parse(*panel, nullptr, false).value("shown", true)) return true;
      if (tap == kMaxRevealTaps) {
        Problem(figures.corrupt, "a box did not close after " + std::to_string(kMaxRevealTaps) + " taps");
        return false;
      }
      game.WriteLine("tap Canvas/DropCasePanel");
      game.WriteLine("wait 2");
    }
  }

  bool Run(DriverProcess& game, std::initializer_list<const char*> commands) {
    for (const char* command : commands) {
      if (!game.WriteLine(command)) return false;
    }
    return true;
  }

  bool OpenBox(DriverProcess& game, Clock::time_point deadline) {
    return Run(game, {"tap Canvas/MainPanel/Boxes/SmallBox", "wait 3"}) && RevealToTheEnd(game, deadline);
  }

  bool PlayBattle(DriverProcess& game, Clock::time_point deadline) {
    if (!Run(game, {"tap Canvas/MainPanel/PlayButton", "wait 3"})) return false;
    for (int wait = 0; wait < kMaxBattleWaits; ++wait) {
      game.WriteLine("print object Canvas/BattleResultsPanel");
      auto panel = game.ReadLine(deadline);
      if (!panel) return false;
      if (Json::parse(*panel, nullptr, false).value("shown", false)) {
        return Run(game, {"tap Canvas/BattleResultsPanel/Continue", "wait 0.5"});
      }
      game.WriteLine("wait 1");
    }
    // A search that finds no battle is left, as a player would.
    return Run(game, {"tap Canvas/BattlePanel/Cancel", "wait 0.5"});
  }

  bool Exchange(DriverProcess& game, Clock::time_point) {
    return Run(game, {"tap Canvas/MainPanel/SideButtons/Shop", "tap Canvas/ShopPanel/GemPacks/0",
                      "tap Canvas/ShopPanel/CoinPacks/0", "tap Canvas/ShopPanel/Close", "wait 0.1"});
  }

  // The first trophy-road card and the first free pass reward, when they can be claimed.
  bool Claim(DriverProcess& game, Clock::time_point deadline) {
    return Run(game,
               {"tap Canvas/MainPanel/TrophyRoadButton", "wait 0.1", "tap Canvas/WayPanel/Road/Cards/0", "wait 0.2"}) &&
           RevealToTheEnd(game, deadline) &&
           Run(game, {"tap Canvas/WayPanel/Close", "tap Canvas/MainPanel/ZarkPassButton", "wait 0.1",
                      "tap Canvas/ZarkPass/Lanes/Free/0", "wait 0.2"}) &&
           RevealToTheEnd(game, deadline) && Run(game, {"tap Canvas/ZarkPass/Close", "wait 0.1"});
  }

  bool BuyPass(DriverProcess& game, Clock::time_point) {
    return Run(game, {"tap Canvas/MainPanel/ZarkPassButton", "tap Canvas/ZarkPass/zarkPassBuyBTN",
                      "tap Canvas/ZarkPass/zarkPassBuyPan/Dialog/Plain", "tap Canvas/confirmationPanel/Dialog/Yes",
                      "wait 0.2", "tap Canvas/ZarkPass/Close", "wait 0.1"});
  }

  // A star run of the first minigame, or nothing while it cools down: the stars it shows tapped.
  bool PlayMinigame(DriverProcess& game, Clock::time_point deadline) {
    if (!Run(game, {"call PanelsController.ChangePanel OpenMinigamesPanel", "wait 0.1",
                    "tap Canvas/minigamesPanel/minigamesContent/0", "wait 6", "print object Canvas/minigame0"})) {
      return false;
    }
    auto run = game.ReadLine(deadline);
    if (!run) return false;
    const Json shown = Json::parse(*run, nullptr, false);
    for (const auto& child : shown.value("children", Json::array())) {
      const std::string name = child.is_string() ? child.get<std::string>() : std::string();
      if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        game.WriteLine("tap Canvas/minigame0/" + name);
      }
    }
    return Run(game,
               {"wait 36", "tap Canvas/MinigamesResult/Done", "wait 1", "tap Canvas/minigamesPanel/Close", "wait 0.1"});
  }

  // Saving takes most of the disk's time: several pauses put kills inside one.
  bool PauseSaves(DriverProcess& game, Clock::time_point deadline) {
    for (int save = 0; save < kSavesPerPause; ++save) {
      saving_ = true;
      Run(game, {"pause", "resume", "print record"});
      if (!game.ReadLine(deadline)) return false;
      saving_ = false;
      ++figures.saves;
    }
    return true;
  }

  TempDir dir_;
  std::mt19937_64 random_;
  const Catalogue& catalogue_;
  const PlayerData first_;
  int64_t startMicros_ = 500000;
  int64_t actionMicros_ = 0;  // one action; 0 until the first is measured
  std::vector<Ack> acks_;     // of the life running or the one the kill ended: its start first
  Clock::time_point killedAt_;
  bool saving_ = false;  // a pause was sent in this life of the game and not yet confirmed
  std::set<std::string> setAside_;
};

}  // namespace

CrashFigures RunCrashLoop(int kills, uint64_t seed, const Catalogue& catalogue) {
  // Online, so the minigames open.
  LoopbackServer server(LoopbackServer::Mode::Ok);
  ::setenv("ZARKBOX_PROBE_URL", server.Url().c_str(), 1);
  CrashLoop loop(seed, catalogue);
  for (int i = 0; i < kills; ++i) loop.Session(i);
  loop.FinalStart();
  ::unsetenv("ZARKBOX_PROBE_URL");
  return loop.figures;
}

}  // namespace zark::testing
