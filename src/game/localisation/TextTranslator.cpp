/*
 * Fills one label from the language table: ApplyTranslation looks up the key through
 * languagesController, which must be set first.
 */
#include "game/localisation/TextTranslator.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "game/localisation/LanguagesController.h"

namespace zark {

void TextTranslator::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(key));
  binder.Field(ZARK_NAMED(languagesController));
  binder.Handler(ZARK_NAMED_METHOD(ApplyTranslation));
}

void TextTranslator::ApplyTranslation() {
  if (!gameObject->text) {
    engine().log.Write("NAME" + gameObject->name);
    return;
  }
  if (!languagesController) {
    engine().log.Write("TextTranslator on " + gameObject->Path() + " has no languagesController");
    return;
  }
  // Writing an empty text for a missing key keeps the label from still showing the previous
  // language.
  gameObject->text->text = languagesController->GetTraduction(key).value_or("");
}

}  // namespace zark
