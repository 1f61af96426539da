/*
 * Puts the chosen language into the game's texts and lets the player switch it. ChangeLanguage
 * stores the choice and calls LoadLanguage, which refills the catalogue's strings, retranslates
 * the scene's labels and then refreshes the values display. Texts are copied into the catalogue
 * rather than looked up on use, so a language change has to run the whole load again. A key
 * without a translation becomes an empty string.
 */
#include "engine/Engine.h"
#include "engine/scene/SceneContract.h"
#include "game/hud/ValuesManager.h"
#include "game/localisation/LanguagesController.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextKeys.h"
#include "game/localisation/TextTranslator.h"
#include "game/screens/PanelsController.h"
#include "game/screens/ScreenAccess.h"
#include "game/startup/Controller.h"

namespace zark {

namespace {

// Fills texts[i] from the key keyWord + i, for each i.
template <class Texts, class Field>
void FillIndexed(LanguagesManager1& language, const char* keyWord, Texts& texts, Field field) {
  // The list's present size decides which keys are read: three phrases ask for PHRASES0 to
  // PHRASES2. The list is never grown, so it must have its entries before the language loads.
  for (size_t i = 0; i < texts.size(); ++i) {
    field(texts[i]) = language.GetTraduction(keyWord + std::to_string(i)).value_or("");
  }
}

}  // namespace

std::string Controller::Text(const std::string& key) {
  return languagesManager ? languagesManager->GetTraduction(key).value_or("") : std::string();
}

void Controller::LoadLanguage() {
  if (!languagesManager) return;
  LanguagesManager1& language = *languagesManager;
  language.TextToDownload();
  // FillIndexed writes through an accessor; this one serves the lists whose elements are the
  // strings themselves.
  auto self = [](std::string& s) -> std::string& { return s; };
  FillIndexed(language, "PHRASES", phrases, self);
  FillIndexed(language, "RARITYZARKER", rarityZarkersDBs, [](RarityZarkersDB& r) -> std::string& { return r.name; });
  FillIndexed(language, "TYPEOFCHARACTER", charactersTypes, self);
  FillIndexed(language, "RARITYOFCHARACTER", charactersRarity, self);
  FillIndexed(language, "NOTIFICATIONS", notifications, self);
  FillIndexed(language, "BATTLETYPE", battlesTypes_, [](battlesTypes& b) -> std::string& { return b.nameBattleType; });
  // These keys come complete from the visitor, with no index added here.
  VisitCharacterTexts(static_cast<Catalogue&>(*this), [&](const std::string& key, std::string& text) {
    text = language.GetTraduction(key).value_or("");
  });
  // A fixed count of 15 maps: the catalogue holds exactly that many.
  for (size_t i = 0; i < mapsDatabase.size(); ++i) {
    mapsDatabase[i].countPlayers = language.GetTraduction("MAPSDATABASEDESCRIPTIONTYPE" + std::to_string(i)).value_or("");
    mapsDatabase[i].descriptionGameMode = language.GetTraduction("MAPSDATABASEDESCRIPTION" + std::to_string(i)).value_or("");
  }
  TranslateLabels();
  // Refreshed only after the texts above are replaced, so that the display does not pick up
  // strings of the previous language.
  if (valuesManager) {
    valuesManager->UpdateIco();
    valuesManager->UpdateNick();
    valuesManager->UpdateNickColor();
    valuesManager->UpdateValues();
    valuesManager->UpdatePlayer();
    valuesManager->UpdateBattleType();
  }
}

void Controller::TranslateLabels() {
  if (!languagesController) return;
  engine::SceneObject* translate = engine().scene.Find("Translate");
  // May be null when the scene has no "Translate" object; the labels below are still handed the
  // pointer.
  auto* labels = translate ? translate->GetComponent<LanguagesController>() : nullptr;
  for (engine::SceneObject* label : languagesController->TextToTranslate) {
    auto* translator = label ? label->GetComponent<TextTranslator>() : nullptr;
    // An empty entry or a label without a translator is logged and skipped, so one bad entry does
    // not stop the rest.
    if (!translator) {
      engine().log.Write("Translated label " + (label ? label->Path() : std::string("(none)")) +
                         " has no TextTranslator");
      continue;
    }
    // Set before ApplyTranslation, so the translator has its controller when it runs.
    translator->languagesController = labels;
    translator->ApplyTranslation();
  }
}

// ChangeLanguage reads the language from the pressed button's name.
std::vector<std::string> Controller::SceneProblems() const {
  // Checks the button names against the same list that ChangeLanguage indexes.
  return engine::ButtonsNamedByIndex(engine().scene.root(), "Controller", "ChangeLanguage", languagesIndexes.size(),
                                     "language");
}

void Controller::ChangeLanguage(engine::SceneObject* button) {
  auto index = IndexFromName(button);
  // A name without an index, a negative one or one past the end changes nothing: with 4 languages
  // only 0 to 3 pass.
  if (!index || *index < 0 || static_cast<size_t>(*index) >= languagesIndexes.size()) {
    engine().log.Write("ChangeLanguage: \"" + (button ? button->name : std::string()) + "\" is not a language");
    return;
  }
  // Saved before the reload, so the new choice is already in the preferences when LoadLanguage
  // runs.
  engine().preferences.SetString(LanguagesManager1::kLanguageKey, languagesIndexes[static_cast<size_t>(*index)]);
  LoadLanguage();
  if (!panelsController) return;
  // Leaves the settings for the main panel, and turns the settings back from the language page to
  // their own page for the next opening.
  SetShown(panelsController->settingsPanel, false);
  SetShown(panelsController->MainPanel, true);
  SetShown(panelsController->inSettingsLanguagePanel, false);
  SetShown(panelsController->inSettingsPanel, true);
}

}  // namespace zark
