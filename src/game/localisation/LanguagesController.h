#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component/Component.h"
#include "engine/scene/ObjectRef.h"

namespace zark {

class LanguagesManager1;

// Lists the scene's translated labels (each carries a TextTranslator) and
// answers their look-ups through the language table. Lives on "Translate".
class LanguagesController : public engine::Component {
 public:
  std::vector<engine::ObjectRef> TextToTranslate;
  LanguagesManager1* languagesManager = nullptr;

  void Bind(engine::Binder& binder) override;
  std::vector<std::string> SceneProblems() const override;

  std::optional<std::string> GetTraduction(const std::string& key);
};

}  // namespace zark
