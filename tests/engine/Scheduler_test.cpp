#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"

namespace zark::engine {
namespace {

struct Owner {};

class SchedulerTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
  Owner owner;
};

Sequence CountEvery(float seconds, int& count, Engine& engine, std::vector<double>& times) {
  for (;;) {
    co_await Wait{seconds};
    ++count;
    times.push_back(engine.time());
  }
}

TEST_F(SchedulerTest, WaitResumesAtTheFirstFrameAtOrAfterItsTime) {
  int count = 0;
  std::vector<double> times;
  engine.scheduler.Start(&owner, CountEvery(3.0f, count, engine, times));
  engine.Advance(2.99);
  EXPECT_EQ(count, 0);
  engine.Advance(0.01 + 1e-9);
  ASSERT_EQ(count, 1);
  EXPECT_NEAR(times[0], 3.0, 1e-6);
  engine.Advance(3.0);
  EXPECT_EQ(count, 2);
}

TEST_F(SchedulerTest, StopAllTakesEffectAtTheNextWaitAndIsIdempotent) {
  int count = 0;
  std::vector<double> times;
  engine.scheduler.Start(&owner, CountEvery(0.5f, count, engine, times));
  engine.Advance(1.0);
  EXPECT_EQ(count, 2);
  engine.scheduler.StopAll(&owner);
  engine.scheduler.StopAll(&owner);
  engine.Advance(5.0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(engine.scheduler.RunningCount(&owner), 0u);
}

}  // namespace
}  // namespace zark::engine
