/*
 * Wraps a JSON array of objects into a scene document, loads it with the game's components, and
 * wakes the whole scene before starting it; a load problem is recorded without stopping the
 * constructor.
 */
#include "support/FixtureScene.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneLoader.h"
#include "game/Game.h"

namespace zark::testing {

FixtureScene::FixtureScene(const std::string& objectsJson)
    : engine_(std::make_unique<engine::Engine>(engine::DataFolder{"", ZARKBOX_TEST_CONTENT_DIR}, backend_)) {
  engine_->log.SetEchoToStderr(false);
  auto problems = engine::LoadScene(nlohmann::json::parse(R"({"objects": )" + objectsJson + "}"), "fixture.json",
                                    engine_->scene, GameComponents());
  EXPECT_EQ(problems, std::vector<std::string>{});
  engine_->scene.AwakeAll();
  engine_->scene.StartAll();
}

}  // namespace zark::testing
