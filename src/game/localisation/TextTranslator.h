#pragma once

#include <string>

#include "engine/component/Component.h"

namespace zark {

class LanguagesController;

// Sits on a translated label and writes its text from the language table.
class TextTranslator : public engine::Component {
 public:
  std::string key;                                     // authored
  LanguagesController* languagesController = nullptr;  // set by each language load

  void Bind(engine::Binder& binder) override;

  // A label without a text widget is logged ("NAME" + its name) and skipped;
  // a key the table lacks leaves the label empty.
  void ApplyTranslation();
};

}  // namespace zark
