/*
 * Drives two minigames, the stars (0) and the safe (1), and checks what the player sees, what a
 * run pays and how long it then rests. The usual path is to connect, set a cooldown, ask for or
 * begin a run, score, let frames pass, and then read the record, labels and panels. Once
 * connected, a cooldown above zero leads to the boost dialog instead of a run. The tests advance
 * time themselves, so many expected values depend on how many whole-second ticks fit into the
 * advanced time. Scripted random integers are used in the order the game draws them, so they must
 * be queued before the run begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MinigamesFixture.h"
#include "game/ledger/Ledger.h"
#include "game/minigames/MinigameTime.h"
#include "game/state/PlayerDataList.h"
#include "support/CaseName.h"

namespace zark {
namespace {

using testing::Minigames;

struct TimeCase {
  const char* name;
  int seconds;
  const char* written;
};

// The leading :: is needed: inside zark, a plain testing names the project's own zark::testing,
// not GoogleTest's namespace.
class TimerText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimerText, WritesMinutesAndTwoDigitSeconds) { EXPECT_EQ(MinigameTime(GetParam().seconds), GetParam().written); }

// Minutes are not folded into hours: 3725 seconds are 62 * 60 + 5, so the text is 62:05. A
// negative input, which an idle cooldown of -1 would give, reads as zero.
INSTANTIATE_TEST_SUITE_P(Cases, TimerText,
                         ::testing::Values(TimeCase{"Zero", 0, "0:00"}, TimeCase{"OneDigit", 7, "0:07"},
                                           TimeCase{"LastSecondOfAMinute", 59, "0:59"}, TimeCase{"AMinute", 60, "1:00"},
                                           TimeCase{"TwoMinutes", 120, "2:00"}, TimeCase{"SevenAndAHalf", 450, "7:30"},
                                           TimeCase{"PastAnHour", 3725, "62:05"},
                                           TimeCase{"NegativeIsZero", -1, "0:00"}),
                         zark::testing::CaseName());

// The boost dialog: the cooldown between the two phrases, in dark red from a minute on.
struct DialogCase {
  const char* name;
  int minigame;
  int32_t cooldown;
  const char* between;  // what stands between phrases 11 and 12
};

// Minigames is already a test fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring a second ::testing::Test base and make the fixture ambiguous. The
// other parameterised fixtures built on Minigames do the same.
class BoostDialog : public Minigames, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(BoostDialog, TellsTheTimeLeftAndStartsNoRun) {
  const DialogCase& c = GetParam();
  // The hub has to be open first, because the test later checks that it is still showing behind
  // the dialog.
  panels().ChangePanel("OpenMinigamesPanel");
  Connect();
  // Cooldown gives access to the stored value itself, so this assignment is what the game reads in
  // the next call.
  Cooldown(c.minigame) = c.cooldown;
  minigames().InitializeMinigame(c.minigame);
  EXPECT_TRUE(minigames().watchAdsPanel->activeSelf());
  // The text between the phrases carries its own spaces and colour tags, so the comparison also
  // covers the spacing.
  EXPECT_EQ(DialogText(), Phrase(11) + c.between + Phrase(12));
  EXPECT_FALSE(Run(c.minigame).nowPlaying);
  EXPECT_FALSE(Run(c.minigame).memoryPanel->activeSelf());
  EXPECT_TRUE(minigames().minigamesPanel->activeSelf());
  // Written once: the dialog does not count down.
  Frames(2.0);
  EXPECT_EQ(DialogText(), Phrase(11) + c.between + Phrase(12));
}

// The pair 60 and 59 pins the colour's limit: 60 seconds are written as 1:00 in red, 59 as 0:59
// with no colour tag. 450 seconds are 7 * 60 + 30, hence 7:30.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoostDialog,
    ::testing::Values(DialogCase{"SafeAtSevenAndAHalfMinutes", 1, 450, " <color=#B3261E>7:30</color> "},
                      DialogCase{"StarsAtExactlyAMinute", 0, 60, " <color=#B3261E>1:00</color> "},
                      DialogCase{"StarsAt59Seconds", 0, 59, " 0:59 "}, DialogCase{"SafeAt42Seconds", 1, 42, " 0:42 "},
                      DialogCase{"StarsAtOneSecond", 0, 1, " 0:01 "}),
    zark::testing::CaseName());

// A whole run: its points, what it pays and how long it then rests.
struct PayoutCase {
  const char* name;
  int minigame;
  int points;
  int32_t gems;
  int32_t cooldown;
};

class Payout : public Minigames, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(Payout, PaysThePointsAndRests) {
  const PayoutCase& c = GetParam();
  Connect();
  // The payout is measured as a difference, so the check holds whatever number of gems the record
  // starts with.
  const int32_t gemsBefore = record().gems;
  Frames(0.5);  // the run's seconds fall between the cooldown clock's
  Begin(c.minigame);
  Score(c.minigame, c.points);
  FinishRun(c.minigame);
  EXPECT_EQ(record().gems - gemsBefore, c.gems);
  EXPECT_EQ(Cooldown(c.minigame), c.cooldown);
  EXPECT_EQ(controller().lastMinigameID, c.minigame);
  EXPECT_TRUE(minigames().minigamesResult->activeSelf());
  EXPECT_EQ(ResultText(), Phrase(13) + " " + std::to_string(c.gems));
  // The two result titles exclude each other: a run that paid shows the praise, and a run with 0
  // gems shows the other one.
  EXPECT_EQ(ResultTitle(parts::MinigameResult::praise)->activeSelf(), c.gems > 0) << "only a run that won is praised";
  EXPECT_EQ(ResultTitle(parts::MinigameResult::nothingWon)->activeSelf(), c.gems == 0);
  EXPECT_TRUE(controller().adButtonMinigame->activeSelf());
  // The score stays for the double reward until the next run starts.
  EXPECT_EQ(Run(c.minigame).points, c.points);
}

// A star pays 5 gems and a safe tap 6, so 12 stars and 10 taps both give 60, and 7 taps give 42.
// The rest depends on the minigame and not on the score: 120 seconds after the stars, even with no
// star collected, and 450 after the safe.
INSTANTIATE_TEST_SUITE_P(Cases, Payout,
                         ::testing::Values(PayoutCase{"TwelveStars", 0, 12, 60, 120},
                                           PayoutCase{"NoStar", 0, 0, 0, 120},
                                           PayoutCase{"TenSafeTaps", 1, 10, 60, 450},
                                           PayoutCase{"SevenSafeTaps", 1, 7, 42, 450}),
                         zark::testing::CaseName());

// The drawn run lengths at both ends of their ranges: the clock ends the run
// on its last second, not before.
struct LengthCase {
  const char* name;
  int minigame;
  int seconds;
};

class RunLength : public Minigames, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(RunLength, EndsWhenTheDrawnSecondsHavePassed) {
  const LengthCase& c = GetParam();
  Connect();
  // The run's length is the first integer drawn, so it has to be scripted before Begin.
  engine().random.ScriptInt(c.seconds);
  Begin(c.minigame);
  EXPECT_EQ(Run(c.minigame).timeToFailFirstly, c.seconds);
  // Half a second before the end the clock still shows its last second. For a 30-second run this
  // is 29.5 seconds in, with 29 ticks done and 0:01 left.
  Frames(c.seconds - 0.5);
  EXPECT_TRUE(Run(c.minigame).nowPlaying);
  EXPECT_EQ(TextOf(Run(c.minigame).timeToFailText), "0:01");
  // This goes 0.1 seconds past the drawn length, enough for the last tick to end the run and empty
  // both the text and the bar.
  Frames(0.6);
  EXPECT_FALSE(Run(c.minigame).nowPlaying);
  EXPECT_EQ(TextOf(Run(c.minigame).timeToFailText), "0:00");
  EXPECT_EQ(Run(c.minigame).timeToFailSlider->image->fillAmount, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunLength,
                         ::testing::Values(LengthCase{"ShortestStarRun", 0, 30}, LengthCase{"LongestStarRun", 0, 45},
                                           LengthCase{"ShortestSafeRun", 1, 15}, LengthCase{"LongestSafeRun", 1, 20}),
                         zark::testing::CaseName());

// Without a connection, or before the first probe has answered, both buttons
// only raise notification 7, whatever their cooldown.
struct RefusalCase {
  const char* name;
  int minigame;
  int32_t cooldown;
};

class Offline : public Minigames, public ::testing::WithParamInterface<RefusalCase> {};

// Connect is deliberately absent here. Everything else matches an ordinary request, so the refusal
// can come only from the missing connection.
TEST_P(Offline, OnlyTellsThereIsNoConnection) {
  const RefusalCase& c = GetParam();
  Cooldown(c.minigame) = c.cooldown;
  bool asked = false;
  // Both ad signals set the same flag, so a request for either kind of ad fails the check below.
  minigames().cacheRewarded.Connect([&] { asked = true; });
  minigames().cacheInterstitial.Connect([&] { asked = true; });
  minigames().InitializeMinigame(c.minigame);
  EXPECT_EQ(Notification(), controller().notifications.at(7));
  EXPECT_FALSE(Run(c.minigame).nowPlaying);
  EXPECT_FALSE(Run(c.minigame).memoryPanel->activeSelf());
  EXPECT_FALSE(minigames().watchAdsPanel->activeSelf());
  EXPECT_FALSE(asked) << "no ad is asked for";
  EXPECT_EQ(Cooldown(c.minigame), c.cooldown);
}

// The cooldowns cover idle (-1), just run out (0) and resting (450). The last one shows that the
// connection is checked ahead of the cooldown, since no boost dialog opens.
INSTANTIATE_TEST_SUITE_P(Cases, Offline,
                         ::testing::Values(RefusalCase{"StarsIdle", 0, -1}, RefusalCase{"SafeIdle", 1, -1},
                                           RefusalCase{"StarsAtZero", 0, 0}, RefusalCase{"SafeResting", 1, 450}),
                         zark::testing::CaseName());

// Zero already counts as ready, although the hub's badge still shows 0:00 at that value. A run
// need not wait for the clock to reach -1.
TEST_F(Minigames, ACooldownOfZeroStartsTheRun) {
  Connect();
  Cooldown(1) = 0;
  minigames().InitializeMinigame(1);
  EXPECT_TRUE(Run(1).nowPlaying);
  EXPECT_FALSE(minigames().watchAdsPanel->activeSelf());
}

TEST_F(Minigames, EveryThirdFinishedRunShowsAnInterstitial) {
  Connect();
  // Interstitials are counted by their line in the engine's log, so a change to that wording would
  // make this count stay at zero.
  const auto shown = [&] {
    const auto& lines = engine().log.Lines();
    return std::count(lines.begin(), lines.end(), "Interstitial opened");
  };
  const auto shownBefore = shown();
  // Indexed by finished runs: the third raises the count to 1, the fourth and fifth leave it
  // there, and the sixth raises it to 2.
  const long expectedAfterRun[] = {0, 0, 1, 1, 1, 2};
  for (int run = 0; run < 6; ++run) {
    // The runs alternate between the two minigames, which shows that they share one counter. The
    // cooldown is cleared because the previous run of the same minigame set it.
    Cooldown(run % 2) = -1;
    Begin(run % 2);
    Frames(kLongestRun);
    EXPECT_EQ(shown() - shownBefore, expectedAfterRun[run]) << "after run " << run + 1;
  }
  // The counter starts again after an interstitial, so six runs leave it at 0 and not at 6.
  EXPECT_EQ(minigames().countPlayedMinigames, 0);
}

TEST_F(Minigames, StarsCountOnlyDuringARunAndStayForTheNext) {
  Connect();
  Begin(0);
  Frames(3.0);
  // These references outlive the run and are tested again later. One that turns false means its
  // star has been removed from the scene.
  std::vector<engine::ObjectRef> left = Stars();
  ASSERT_FALSE(left.empty());
  Frames(kLongestRun);
  ASSERT_FALSE(Run(0).nowPlaying);
  const int32_t gemsAfterRun = record().gems;
  // Calls the collecting method directly, past the button, to show that the method itself refuses
  // a star when no run is going.
  minigames().BetterCollectEarnPrimogem(left.front());
  EXPECT_EQ(Run(0).points, 0);
  EXPECT_EQ(record().gems, gemsAfterRun);
  for (const auto& star : left) {
    ASSERT_TRUE(star) << "a star left uncollected was removed";
    EXPECT_TRUE(star->activeSelf());
  }

  Cooldown(0) = -1;
  Begin(0);
  // The first run collected nothing, so the value kept on the label is 0.
  EXPECT_EQ(TextOf(Run(0).nowReward), "0") << "the label keeps the last run's value until the first star";
  engine().scene.Click(*left.front());
  EXPECT_EQ(Run(0).points, 1);
  EXPECT_EQ(TextOf(Run(0).nowReward), "5");
  // The star stays visible for a moment after the click, so its button is switched off to keep a
  // second click from earning again.
  EXPECT_FALSE(left.front()->button->interactable);
  Frames(0.3);
  EXPECT_FALSE(left.front()) << "a collected star is gone a quarter second later";
}

TEST_F(Minigames, AStarCollectedAsTheRunEndsGoesWithIt) {
  Connect();
  engine().random.ScriptInt(30);
  Begin(0);
  // The click comes at 29.9 seconds of a 30-second run. The star's own quarter-second wait would
  // last until 30.15, after the run has ended.
  Frames(29.9);
  ASSERT_TRUE(Run(0).nowPlaying);
  engine::ObjectRef star = Stars().back();
  engine().scene.Click(*star);
  ASSERT_FALSE(star->button->interactable);
  // Now at 30.05 seconds the run is over but the star's wait would not be. If the star is gone,
  // the end of the run removed it.
  Frames(0.15);
  ASSERT_FALSE(Run(0).nowPlaying);
  EXPECT_FALSE(star) << "its wait was stopped with the run, the star must not stay";
  EXPECT_FALSE(Stars().empty()) << "the uncollected stars stay";
}

TEST_F(Minigames, TheRewardLabelAndTimeBarKeepTheLastRunUntilTheNewOneMoves) {
  Connect();
  Begin(1);
  Score(1, 3);
  Frames(kLongestRun);
  Cooldown(1) = -1;
  Begin(1);
  // Three safe taps at 6 gems made 18 in the run before, and Begin does not clear that text.
  EXPECT_EQ(TextOf(Run(1).nowReward), "18");
  EXPECT_EQ(Run(1).timeToFailSlider->image->fillAmount, 0.0f);
  Frames(1.05);
  // The first tick redraws the bar. Even the shortest safe run of 15 seconds has 14 left by then,
  // and 14 / 15 is about 0.93, so the limit of 0.9 holds for the longer ones too.
  EXPECT_GT(Run(1).timeToFailSlider->image->fillAmount, 0.9f);
}

// Where a star lands: the drawn integers are its place on the screen.
struct PlaceCase {
  const char* name;
  int x;
  int y;
};

class StarPlace : public Minigames, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(StarPlace, IsTheDrawnPoint) {
  Connect();
  // The draws are taken in this order: the run's length, then x, then y. Another draw placed
  // before them in the game would shift these values and move the star.
  engine().random.ScriptInt(30);  // the run's length
  engine().random.ScriptInt(GetParam().x);
  engine().random.ScriptInt(GetParam().y);
  Begin(0);
  Frames(0.02);
  auto stars = Stars();
  ASSERT_EQ(stars.size(), 1u) << "the first star shows on the frame after the start";
  EXPECT_EQ(stars[0]->rect.anchoredPosition,
            (engine::Vec2{static_cast<float>(GetParam().x), static_cast<float>(GetParam().y)}));
  EXPECT_TRUE(stars[0]->activeSelf());
}

// The two corners are not mirror images: y runs from -400 up to 299, while x reaches 885 on both
// sides.
INSTANTIATE_TEST_SUITE_P(Cases, StarPlace,
                         ::testing::Values(PlaceCase{"LowerLeft", -885, -400}, PlaceCase{"UpperRight", 885, 299},
                                           PlaceCase{"Centre", 0, 0}),
                         zark::testing::CaseName());

TEST_F(Minigames, StarsFollowTwoToThreeASecondUntilTheRunEnds) {
  Connect();
  engine().random.ScriptInt(30);
  Begin(0);
  Frames(10.0);
  const size_t afterTenSeconds = Stars().size();
  // Two to three stars a second give about 20 to 30 in ten seconds. The limits are a little wider,
  // to allow for the first star and for the drawn waits.
  EXPECT_GE(afterTenSeconds, 19u);
  EXPECT_LE(afterTenSeconds, 35u);
  Frames(kLongestRun);
  const size_t atTheEnd = Stars().size();
  // The run ended during the frames before this, so five more seconds would show a spawner that
  // was still working.
  Frames(5.0);
  EXPECT_EQ(Stars().size(), atTheEnd) << "the spawner stops with the run";
}

// However many runs in a row, the screen holds a bounded number of stars.
TEST_F(Minigames, ManyRunsKeepTheStarsBounded) {
  Connect();
  for (int run = 0; run < 6; ++run) {
    Cooldown(0) = -1;
    Begin(0);
    Frames(kLongestRun);
    EXPECT_LE(Stars().size(), size_t{MinigamesContoller::kMostStarsOnScreen});
  }
  // The upper limit alone would also pass if stars were cleared between runs, so this lower limit
  // checks that they stay.
  EXPECT_GE(Stars().size(), size_t{MinigamesContoller::kMostStarsOnScreen} / 2) << "stars left over do stay";
}

// Only taps of a run count: not before the first run, nor on the result
// screen after it, where they would raise what the double reward pays.
TEST_F(Minigames, SafeTapsCountOnlyDuringARun) {
  engine::SceneObject& safe = Safe();
  // The safe's panel is shown by hand, without Begin, so the tap reaches the safe while no run is
  // going.
  Run(1).memoryPanel->SetActive(true);
  engine().scene.Click(safe);
  EXPECT_EQ(Run(1).points, 0) << "before any run";
  EXPECT_TRUE(Sounds().empty());

  Begin(1);
  Score(1, 5);
  EXPECT_EQ(TextOf(Run(1).nowReward), "30");
  EXPECT_TRUE(safe.parent()->particles->playing) << "each tap throws sparks";
  const std::vector<std::string> sounds = Sounds();
  // One sound for each of the five counted taps. The refused tap before the run made none.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound/minigame/tap.wav"), 5);
  FinishRun(1);
  ASSERT_TRUE(minigames().minigamesResult->activeSelf());
  const int32_t gemsAfterRun = record().gems;
  // The result screen offers the double reward, which works from the points kept by the run. Taps
  // counted here would raise it, so 5 points and 30 gems must stand.
  for (int tap = 0; tap < 100; ++tap) engine().scene.Click(safe);
  EXPECT_EQ(Run(1).points, 5) << "the double reward pays the run's 30 gems, no more";
  EXPECT_EQ(TextOf(Run(1).nowReward), "30");
  EXPECT_EQ(record().gems, gemsAfterRun);
}

TEST_F(Minigames, TheSafeGivesUnderAPressAndComesBack) {
  engine::SceneObject& safe = Safe();
  engine().scene.PointerDown(safe);
  // The scale shrinks by a twentieth while the pointer is down and must return to exactly 1, or
  // repeated presses would leave the safe smaller.
  EXPECT_EQ(safe.rect.scale, (engine::Vec2{0.95f, 0.95f}));
  engine().scene.PointerUp(safe);
  EXPECT_EQ(safe.rect.scale, (engine::Vec2{1.0f, 1.0f}));
}

// The hub's badges: hidden below 0, the time from 0 on; only while the hub shows.
struct BadgeCase {
  const char* name;
  int32_t cooldowns[2];
  const char* badges[2];  // nullptr: hidden
};

class HubBadges : public Minigames, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(HubBadges, ShowEachCooldownFromZeroOn) {
  const BadgeCase& c = GetParam();
  panels().ChangePanel("OpenMinigamesPanel");
  Cooldown(0) = c.cooldowns[0];
  Cooldown(1) = c.cooldowns[1];
  // The panel is refreshed directly, with no time passing, so the cooldowns set above are not
  // lowered by a tick before the badges are read.
  minigames().UpdateMinigamePanel();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Badge(i)->activeSelf(), c.badges[i] != nullptr) << "minigame " << i;
    if (c.badges[i]) {
      EXPECT_EQ(TextOf(BadgeTime(i)), c.badges[i]) << "minigame " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HubBadges,
                         ::testing::Values(BadgeCase{"BothResting", {120, 450}, {"2:00", "7:30"}},
                                           BadgeCase{"BothIdle", {-1, -1}, {nullptr, nullptr}},
                                           BadgeCase{"ZeroShowsZero", {0, -1}, {"0:00", nullptr}},
                                           BadgeCase{"OnlyTheSafe", {-1, 42}, {nullptr, "0:42"}}),
                         zark::testing::CaseName());

TEST_F(Minigames, BadgesStayAsTheyAreWhileTheHubIsClosed) {
  Cooldown(0) = 100;
  Frames(1.5);
  EXPECT_FALSE(Badge(0)->activeSelf());
  panels().ChangePanel("OpenMinigamesPanel");
  // One tick fell in the 1.5 seconds before the hub opened and a second falls here, so 100 has
  // become 98, which is 1:38. The clock runs on while the hub is closed, and the badge catches up
  // afterwards.
  Frames(1.0);
  EXPECT_TRUE(Badge(0)->activeSelf());
  EXPECT_EQ(TextOf(BadgeTime(0)), "1:38");
}

TEST_F(Minigames, TheCooldownClockRunsDownToMinusOneAndRests) {
  Cooldown(0) = 2;
  // Below the idle value of -1, to show that the clock neither lowers such a value further nor
  // raises it to -1.
  Cooldown(1) = -5;
  Frames(1.5);
  EXPECT_EQ(Cooldown(0), 1);
  // After 6.5 seconds in all, the value has gone 2, 1, 0, -1 and then stopped, although there was
  // time for more ticks.
  Frames(5.0);
  EXPECT_EQ(Cooldown(0), -1);
  EXPECT_EQ(Cooldown(1), -5) << "a value below -1 is left alone";
}

// Going back has to close two things, the result screen and the run's own panel, before the hub
// shows alone.
TEST_F(Minigames, TheWayBackClosesTheResultScreen) {
  Connect();
  Begin(1);
  Frames(kLongestRun);
  ASSERT_TRUE(minigames().minigamesResult->activeSelf());
  panels().ChangePanel("BackToPlayerMinigames");
  EXPECT_FALSE(minigames().minigamesResult->activeSelf());
  EXPECT_FALSE(Run(1).memoryPanel->activeSelf());
  EXPECT_TRUE(minigames().minigamesPanel->activeSelf());
}

TEST_F(Minigames, TheBoostButtonAsksForTheLastAskedMinigamesPlacement) {
  Connect();
  std::vector<std::string> asked;
  minigames().manageAds.Connect([&](const std::string& placement) { asked.push_back(placement); });
  Cooldown(1) = 300;
  minigames().InitializeMinigame(1);
  // InitializeADS takes no minigame, so the placement comes from the last InitializeMinigame call.
  // Asking for 1 and then 0 shows that the remembered number is replaced.
  minigames().InitializeADS();
  Cooldown(0) = 30;
  minigames().InitializeMinigame(0);
  minigames().InitializeADS();
  EXPECT_EQ(asked, (std::vector<std::string>{"BoostMinigame1", "BoostMinigame0"}));
}

// One run at a time: leaving a run for the hub and asking for either
// minigame brings that run back, with its points and its one clock.
struct ReturnCase {
  const char* name;
  int running;
  int asked;
};

class OneRunAtATime : public Minigames, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(OneRunAtATime, AskingDuringARunReturnsToIt) {
  const ReturnCase& c = GetParam();
  // With minigames 0 and 1, subtracting from 1 gives the other one.
  const int other = 1 - c.running;
  engine().random.ScriptInt(c.running == 0 ? 40 : 20);
  const int32_t gemsBefore = record().gems;
  Frames(0.5);  // the run's seconds fall between the cooldown clock's
  Begin(c.running);
  Score(c.running, 3);
  panels().ChangePanel("BackToPlayerMinigames");
  ASSERT_TRUE(minigames().minigamesPanel->activeSelf());
  // Read after leaving the run, so that the later difference covers just the two seconds after
  // coming back.
  const int32_t left = Run(c.running).timeToFail;

  minigames().InitializeMinigame(c.asked);
  EXPECT_TRUE(Run(c.running).memoryPanel->activeSelf());
  EXPECT_FALSE(minigames().minigamesPanel->activeSelf());
  EXPECT_FALSE(Run(other).nowPlaying);
  EXPECT_FALSE(Run(other).memoryPanel->activeSelf());
  EXPECT_EQ(Run(c.running).points, 3) << "the run's points are kept";
  Frames(2.0);
  // If coming back started a second clock beside the first, two seconds would take about 4 off and
  // not 2.
  EXPECT_EQ(Run(c.running).timeToFail, left - 2) << "one clock, a second a second";

  FinishRun(c.running);
  // Three points must pay once: 15 gems for the stars or 18 for the safe.
  const int32_t perPoint = c.running == 0 ? MinigamesContoller::kStarGems : MinigamesContoller::kSafeGems;
  EXPECT_EQ(record().gems - gemsBefore, 3 * perPoint);
  // A finished run would have set this to 120 or 450, so a value of zero or below means the other
  // minigame was not run.
  EXPECT_LE(Cooldown(other), 0) << "the other minigame never ran";
}

INSTANTIATE_TEST_SUITE_P(Cases, OneRunAtATime,
                         ::testing::Values(ReturnCase{"StarsAgain", 0, 0}, ReturnCase{"SafeDuringStars", 0, 1},
                                           ReturnCase{"SafeAgain", 1, 1}, ReturnCase{"StarsDuringSafe", 1, 0}),
                         zark::testing::CaseName());

// The boost dialog tells a time that is written once: when the cooldown
// ends (the boost ad sets it to a second), the dialog goes.
TEST_F(Minigames, TheBoostDialogClosesWhenItsMinigameIsReady) {
  panels().ChangePanel("OpenMinigamesPanel");
  Connect();
  // The other minigame's cooldown runs out within the four seconds below, while 404 only falls to
  // 400. The dialog must follow the minigame it was opened for.
  Cooldown(0) = 3;
  Cooldown(1) = 404;
  minigames().InitializeMinigame(1);
  ASSERT_TRUE(minigames().watchAdsPanel->activeSelf());
  Frames(4.0);
  EXPECT_TRUE(minigames().watchAdsPanel->activeSelf()) << "the other minigame's cooldown ended, not this one's";
  Cooldown(1) = 1;  // what the boost ad pays
  // One tick takes the cooldown from 1 to 0. Zero is ready, so the dialog closes now and does not
  // wait for -1.
  Frames(1.05);
  EXPECT_FALSE(minigames().watchAdsPanel->activeSelf());
  Connect();
  minigames().InitializeMinigame(1);
  EXPECT_TRUE(Run(1).nowPlaying);
}

// Every gem a run pays is in the ledger, under its minigame; a run that won
// nothing files nothing.
struct LedgerCase {
  const char* name;
  int minigame;
  int points;
  const char* subject;  // nullptr: nothing filed
  int64_t gems;
};

class RunLedger : public Minigames, public ::testing::WithParamInterface<LedgerCase> {};

TEST_P(RunLedger, FilesTheGemsOfTheRun) {
  const LedgerCase& c = GetParam();
  Connect();
  const int32_t gemsBefore = record().gems;
  Begin(c.minigame);
  Score(c.minigame, c.points);
  FinishRun(c.minigame);
  const std::vector<LedgerEntry> entries = game_.game().playerDataList().ledger().Read();
  // With nothing won, the ledger must be empty, not hold an entry of 0 gems. The return keeps the
  // checks below from reading an entry that is not there.
  if (!c.subject) {
    EXPECT_TRUE(entries.empty());
    return;
  }
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, LedgerKind::Reward);
  EXPECT_EQ(entries[0].subject, c.subject);
  EXPECT_EQ(entries[0].gems, c.gems);
  // Ties the ledger to the record: what was filed must equal what the player received, and not
  // just the expected number.
  EXPECT_EQ(entries[0].gems, record().gems - gemsBefore);
  EXPECT_EQ(entries[0].coins, 0);
}

// Four stars at 5 gems file 20 and five safe taps at 6 file 30. The subject text tells the two
// minigames apart in the ledger.
INSTANTIATE_TEST_SUITE_P(Cases, RunLedger,
                         ::testing::Values(LedgerCase{"FourStars", 0, 4, "star minigame", 20},
                                           LedgerCase{"FiveSafeTaps", 1, 5, "safe minigame", 30},
                                           LedgerCase{"NothingWon", 0, 0, nullptr, 0}),
                         zark::testing::CaseName());

// However they are drawn, the stars land whole on their screen.
TEST_F(Minigames, StarsLandWholeOnTheScreen) {
  Connect();
  // The longest star run, so that the screen fills up to its limit and old stars are placed anew.
  engine().random.ScriptInt(45);
  Begin(0);
  FinishRun(0);  // stars of the whole run, the oldest moved to new places
  const engine::SceneObject& screen = *minigames().bettercollect.memoryPanel;
  const auto stars = Stars();
  ASSERT_GE(stars.size(), size_t{MinigamesContoller::kMostStarsOnScreen});
  for (const auto& star : stars) {
    const engine::Vec2 at = star->rect.anchoredPosition;
    const engine::Vec2 half{star->rect.size.x / 2, star->rect.size.y / 2};
    // Positions are measured from the middle of the screen, so a star fits when its distance from
    // the middle plus half its own width is at most half the screen's width. The next line applies
    // the same rule to the height.
    EXPECT_LE(std::fabs(at.x) + half.x, screen.rect.size.x / 2) << "star " << star->name << " at x " << at.x;
    EXPECT_LE(std::fabs(at.y) + half.y, screen.rect.size.y / 2) << "star " << star->name << " at y " << at.y;
  }
}

}  // namespace
}  // namespace zark

namespace zark {
namespace {

// The cooldowns are part of the save: a restart resumes them where they
// stood, and time with the game closed does not count.
TEST(MinigameCooldowns, ASavedCooldownResumesAfterARestart) {
  // Both games share one directory. The inner scope ends the first game after Quit has run, before
  // the second one opens the same save.
  testing::TempDir dir;
  {
    testing::TestGame game(dir.path());
    game.Start();
    game.record().cooldownMinigame0 = 300;
    game.record().cooldownMinigame1 = 7;
    game.game().Quit();
  }
  testing::TestGame game(dir.path());
  game.Start();
  EXPECT_EQ(game.record().cooldownMinigame0, 300);
  EXPECT_EQ(game.record().cooldownMinigame1, 7);
  // Two whole seconds fit into 2.5, so each cooldown drops by 2 from where it was saved.
  game.engine().Advance(2.5);
  EXPECT_EQ(game.record().cooldownMinigame0, 298);
  EXPECT_EQ(game.record().cooldownMinigame1, 5);
}

}  // namespace
}  // namespace zark
