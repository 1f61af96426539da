// Controller: the outbound links, the one-time rating and community
// rewards, and the games services with their two leaderboards.

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "engine/sequence/Sequence.h"
#include "engine/settings/TimeoutSetting.h"
#include "game/links/LeaderboardScreen.h"
#include "game/startup/Controller.h"
#include "game/startup/ControllerParts.h"
#include "game/state/LedgerItems.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaturatingAdd.h"
#include "platform/Platform.h"

namespace zark {

namespace {

struct Link {
  const char* type;
  const char* setting;
};
// In the order the links are compared.
constexpr std::array<Link, 5> kLinks{{
    {"VK", "linkVK"},
    {"Ventrix", "linkVentrix"},
    {"Site", "linkSite"},
    {"RateUs", "linkRateUs"},
    {"PrivacyPolicy", "linkPrivacyPolicy"},
}};

constexpr int32_t kRateUsGems = 250;
constexpr int32_t kCommunityGems = 300;
constexpr const char* kTrophyBoardSetting = "leaderboardTrophies";
constexpr const char* kMegaBoxBoardSetting = "leaderboardMegaBoxes";
// PushLeaderboard reports only to ids of exactly this length, so an unset setting, read as an
// empty string, is passed over too.
constexpr size_t kBoardIdLength = 18;
constexpr double kLongestReportSeconds = 60.0;

// Writes the scores kept since the last write, once a second at most.
engine::Sequence KeepScores(engine::Component& owner, platform::GamesServices& services) {
  co_await engine::Wait{static_cast<float>(platform::GamesServices::kKeepEverySeconds)};
  services.Tick();
  // Each run waits, ticks once and starts a fresh coroutine on the owner in place of a loop.
  owner.StartCoroutine(KeepScores(owner, services));
}

}  // namespace

// A missing setting and a refused address end in the same log line. Nothing is returned, so
// callers carry on either way.
void Controller::OpenPage(const char* setting) {
  const auto url = engine().settings.Get(setting);
  if (!url || !platform->urls.Open(*url)) {
    engine().log.Write(std::string("The setting ") + setting +
                       " holds no http or https address; the page is not opened");
  }
}

// `type` must equal a name in kLinks exactly; any other text does nothing. "RateUs" alone goes on
// to hide its button and, the first time, to pay gems.
void Controller::Links(const std::string& type) {
  for (const Link& link : kLinks) {
    if (type != link.type) continue;
    OpenPage(link.setting);
    if (type == "RateUs") {
      SetShown(rateGameButton, false);
      PlayerData& p = record();
      if (!p.rateUsRewardReceived) {
        // Set before the payment, so every later press finds the flag and only opens the page.
        p.rateUsRewardReceived = true;
        PayReward("rating", [](PlayerData& r) { SaturatingAdd(r.gems, kRateUsGems); });
        updateValues();
      }
    }
    return;
  }
}

// The tick on the community button means "taken": shown here as the
// reward is taken, and by the bonuses panel whenever it was.
void Controller::RewardReceive(const std::string& type) {
  PlayerData& p = record();
  // This path opens the community page only together with the reward; once that is taken,
  // Links("VK") still opens it.
  if (type != "VK" || p.vkRewardReceived) return;
  p.vkRewardReceived = true;
  PayReward("community page", [](PlayerData& r) { SaturatingAdd(r.gems, kCommunityGems); });
  OpenPage("linkVK");
  SetShown(engine::ChildAt(vkBTN.get(), parts::CommunityButton::tick), true);
  updateValues();
}

// Runs `pay` on the record and books the difference it made, not an announced amount. Star points
// going from 10 to 35 are booked as an item of 25. `pay` must therefore make all its changes
// before it returns.
void Controller::PayReward(const std::string& subject, const std::function<void(PlayerData&)>& pay) {
  PlayerData& p = record();
  const RecordPurse before = RecordPurse::Of(p);
  const int64_t starPoints = p.starPoints;
  pay(p);
  LedgerEntry entry = PurseChange(LedgerKind::Reward, subject, before, p);
  // Star points have no column of their own: they go in as an item.
  if (p.starPoints != starPoints) entry.items.push_back({"star points", 0, -1, p.starPoints - starPoints});
  // A payment that moved nothing, such as gems already at their ceiling, leaves no ledger entry.
  if (entry.gems == 0 && entry.coins == 0 && entry.items.empty()) return;
  playerDataList->ledger().Append(std::move(entry));
}

// The order matters: the configuration is complete before Initialize takes it, and the screen has
// its board ids before the services receive it. Authenticate comes last, when all of this is in
// place.
void Controller::InitPlayServices() {
  platform::GamesServices& services = platform->gamesServices;
  const engine::Settings& settings = engine().settings;
  platform::GamesServicesConfig config = platform::GamesServices::DefaultConfiguration();
  config.storePath = engine().folders.privateFolder + "leaderboards.json";
  config.reportUrl = settings.GetOr("leaderboardReportUrl", "");
  config.timeoutSeconds = engine::TimeoutSetting(settings, "leaderboardTimeoutSeconds", config.timeoutSeconds,
                                                 kLongestReportSeconds, engine().log);
  // Connecting is part of the request, so its limit may not exceed the whole: with limits of 10 to
  // connect and 5 in total, both become 5.
  config.connectTimeoutSeconds = std::min(config.connectTimeoutSeconds, config.timeoutSeconds);
  // This callback and the clock below capture `this`, so they may be called only while this
  // Controller exists.
  config.log = [this](const std::string& line) { engine().log.Write(line); };
  config.clock = [this] { return engine().time(); };
  services.Initialize(std::move(config), engine().mainThread);
  StartCoroutine(KeepScores(*this, services));
  services.Activate();
  if (leaderboardScreen) {
    leaderboardScreen->trophyBoard = settings.GetOr(kTrophyBoardSetting, "");
    leaderboardScreen->megaBoxBoard = settings.GetOr(kMegaBoxBoardSetting, "");
    services.SetScreen(leaderboardScreen);
  }
  services.Authenticate();
}

// The two boards are handled independently: an id of the wrong length is logged and skipped, and
// the other score is still reported.
void Controller::PushLeaderboard() {
  const PlayerData& p = record();
  for (const auto& [setting, score] :
       {std::pair{kTrophyBoardSetting, p.trophy}, std::pair{kMegaBoxBoardSetting, p.openedMegaCases}}) {
    const std::string board = engine().settings.GetOr(setting, "");
    if (board.size() != kBoardIdLength) {
      engine().log.Write(std::string("The setting ") + setting +
                         " is not a leaderboard id of 18 characters; no score is reported");
      continue;
    }
    platform->gamesServices.ReportScore(static_cast<int64_t>(score), board);
  }
}

void Controller::CheckLeaderBoardScore() {
  // Both scores are handed over before the leaderboard is opened.
  PushLeaderboard();
  platform->gamesServices.ShowLeaderboardUI();
}

}  // namespace zark
