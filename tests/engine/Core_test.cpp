/*
 * Pins down the seeded random source and the queue that holds posted work until it is drained.
 * Scripted draws are used up before seeded ones and must fit the range asked for. The queue tests
 * touch plain locals from posted closures, so they rely on nothing running before Drain.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"

namespace zark::engine {
namespace {

TEST(Random, IntegersExcludeTheUpperBoundAndFloatsIncludeBothEnds) {
  Random random(42);
  bool sawMin = false, sawMaxMinusOne = false;
  // With only 3, 4 and 5 to draw, 2000 rounds from a fixed seed leave no real chance of missing an
  // end.
  for (int i = 0; i < 2000; ++i) {
    int v = random.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawMin |= v == 3;
    sawMaxMinusOne |= v == 5;
    float f = random.Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
  Random a(7), b(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000001), b.Range(0, 1000001));
}

TEST(Random, ScriptedValuesComeFirstInOrder) {
  Random random(1);
  random.ScriptInt(1000000);
  random.ScriptFloat(0.25f);
  random.ScriptInt(0);
  EXPECT_EQ(random.Range(0, 1000001), 1000000);
  EXPECT_EQ(random.Range(0.0f, 1.0f), 0.25f);
  EXPECT_EQ(random.Range(0, 2), 0);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST(RandomDeathTest, AScriptedValueOutsideTheDrawIsABrokenTest) {
  Random random(1);
  random.ScriptInt(10);
  EXPECT_DEATH(random.Range(0, 10), "scripted value does not fit");
}

TEST(MainThreadQueue, RunsWorkPostedFromOtherThreadsWhenDrained) {
  MainThreadQueue queue;
  std::vector<int> seen;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&queue, &seen, t] {
      // The push_back needs no lock: the closures run inside Drain on the test's own thread, after
      // the workers are joined.
      for (int i = 0; i < 100; ++i) queue.Post([&seen, t] { seen.push_back(t); });
    });
  }
  for (auto& w : workers) w.join();
  EXPECT_TRUE(seen.empty()) << "nothing runs before the frame drains the queue";
  queue.Drain();
  EXPECT_EQ(seen.size(), 400u);
  EXPECT_TRUE(queue.Empty());
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextFrame) {
  MainThreadQueue queue;
  int runs = 0;
  queue.Post([&] {
    ++runs;
    queue.Post([&] { ++runs; });
  });
  queue.Drain();
  EXPECT_EQ(runs, 1);
  // The inner closure had to wait for this second drain, so work that reposts itself cannot keep
  // one drain going for ever.
  queue.Drain();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace zark::engine
