/*
 * Lets scene data call Destroy by name to remove the object that carries this component.
 */
#include "game/screens/destroyCallback.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"

namespace zark {

void destroyCallback::Bind(engine::Binder& binder) { binder.Handler(ZARK_NAMED_METHOD(Destroy)); }

void destroyCallback::Destroy() { engine().scene.Destroy(*gameObject); }

}  // namespace zark
