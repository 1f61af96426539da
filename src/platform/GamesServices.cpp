/*
 * Keeps score tables per leaderboard in memory, mirrors them to a JSON file and passes reports on
 * to a web address when one is configured. Initialize resets the state and loads the file; before
 * it, ReportScore does nothing. A report then takes two separate paths: Remember and Tick put it
 * in the tables and the file, while Queue and SendNext send it. The flag changed_ links the tables
 * to the file, and sending_ links a request to its completion, which starts the next one.
 */
#include "platform/GamesServices.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/http/HttpAddress.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/Files.h"

namespace zark::platform {

namespace {
// Far more than the kept scores take; an older game kept every report.
constexpr size_t kLargestStore = 4u << 20;
constexpr int kStoreDepth = 4;
}  // namespace

// Defined here rather than in the header, where HttpClient is only declared: unique_ptr needs the
// complete type to destroy it.
GamesServices::GamesServices() = default;
GamesServices::~GamesServices() = default;

void GamesServices::Initialize(GamesServicesConfig config, engine::MainThreadQueue& mainThread) {
  config_ = std::move(config);
  initialized_ = true;
  kept_.clear();
  changed_ = false;
  lastWrite_.reset();
  waiting_.clear();
  sending_ = false;
  http_.reset();
  if (!config_.reportUrl.empty()) {
    if (auto problem = engine::SecureAddressProblem(config_.reportUrl)) {
      Log("Scores are kept on this device only: " + *problem);
    } else {
      http_ = std::make_unique<engine::HttpClient>(mainThread);
    }
  }
  // Comes last, since it needs the new storePath and an emptied kept_. Loading leaves changed_
  // false, so a file that was just read is not written straight back.
  Read();
}

void GamesServices::Read() {
  const std::string& path = config_.storePath;
  if (path.empty() || !engine::FileExists(path)) return;
  auto read = engine::ReadFile(path, kLargestStore);
  if (!read.bytes) return SetAside(read.error);
  std::string error;
  nlohmann::json doc = engine::ParseBoundedJson(*read.bytes, kStoreDepth, error);
  if (!doc.is_array()) return SetAside(error.empty() ? "not a list of scores" : error);
  for (const auto& entry : doc) {
    // The object test must come first, because value() throws on anything else. A missing key
    // yields null, which fails the type test, so one bad entry is skipped and the rest still load.
    if (!entry.is_object() || !entry.value("leaderboard", nlohmann::json()).is_string() ||
        !entry.value("score", nlohmann::json()).is_number_integer() ||
        !entry.value("time", nlohmann::json()).is_number_integer()) {
      continue;
    }
    Remember({entry["leaderboard"].get<std::string>(), entry["score"].get<int64_t>(), entry["time"].get<int64_t>()});
  }
}

void GamesServices::SetAside(const std::string& why) {
  const std::string& path = config_.storePath;
  const std::string aside = engine::FreeSiblingName(path, "unreadable");
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  // With storePath empty, Tick and Flush both skip writing. The line is logged before the clearing
  // because path is a reference to that same string.
  if (ec) {
    // Left where it is, and never written over: the scores stay in memory only.
    Log("The kept scores " + path + " (" + why + ") could not be set aside: " + ec.message() +
        "; the new scores are not kept");
    config_.storePath.clear();
    return;
  }
  Log("The kept scores " + path + " (" + why + ") are set aside as " + aside + "; the leaderboards start again");
}

void GamesServices::Authenticate(const std::function<void(bool)>& done) {
  signedIn_ = initialized_;
  if (done) done(signedIn_);
}

void GamesServices::ReportScore(int64_t score, const std::string& leaderboardId) {
  if (!initialized_) return;
  // Remember refuses a new board too, but the report would still reach Queue; returning here stops
  // the sending as well. A board already kept passes even when the table is full.
  if (!kept_.contains(leaderboardId) && kept_.size() >= kMostBoards) {
    Log("A score for one leaderboard more than " + std::to_string(kMostBoards) + " is neither kept nor sent");
    return;
  }
  const int64_t now =
      config_.now
          ? config_.now()
          : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
  const ScoreReport report{leaderboardId, score, now};
  // A score too low to be kept leaves changed_ alone but is still queued below.
  if (Remember(report)) changed_ = true;
  Tick();
  if (http_) Queue(report);
}

bool GamesServices::Remember(const ScoreReport& report) {
  auto board = kept_.find(report.leaderboardId);
  if (board == kept_.end()) {
    if (kept_.size() >= kMostBoards) return false;
    board = kept_.emplace(report.leaderboardId, std::vector<ScoreReport>{}).first;
  }
  std::vector<ScoreReport>& scores = board->second;
  // A repeated score keeps its earliest time: with 50 kept at time 100, a report of 50 at 120
  // changes nothing, while one at 90 moves the time back to 90.
  auto same = std::find_if(scores.begin(), scores.end(), [&](const ScoreReport& r) { return r.score == report.score; });
  if (same != scores.end()) {
    if (report.unixSeconds >= same->unixSeconds) return false;
    same->unixSeconds = report.unixSeconds;
    return true;
  }
  // Inserting before the first lower score keeps the list in descending order, which Best relies
  // on. On a full board of 100, 90, down to 10, a 55 goes in before 50 and the 10 drops off the
  // end; a 5 finds nothing lower and is refused.
  auto lower = std::find_if(scores.begin(), scores.end(), [&](const ScoreReport& r) { return r.score < report.score; });
  if (lower == scores.end() && scores.size() >= kKeptScores) return false;
  scores.insert(lower, report);
  if (scores.size() > kKeptScores) scores.pop_back();
  return true;
}

void GamesServices::Tick() {
  if (!changed_ || config_.storePath.empty()) return;
  // After a write at 10.0, a change at 10.4 stays in memory until a call at 11.0 or later. The
  // first write after Initialize does not wait, as lastWrite_ is empty.
  if (lastWrite_ && Clock() - *lastWrite_ < kKeepEverySeconds) return;
  Write();
}

void GamesServices::Flush() {
  if (changed_ && !config_.storePath.empty()) Write();
}

void GamesServices::Write() {
  nlohmann::json doc = nlohmann::json::array();
  for (const auto& [board, scores] : kept_) {
    for (const auto& r : scores) doc.push_back({{"leaderboard", board}, {"score", r.score}, {"time", r.unixSeconds}});
  }
  // Set before the outcome is known, so a failing write is spaced like a good one. On failure
  // changed_ stays true, which makes a later Tick or Flush try again.
  lastWrite_ = Clock();
  if (auto error = engine::WriteFileAtomic(config_.storePath, doc.dump(1))) {
    // Tried again a second later; one line for a run of failures.
    if (!writeFailed_) Log("The scores could not be kept: " + *error);
    writeFailed_ = true;
    return;
  }
  writeFailed_ = false;
  changed_ = false;
}

void GamesServices::Queue(const ScoreReport& report) {
  // The replacement keeps its place in the line: with A:20 and B:5 waiting, a new A:30 gives A:30,
  // B:5. The newest report wins, even with a lower score.
  auto same = std::find_if(waiting_.begin(), waiting_.end(),
                           [&](const ScoreReport& r) { return r.leaderboardId == report.leaderboardId; });
  if (same != waiting_.end()) {
    *same = report;
  } else {
    waiting_.push_back(report);
  }
  SendNext();
}

void GamesServices::SendNext() {
  if (sending_ || waiting_.empty() || !http_) return;
  // Copied and removed before sending, so a newer report to the same board waits as an entry of
  // its own and leaves the one under way alone.
  const ScoreReport report = waiting_.front();
  waiting_.pop_front();
  sending_ = true;
  engine::HttpRequest request;
  request.url = engine::WithQuery(config_.reportUrl,
                                  {{"leaderboard", report.leaderboardId}, {"score", std::to_string(report.score)}});
  request.protocols = "https,http";
  request.timeoutSeconds = config_.timeoutSeconds;
  request.connectTimeoutSeconds = config_.connectTimeoutSeconds;
  request.followRedirects = false;
  request.statusOnly = true;
  const std::string where = engine::HttpClient::LoggableAddress(config_.reportUrl);
  // The client drops its completions when it goes, and it goes with this.
  http_->Get(request, [this, where](const engine::HttpResponse& response) {
    if (!response.ok) Log("A score report to " + where + " failed: " + response.error);
    // Cleared after a failure too: the failed report is not queued again, and the next one gets
    // its turn.
    sending_ = false;
    SendNext();
  });
}

void GamesServices::ShowLeaderboardUI() {
  if (initialized_ && screen_) screen_->ShowLeaderboards(*this);
}

void GamesServices::Shutdown() {
  Flush();
  // Dropping the client also drops the completion that would clear sending_, so it is cleared by
  // hand below. Later reports are still kept, but without http_ they are not queued.
  http_.reset();
  waiting_.clear();
  sending_ = false;
}

double GamesServices::Clock() const {
  if (config_.clock) return config_.clock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<ScoreReport> GamesServices::Reports(const std::string& leaderboardId) const {
  auto board = kept_.find(leaderboardId);
  return board == kept_.end() ? std::vector<ScoreReport>{} : board->second;
}

std::optional<ScoreReport> GamesServices::Best(const std::string& leaderboardId) const {
  auto scores = Reports(leaderboardId);
  if (scores.empty()) return std::nullopt;
  return scores.front();
}

}  // namespace zark::platform
