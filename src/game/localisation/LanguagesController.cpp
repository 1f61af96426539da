/*
 * Passes look-ups on to the language manager and checks that the scene's list of translated labels
 * matches the labels that carry a TextTranslator.
 */
#include "game/localisation/LanguagesController.h"

#include <set>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextTranslator.h"

namespace zark {

void LanguagesController::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(TextToTranslate), engine::Widget::Text);
  binder.Field(ZARK_NAMED(languagesManager), engine::Bound);
  binder.Handler(ZARK_NAMED_METHOD(GetTraduction));
}

std::optional<std::string> LanguagesController::GetTraduction(const std::string& key) {
  // Without a manager a look-up gives the same empty answer as an unknown key, with its own line
  // in the log.
  if (!languagesManager) {
    engine().log.Write("LanguagesController has no languagesManager");
    return std::nullopt;
  }
  return languagesManager->GetTraduction(key);
}

// Each language load translates the listed labels, so a label carrying a
// TextTranslator must be listed, and only such labels.
std::vector<std::string> LanguagesController::SceneProblems() const {
  std::vector<std::string> problems;
  // As sets, a label listed twice counts once. They are ordered by address, so the order of the
  // reported problems isn't fixed.
  std::set<const engine::SceneObject*> listed(TextToTranslate.begin(), TextToTranslate.end());
  std::set<const engine::SceneObject*> carrying;
  for (const auto* c : engine().scene.components()) {
    if (dynamic_cast<const TextTranslator*>(c)) carrying.insert(c->gameObject);
  }
  // With A and B listed and B and C carrying, this loop reports C and the next one A.
  for (const auto* o : carrying) {
    if (!listed.count(o))
      problems.push_back(o->Path() + ": carries a TextTranslator but is not in LanguagesController.TextToTranslate");
  }
  for (const auto* o : listed) {
    if (!carrying.count(o))
      problems.push_back(o->Path() + ": is in LanguagesController.TextToTranslate but has no TextTranslator");
  }
  return problems;
}

}  // namespace zark
