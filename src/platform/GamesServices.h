#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zark::engine {
class HttpClient;
class MainThreadQueue;
}  // namespace zark::engine

namespace zark::platform {

// One score reported to a leaderboard, with the time of the report in
// seconds since 1970 (UTC).
struct ScoreReport {
  std::string leaderboardId;
  int64_t score = 0;
  int64_t unixSeconds = 0;
};

// How the client runs: where it keeps the reports (none: in memory only),
// and the HTTPS address that also receives them (none: kept locally only).
struct GamesServicesConfig {
  std::string storePath;
  std::string reportUrl;
  double timeoutSeconds = 10.0;
  double connectTimeoutSeconds = 5.0;
  std::function<void(const std::string& line)> log;
  std::function<int64_t()> now;  // seconds since 1970; the system clock when unset
  // Seconds on a clock that only goes forward, which spaces the writes of
  // the kept scores; the system's steady clock when unset.
  std::function<double()> clock;
};

class GamesServices;

// Where the leaderboards are drawn.
class LeaderboardHost {
 public:
  virtual ~LeaderboardHost() = default;
  virtual void ShowLeaderboards(const GamesServices& services) = 0;
};

// Our local games-services client: the player signs in as the local player
// of this device, and the best scores of each board are kept (and every
// report, where an address is configured, is sent there too; a failed
// sending is only logged). The reports are sent one at a time; while one
// is on its way, a newer report to the same board replaces the one still
// waiting, so no more wait than there are boards. The kept scores are
// written at most once a second, from a report or from Tick, and at Shutdown.
class GamesServices {
 public:
  static constexpr size_t kKeptScores = 10;  // per board, the best
  static constexpr size_t kMostBoards = 8;   // a report to a further board is neither kept nor sent
  static constexpr double kKeepEverySeconds = 1.0;

  GamesServices();
  ~GamesServices();
  GamesServices(const GamesServices&) = delete;
  GamesServices& operator=(const GamesServices&) = delete;

  // The configuration of a client that keeps its reports in memory only.
  static GamesServicesConfig DefaultConfiguration() { return {}; }
  // Reads the scores kept before (a file that does not read is set aside,
  // never overwritten); the sending runs its completions on the frame loop.
  void Initialize(GamesServicesConfig config, engine::MainThreadQueue& mainThread);
  // Makes this client the game's social platform.
  void Activate() { active_ = initialized_; }
  void Authenticate(const std::function<void(bool signedIn)>& done = {});
  void ReportScore(int64_t score, const std::string& leaderboardId);
  void ShowLeaderboardUI();
  void SetScreen(LeaderboardHost* screen) { screen_ = screen; }
  // Writes the kept scores if they changed and the last write is a second old.
  void Tick();
  // Writes the kept scores if they changed, whenever they were last written.
  void Flush();
  // Flushes and stops sending: requests in flight or waiting are dropped,
  // none completes later.
  void Shutdown();

  // The kept scores of one board, best first (each score once, with the
  // time it was first reported), and the best of them.
  std::vector<ScoreReport> Reports(const std::string& leaderboardId) const;
  std::optional<ScoreReport> Best(const std::string& leaderboardId) const;

  bool initialized() const { return initialized_; }
  bool active() const { return active_; }
  bool signedIn() const { return signedIn_; }

 private:
  void Read();
  void SetAside(const std::string& why);
  // Adds a report to the kept scores; true when they changed.
  bool Remember(const ScoreReport& report);
  void Write();
  void Queue(const ScoreReport& report);
  void SendNext();
  double Clock() const;
  void Log(const std::string& line) const {
    if (config_.log) config_.log(line);
  }

  GamesServicesConfig config_;
  bool initialized_ = false;
  bool active_ = false;
  bool signedIn_ = false;
  std::map<std::string, std::vector<ScoreReport>> kept_;  // by board, best first
  bool changed_ = false;                                  // since the last write
  std::optional<double> lastWrite_;
  bool writeFailed_ = false;  // the last write failed: the next failure is not logged again
  std::deque<ScoreReport> waiting_;
  bool sending_ = false;
  LeaderboardHost* screen_ = nullptr;
  std::unique_ptr<engine::HttpClient> http_;
};

}  // namespace zark::platform
