/*
 * Turns taps on the safe into points of the safe minigame's run. Start looks up the minigames once
 * and keeps the pointer for Tap. The pointer handlers only change the safe's scale, while Tap adds
 * to the run's shared score, from which the minigames pay the gems when the clock runs out.
 */
#include "game/minigames/HeistSafeOnClickAnim.h"

#include <string>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/minigames/MinigamesContoller.h"

namespace zark {

void HeistSafeOnClickAnim::Bind(engine::Binder& binder) { binder.Handler(ZARK_NAMED_METHOD(Tap)); }

// Checks the same objects that Start and Tap look up, because at run time a missing one only costs
// the sparks or makes every tap do nothing.
std::vector<std::string> HeistSafeOnClickAnim::SceneProblems() const {
  std::vector<std::string> problems;
  const engine::SceneObject* holder = gameObject ? gameObject->parent() : nullptr;
  if (!holder || !holder->particles)
    problems.push_back(gameObject->Path() + ": the safe's parent has no particle effect");
  const engine::SceneObject* canvas = engine().scene.Find("Canvas");
  if (!canvas || !canvas->GetComponent<MinigamesContoller>()) {
    problems.push_back(gameObject->Path() + ": no object named Canvas carries the MinigamesContoller");
  }
  return problems;
}

void HeistSafeOnClickAnim::Start() {
  engine::SceneObject* canvas = engine().scene.Find("Canvas");
  minigames_ = canvas ? canvas->GetComponent<MinigamesContoller>() : nullptr;
  if (!minigames_) engine().log.Write("HeistSafeOnClickAnim: no minigames on the Canvas");
}

void HeistSafeOnClickAnim::OnPointerDown() {
  if (gameObject) gameObject->rect.scale = {kPressedScale, kPressedScale};
}

void HeistSafeOnClickAnim::OnPointerUp() {
  if (gameObject) gameObject->rect.scale = {1.0f, 1.0f};
}

void HeistSafeOnClickAnim::Tap() {
  if (!gameObject || !minigames_) return;
  // Outside a run the safe pays nothing: taps there would raise the score
  // the double reward pays again.
  MinigameRun& run = minigames_->collectFromSafe;
  if (!run.nowPlaying) return;
  engine::SceneObject* holder = gameObject->parent();
  if (holder && holder->particles) holder->particles->Play(engine().time());
  run.points += 1;
  // The label shows gems, not taps: at 2 gems a tap, 5 taps would read 10. Widening before the
  // multiplication keeps a large score from overflowing 32 bits.
  SetText(run.nowReward, std::to_string(static_cast<int64_t>(run.points) * MinigamesContoller::kSafeGems));
  engine().PlaySound(minigames_->minigame2Click);
}

}  // namespace zark
