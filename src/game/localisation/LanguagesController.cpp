#include "game/localisation/LanguagesController.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "game/localisation/LanguagesManager1.h"

namespace zark {

void LanguagesController::Bind(engine::Binder& binder) {
  binder.Field("TextToTranslate", TextToTranslate);
  binder.Field("languagesManager", languagesManager);
  binder.Handler("GetTraduction", &LanguagesController::GetTraduction);
}

std::optional<std::string> LanguagesController::GetTraduction(const std::string& key) {
  if (!languagesManager) {
    engine().log.Write("LanguagesController has no languagesManager");
    return std::nullopt;
  }
  return languagesManager->GetTraduction(key);
}

}  // namespace zark
