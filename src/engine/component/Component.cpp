/*
 * Registers a component's sequences under its own address and, on destruction, withdraws them and
 * its frame-end work, so neither outlives it.
 */
#include "engine/component/Component.h"

#include "engine/Engine.h"

namespace zark::engine {

Component::~Component() {
  // Never attached, so nothing was registered through it.
  if (!engine_) return;
  engine_->scheduler.StopAll(this);
  engine_->frameEnd.Remove(this);
}

void Component::AttachTo(Engine& engine, SceneObject& object, std::string typeName) {
  engine_ = &engine;
  gameObject = &object;
  typeName_ = std::move(typeName);
}

void Component::StartCoroutine(Sequence sequence) { engine_->scheduler.Start(this, std::move(sequence)); }

void Component::StopAllCoroutines() { engine_->scheduler.StopAll(this); }

}  // namespace zark::engine
