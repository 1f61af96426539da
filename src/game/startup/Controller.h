#pragma once

#include <string>

#include "engine/component/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/catalogue/Catalogue.h"

namespace zark {

namespace platform {
struct Platform;
}
class LanguagesController;
class LanguagesManager1;
class PanelsController;
class ValuesManager;
class PlayerDataList;
struct PlayerData;

// The hub of the game: holds the catalogue, runs the start-up, and carries
// the handlers of the item, reward, ad, link, settings and language buttons.
// Its methods are defined beside the subsystem each belongs to.
class Controller : public engine::Component, public Catalogue {
 public:
  static constexpr const char* kFirstLoadKey = "FirstLoad";

  // Authored references.
  PlayerDataList* playerDataList = nullptr;
  PanelsController* panelsController = nullptr;
  LanguagesManager1* languagesManager = nullptr;
  LanguagesController* languagesController = nullptr;
  ValuesManager* valuesManager = nullptr;
  engine::ObjectRef Music;
  engine::ObjectRef Sounds;
  engine::ObjectRef SoundsDrop;
  engine::ObjectRef musicBTN;
  engine::ObjectRef soundsBTN;
  engine::ObjectRef rateGameButton;
  engine::ObjectRef videoBG;  // the main screen's animated background
  engine::ObjectRef vkBTN;  // the community-reward button; child 3 its "taken" mark
  bool fillStructs = false;  // runs the development export at start-up

  bool internetIsConnected = false;  // set by the connectivity probe
  int32_t lastMinigameID = -1;
  std::string typeDonate;

  // Set by the game before the scene is started.
  platform::Platform* platform = nullptr;

  void Bind(engine::Binder& binder) override;
  void Awake() override;  // the first language choice
  void Start() override;  // the start-up sequence

  void LoadData();
  void ChangeSetting(const std::string& type);
  void LoadLanguage();
  // The current language's text of a key; empty (and logged) when it has none.
  std::string Text(const std::string& key);
  // A button of the language list; its name is the index in languagesIndexes.
  void ChangeLanguage(engine::SceneObject* button);
  void InitAds();
  void InitPlayServices();
  // Appends key=text lines of the catalogue's current texts to `path`.
  void ExportTexts(const std::string& path);
  std::string ExportPath() const;

  PlayerData& record();

 private:
  engine::Sequence timerToMinusTimeMinigames();
  // Writes every translated label of the scene from the table just loaded.
  void TranslateLabels();
  void ApplyAudioSettings();
};

}  // namespace zark
