#pragma once

#include <cstdint>
#include <functional>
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
};

class GamesServices;

// Where the leaderboards are drawn.
class LeaderboardHost {
 public:
  virtual ~LeaderboardHost() = default;
  virtual void ShowLeaderboards(const GamesServices& services) = 0;
};

// Our local games-services client: the player signs in as the local player
// of this device, and every score report is kept (and, where an address is
// configured, sent there too; a failed sending is only logged).
class GamesServices {
 public:
  GamesServices();
  ~GamesServices();
  GamesServices(const GamesServices&) = delete;
  GamesServices& operator=(const GamesServices&) = delete;

  // The configuration of a client that keeps its reports in memory only.
  static GamesServicesConfig DefaultConfiguration() { return {}; }
  // Reads the reports kept before; the sending runs its completions on the frame loop.
  void Initialize(GamesServicesConfig config, engine::MainThreadQueue& mainThread);
  // Makes this client the game's social platform.
  void Activate() { active_ = initialized_; }
  void Authenticate(const std::function<void(bool signedIn)>& done = {});
  void ReportScore(int64_t score, const std::string& leaderboardId);
  void ShowLeaderboardUI();
  void SetScreen(LeaderboardHost* screen) { screen_ = screen; }
  // Stops sending: requests in flight are dropped, none completes later.
  void Shutdown();

  // The reports of one board, oldest first, and the best of them.
  std::vector<ScoreReport> Reports(const std::string& leaderboardId) const;
  std::optional<ScoreReport> Best(const std::string& leaderboardId) const;

  bool initialized() const { return initialized_; }
  bool active() const { return active_; }
  bool signedIn() const { return signedIn_; }

 private:
  void Keep();
  void Send(const ScoreReport& report);
  void Log(const std::string& line) const {
    if (config_.log) config_.log(line);
  }

  GamesServicesConfig config_;
  bool initialized_ = false;
  bool active_ = false;
  bool signedIn_ = false;
  std::vector<ScoreReport> reports_;
  LeaderboardHost* screen_ = nullptr;
  std::unique_ptr<engine::HttpClient> http_;
};

}  // namespace zark::platform
