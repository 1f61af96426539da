/*
 * Puts the game's texts into the chosen language. ChangeLanguage turns a pressed button into a
 * stored language code and calls LoadLanguage, which refills the catalogue's texts by key, then
 * has each scene label translate itself, and finally redraws. Without a languages manager nothing
 * is loaded and Text answers with an empty string.
 */
#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/localisation/LanguagesController.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextKeys.h"
#include "game/localisation/TextTranslator.h"
#include "game/startup/Controller.h"

namespace zark {

std::string Controller::Text(const std::string& key) {
  return languagesManager ? languagesManager->GetTraduction(key).value_or("") : std::string();
}

void Controller::LoadLanguage() {
  if (!languagesManager) return;
  LanguagesManager1& language = *languagesManager;
  language.TextToDownload();
  VisitCatalogueTexts(static_cast<Catalogue&>(*this), [&](const std::string& key, std::string& text) {
    // A key with no translation blanks the text, so no words of the previous language stay behind.
    text = language.GetTraduction(key).value_or("");
  });
  TranslateLabels();
  showTexts();
}

void Controller::TranslateLabels() {
  if (!languagesController) return;
  engine::SceneObject* translate = engine().scene.Find("Translate");
  auto* labels = translate ? translate->GetComponent<LanguagesController>() : nullptr;
  for (engine::SceneObject* label : languagesController->TextToTranslate) {
    auto* translator = label ? label->GetComponent<TextTranslator>() : nullptr;
    if (!translator) {
      engine().log.Write("Translated label " + (label ? label->Path() : std::string("(none)")) +
                         " has no TextTranslator");
      continue;
    }
    // The translator gets its controller before it is asked to translate; `labels` is null when
    // the scene has no "Translate" object.
    translator->languagesController = labels;
    translator->ApplyTranslation();
  }
}

void Controller::ChangeLanguage(engine::SceneObject* button) {
  auto index = IndexFromName(button);
  // The button's object name holds a position in languagesIndexes; a name without a number, or a
  // number outside the list, changes nothing.
  if (!index || *index < 0 || static_cast<size_t>(*index) >= languagesIndexes.size()) {
    engine().log.Write("ChangeLanguage: \"" + (button ? button->name : std::string()) + "\" is not a language");
    return;
  }
  // LoadLanguage takes no argument, so the choice is stored before it runs.
  engine().preferences.SetString(LanguagesManager1::kLanguageKey, languagesIndexes[static_cast<size_t>(*index)]);
  LoadLanguage();
  leaveLanguageList();
}

}  // namespace zark
