/*
 * Keeps a list of score reports in memory and in a local JSON file, and can also send each new one
 * to a configured address. Initialize loads the kept list and must come before the other calls,
 * which otherwise do nothing or find no scores. The local list is what Reports and Best answer
 * from; the network is only a copy outwards, so a failed request costs no local score.
 */
#include "platform/GamesServices.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/http/HttpAddress.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/Files.h"

namespace zark::platform {

namespace {
constexpr size_t kLargestStore = 4u << 20;
constexpr int kStoreDepth = 4;
}  // namespace

GamesServices::GamesServices() = default;
GamesServices::~GamesServices() = default;

void GamesServices::Initialize(GamesServicesConfig config, engine::MainThreadQueue& mainThread) {
  config_ = std::move(config);
  initialized_ = true;
  reports_.clear();
  if (!config_.reportUrl.empty()) {
    if (auto problem = engine::SecureAddressProblem(config_.reportUrl)) {
      // Without a client ReportScore skips sending, while keeping scores locally still works.
      Log("Scores are kept on this device only: " + *problem);
    } else {
      http_ = std::make_unique<engine::HttpClient>(mainThread);
    }
  }
  // No file yet is an ordinary first start and is not logged.
  if (config_.storePath.empty() || !engine::FileExists(config_.storePath)) return;
  auto read = engine::ReadFile(config_.storePath, kLargestStore);
  std::string error;
  nlohmann::json doc = read.bytes ? engine::ParseBoundedJson(*read.bytes, kStoreDepth, error) : nlohmann::json();
  if (!doc.is_array()) {
    Log("The kept scores could not be read; the leaderboards start again");
    return;
  }
  for (const auto& entry : doc) {
    // The object test comes first because value() throws on anything else. A missing key yields
    // null, fails its type test and skips just this entry, which the next Keep then leaves out of
    // the file.
    if (!entry.is_object() || !entry.value("leaderboard", nlohmann::json()).is_string() ||
        !entry.value("score", nlohmann::json()).is_number_integer() ||
        !entry.value("time", nlohmann::json()).is_number_integer()) {
      continue;
    }
    reports_.push_back({entry["leaderboard"].get<std::string>(), entry["score"].get<int64_t>(),
                        entry["time"].get<int64_t>()});
  }
}

void GamesServices::Authenticate(const std::function<void(bool)>& done) {
  // Signing in is local and asks no server; `done` is called before this returns.
  signedIn_ = initialized_;
  if (done) done(signedIn_);
}

void GamesServices::ReportScore(int64_t score, const std::string& leaderboardId) {
  if (!initialized_) return;
  const int64_t now = config_.now ? config_.now()
                                  : std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count();
  reports_.push_back({leaderboardId, score, now});
  // Written before sending, so the score is on disk whatever becomes of the request.
  Keep();
  if (http_) Send(reports_.back());
}

void GamesServices::Keep() {
  if (config_.storePath.empty()) return;
  // The file is one JSON array, so it is written anew with all reports each time.
  nlohmann::json doc = nlohmann::json::array();
  for (const auto& r : reports_) doc.push_back({{"leaderboard", r.leaderboardId}, {"score", r.score}, {"time", r.unixSeconds}});
  if (auto error = engine::WriteFileAtomic(config_.storePath, doc.dump(1))) Log("The scores could not be kept: " + *error);
}

void GamesServices::Send(const ScoreReport& report) {
  engine::HttpRequest request;
  request.url = engine::WithQuery(config_.reportUrl,
                                  {{"leaderboard", report.leaderboardId}, {"score", std::to_string(report.score)}});
  request.protocols = "https,http";
  request.timeoutSeconds = config_.timeoutSeconds;
  request.connectTimeoutSeconds = config_.connectTimeoutSeconds;
  request.followRedirects = false;
  request.statusOnly = true;
  const std::string where = engine::HttpClient::LoggableAddress(config_.reportUrl);
  // The callback holds copies and not `this`, so it does not depend on this object when the
  // response arrives. A failure is logged and not tried again.
  auto log = config_.log;
  http_->Get(request, [where, log](const engine::HttpResponse& response) {
    if (!response.ok && log) log("A score report to " + where + " failed: " + response.error);
  });
}

void GamesServices::ShowLeaderboardUI() {
  if (initialized_ && screen_) screen_->ShowLeaderboards(*this);
}

// Scores reported afterwards are still kept locally, as ReportScore sends only while there is a
// client.
void GamesServices::Shutdown() { http_.reset(); }

std::vector<ScoreReport> GamesServices::Reports(const std::string& leaderboardId) const {
  std::vector<ScoreReport> out;
  std::copy_if(reports_.begin(), reports_.end(), std::back_inserter(out),
               [&](const ScoreReport& r) { return r.leaderboardId == leaderboardId; });
  return out;
}

std::optional<ScoreReport> GamesServices::Best(const std::string& leaderboardId) const {
  std::optional<ScoreReport> best;
  for (const auto& r : Reports(leaderboardId)) {
    // Only a higher score replaces the best, so the earliest of equals wins: of 50, 80, 80 it is
    // the second report.
    if (!best || r.score > best->score) best = r;
  }
  return best;
}

}  // namespace zark::platform
