/*
 * Checks how a time-out setting given as text becomes a number of seconds: a value above 0 and up
 * to a maximum is used as it stands, and anything else gives way to a fallback with one log line.
 * A missing key also gives the fallback, but without logging.
 */
#include "engine/settings/TimeoutSetting.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "support/CaseName.h"

namespace zark {
namespace {

struct TimeoutCase {
  const char* name;
  const char* text;
  double seconds;  // what is used
  bool logged;
};

class TimeoutSettings : public ::testing::TestWithParam<TimeoutCase> {};

TEST_P(TimeoutSettings, AreUsedOnlyWithinTheirRangeAndOtherwiseLogged) {
  const TimeoutCase& c = GetParam();
  engine::Settings settings;
  settings.Set("probeTimeoutSeconds", c.text);
  engine::Log log;
  log.SetEchoToStderr(false);
  // Here 5 is the fallback and 60 the largest value allowed. Exact comparison works because 2.5, 5
  // and 60 have exact double forms.
  EXPECT_EQ(engine::TimeoutSetting(settings, "probeTimeoutSeconds", 5.0, 60.0, log), c.seconds);
  if (c.logged) {
    // ASSERT stops the test here when the log is empty, before Lines()[0] would read past its end.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "The \"probeTimeoutSeconds\" setting is not a time-out of more than 0 and at most 60 s; 5 s is used");
  } else {
    EXPECT_TRUE(log.Lines().empty());
  }
}

// 60 is accepted and 60.001 is not, so the upper bound is inclusive; 1e300 shows that being finite
// is not enough. NaN fails every ordered comparison, so a test for "too small or too large" alone
// would let it through.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeoutSettings,
    ::testing::Values(TimeoutCase{"AFraction", "2.5", 2.5, false}, TimeoutCase{"TheLongest", "60", 60.0, false},
                      TimeoutCase{"Infinity", "inf", 5.0, true}, TimeoutCase{"HugeButFinite", "1e300", 5.0, true},
                      TimeoutCase{"JustTooLong", "60.001", 5.0, true}, TimeoutCase{"Negative", "-1", 5.0, true},
                      TimeoutCase{"Zero", "0", 5.0, true}, TimeoutCase{"NotANumber", "nan", 5.0, true},
                      TimeoutCase{"Text", "soon", 5.0, true}),
    zark::testing::CaseName());

TEST(TimeoutSetting, AMissingKeyGivesTheFallbackSilently) {
  engine::Settings settings;
  engine::Log log;
  log.SetEchoToStderr(false);
  EXPECT_EQ(engine::TimeoutSetting(settings, "probeTimeoutSeconds", 5.0, 60.0, log), 5.0);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace zark
