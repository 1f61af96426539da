// Any JSON as a scene file: building must never crash; faults become problems.
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "game/Game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  zark::engine::HeadlessBackend backend;
  zark::engine::Engine engine(zark::engine::DataFolder{}, backend);
  engine.log.SetEchoToStderr(false);
  zark::engine::LoadScene(doc, "fuzz.json", engine.scene, zark::GameComponents());
  return 0;
}
