/*
 * Clicks a button wired to destroy its own object in a small JSON-built scene, steps time, then
 * checks that object and child are gone but a sibling stays. References taken before the click
 * report the loss.
 */
#include <gtest/gtest.h>

#include "engine/scene/ObjectRef.h"
#include "support/FixtureScene.h"

namespace zark {
namespace {

TEST(DestroyCallback, ThePressDestroysItsOwnObjectAndNothingElse) {
  testing::FixtureScene scene(R"([
    {"name": "Toast", "button": {"onClick": [{"call": "destroyCallback.Destroy"}]},
     "components": [{"type": "destroyCallback"}], "children": [{"name": "Text"}]},
    {"name": "Other"}
  ])");
  engine::ObjectRef toast(scene.Find("Toast"));
  engine::ObjectRef text(scene.Find("Toast/Text"));
  scene.engine().scene.Click(*toast);
  scene.engine().Advance(0.02);
  EXPECT_FALSE(toast);
  EXPECT_FALSE(text) << "its children go with it";
  EXPECT_NE(scene.Find("Other"), nullptr);
}

}  // namespace
}  // namespace zark
