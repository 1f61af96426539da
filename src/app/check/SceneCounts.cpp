/*
 * Goes over a loaded scene and gathers one line of text for each place where it departs from the
 * layout that the game's components address by field, child index or object name. Run fetches six
 * components, gives up if one is missing, and then calls one group of checks after another, each
 * adding to the shared problems_ list. The small helpers let a null object pass quietly, so a
 * missing reference is named where it is first found and the checks further down the same chain
 * stay silent. Expected counts come from the catalogue or from the components' own tables, so new
 * content can make an unchanged scene fail.
 */
#include "app/check/SceneCounts.h"

#include <set>

#include "game/hud/ValuesManager.h"
#include "game/localisation/LanguagesController.h"
#include "game/localisation/TextTranslator.h"
#include "game/profile/ChangeProfile.h"
#include "game/screens/PanelsController.h"
#include "game/shop/ShopExchange.h"
#include "game/startup/Controller.h"

namespace zark::app {

namespace {

using engine::SceneObject;

// Holds what one pass over one scene needs: the three inputs and the growing list of problems. It
// keeps no other state, so the groups of checks depend on each other only through the order of
// their messages.
class Checker {
 public:
  Checker(const engine::Scene& scene, const Catalogue& catalogue, const std::string& file)
      : scene_(scene), catalogue_(catalogue), file_(file) {}

  // The list is a member and is returned as a copy, so a second Run on the same Checker would
  // append the same findings again. CheckSceneCounts therefore makes a new Checker for each call.
  std::vector<std::string> Run() {
    auto* panels = scene_.Get<PanelsController>();
    auto* values = scene_.Get<ValuesManager>();
    auto* profile = scene_.Get<ChangeProfile>();
    auto* shop = scene_.Get<ShopExchange>();
    auto* labels = scene_.Get<LanguagesController>();
    auto* controller = scene_.Get<Controller>();
    // The checks below dereference these pointers without testing them, so a single missing
    // component ends the run with this one problem.
    if (!panels || !values || !profile || !shop || !labels || !controller) {
      Problem("scene", "needs the components PanelsController, ValuesManager, ChangeProfile, ShopExchange, "
                       "LanguagesController and Controller");
      return problems_;
    }
    // Runs first so that an unbound field is listed by name before the later groups meet the same
    // null pointer and skip it.
    Bound(panels, values, profile, controller);
    TrophyRoad(*panels);
    Pass(*panels);
    Profile(*panels, *profile);
    Hud(*values);
    Minigames(*panels);
    Menus(*panels);
    Offers(*shop);
    TranslatedLabels(*labels);
    LanguageButtons();
    return problems_;
  }

 private:
  // Builds "file: where: what", for example "main.json: Canvas/MainPanel: needs a slider". The
  // place is either an object's path or, where no object can be shown, the name of a field or
  // handler.
  void Problem(const std::string& where, const std::string& what) { problems_.push_back(file_ + ": " + where + ": " + what); }

  // Accepts null because some conditions, such as the size of a colour table, are reported at an
  // object that may itself be unbound.
  static std::string Where(const SceneObject* o) { return o ? o->Path() : std::string("(unbound)"); }

  // Reports even when `at` is null. A caller that wants to skip a missing object has to put that
  // into the condition, as in "!slider || slider->slider".
  void Require(bool ok, const SceneObject* at, const std::string& what) {
    if (!ok) Problem(Where(at), what);
  }
  // Returns child i, or null with a problem when the parent exists but the child does not. A null
  // parent gives null without a message, so in Child(Child(o, 5, ...), 0, ...) a missing child 5
  // yields one problem and not two. The role only explains the index to the reader of the message.
  const SceneObject* Child(const SceneObject* o, size_t i, const std::string& role) {
    const SceneObject* c = o ? o->GetChild(i) : nullptr;
    if (o && !c) Problem(Where(o), "needs child " + std::to_string(i) + " (" + role + ")");
    return c;
  }
  // A null object passes, because Bound or Child has already reported it. The result of Child can
  // thus be handed over directly.
  void HasText(const SceneObject* o, const std::string& role) {
    if (o && !o->text) Problem(Where(o), role + " needs a text widget");
  }
  void HasImage(const SceneObject* o, const std::string& role) {
    if (o && !o->image) Problem(Where(o), role + " needs an image");
  }

  // Checks the components' references in two steps: first that each listed field points to an
  // object, then that sounds, labels and sliders carry the widget their use needs. The table is
  // written by hand, so a new field of these components is checked only once it is added here, and
  // to the matching list below if it needs a widget.
  void Bound(PanelsController* p, ValuesManager* v, ChangeProfile* c, Controller* hub) {
    // A null pointer has no path to print, so each one is paired with the field name that stands
    // in for it.
    const std::pair<const char*, SceneObject*> fields[] = {
        {"PanelsController.MainPanel", p->MainPanel}, {"PanelsController.WayPanel", p->WayPanel},
        {"PanelsController.WayContent", p->WayContent}, {"PanelsController.WaySlider", p->WaySlider},
        {"PanelsController.sticksParent", p->sticksParent}, {"PanelsController.effectsWayContent", p->effectsWayContent},
        {"PanelsController.nowCups", p->nowCups}, {"PanelsController.ShopPanel", p->ShopPanel},
        {"PanelsController.ZarkPass", p->ZarkPass}, {"PanelsController.zarkPassSlider", p->zarkPassSlider},
        {"PanelsController.inZarkPassSlider", p->inZarkPassSlider}, {"PanelsController.zarkPassBuyPan", p->zarkPassBuyPan},
        {"PanelsController.zarkPassBuyBTN", p->zarkPassBuyBTN},
        {"PanelsController.zarkPassFreeContent", p->zarkPassFreeContent},
        {"PanelsController.zarkPassCommercialContent", p->zarkPassCommercialContent},
        {"PanelsController.CharactersPanel", p->CharactersPanel},
        {"PanelsController.ScrollViewCharacters", p->ScrollViewCharacters},
        {"PanelsController.valueCharacters", p->valueCharacters},
        {"PanelsController.unLockedCharacterContent", p->unLockedCharacterContent},
        {"PanelsController.lockedCharacterContent", p->lockedCharacterContent},
        {"PanelsController.ChacterPanelDescription", p->ChacterPanelDescription},
        {"PanelsController.skinsPanel", p->skinsPanel}, {"PanelsController.skinsScroll", p->skinsScroll},
        {"PanelsController.panelSelectCharacterPowerPoints", p->panelSelectCharacterPowerPoints},
        {"PanelsController.selectCharacterPowerPointContent", p->selectCharacterPowerPointContent},
        {"PanelsController.ItemsPanel", p->ItemsPanel}, {"PanelsController.ItemsContent", p->ItemsContent},
        {"PanelsController.ProfilePanel", p->ProfilePanel}, {"PanelsController.inProfilePanel", p->inProfilePanel},
        {"PanelsController.inIconsSelectPanel", p->inIconsSelectPanel}, {"PanelsController.inChangeNick", p->inChangeNick},
        {"PanelsController.inChangeColorNick", p->inChangeColorNick},
        {"PanelsController.PlayerIcoContent", p->PlayerIcoContent}, {"PanelsController.MinigamePanel", p->MinigamePanel},
        {"PanelsController.minigamesPanel", p->minigamesPanel}, {"PanelsController.minigame0", p->minigame0},
        {"PanelsController.minigame1", p->minigame1}, {"PanelsController.minigamesContent", p->minigamesContent},
        {"PanelsController.watchAdsPanel", p->watchAdsPanel}, {"PanelsController.bonusesPanel", p->bonusesPanel},
        {"PanelsController.settingsMenu", p->settingsMenu}, {"PanelsController.settingsPanel", p->settingsPanel},
        {"PanelsController.inSettingsPanel", p->inSettingsPanel},
        {"PanelsController.inSettingsLanguagePanel", p->inSettingsLanguagePanel},
        {"PanelsController.mapInfoPanel", p->mapInfoPanel}, {"PanelsController.mapsScrollView", p->mapsScrollView},
        {"PanelsController.NotificationText", p->NotificationText}, {"PanelsController.click", p->click},
        {"PanelsController.back", p->back}, {"PanelsController.searchMatchSound", p->searchMatchSound},
        {"PanelsController.selectCharacterSound", p->selectCharacterSound},
        {"PanelsController.upgradeZarker", p->upgradeZarker}, {"PanelsController.zarkPassBuy", p->zarkPassBuy},
        {"PanelsController.minigame1Click", p->minigame1Click}, {"PanelsController.minigame2Click", p->minigame2Click},
        {"ValuesManager.trophy", v->trophy}, {"ValuesManager.coins", v->coins}, {"ValuesManager.shopCoins", v->shopCoins},
        {"ValuesManager.descriptionCharacterCoins", v->descriptionCharacterCoins}, {"ValuesManager.gems", v->gems},
        {"ValuesManager.shopGems", v->shopGems}, {"ValuesManager.zarkpassGems", v->zarkpassGems},
        {"ValuesManager.starPoins", v->starPoins}, {"ValuesManager.valueTrophy", v->valueTrophy},
        {"ValuesManager.strength", v->strength}, {"ValuesManager.characterSlider", v->characterSlider},
        {"ValuesManager.trophyRoadSlider", v->trophyRoadSlider}, {"ValuesManager.zarkPassSlider", v->zarkPassSlider},
        {"ValuesManager.rankSprite", v->rankSprite}, {"ValuesManager.gadget", v->gadget}, {"ValuesManager.sp", v->sp},
        {"ValuesManager.characterImage", v->characterImage}, {"ValuesManager.battleTypeText", v->battleTypeText},
        {"ValuesManager.battleTypeIMG", v->battleTypeIMG}, {"ValuesManager.zarkPassLVL", v->zarkPassLVL},
        {"ValuesManager.nextStageRewardTrophyRoad", v->nextStageRewardTrophyRoad},
        {"ValuesManager.zarkPass", v->zarkPass}, {"ValuesManager.trophyRoadPreview", v->trophyRoadPreview},
        {"ChangeProfile.playerIcoProfile", c->playerIcoProfile}, {"ChangeProfile.playerIco", c->playerIco},
        {"ChangeProfile.playerNickProfile", c->playerNickProfile},
        {"ChangeProfile.playerNickProfile2", c->playerNickProfile2}, {"ChangeProfile.playerNick", c->playerNick},
        {"Controller.musicBTN", hub->musicBTN}, {"Controller.soundsBTN", hub->soundsBTN}, {"Controller.vkBTN", hub->vkBTN}};
    for (const auto& [name, object] : fields) {
      if (!object) Problem(name, "is not bound to a screen object");
    }
    // A null sound was reported by the loop above; here it passes, so one mistake does not give
    // two messages.
    for (const SceneObject* sound : {p->click, p->back, p->searchMatchSound, p->selectCharacterSound, p->upgradeZarker, p->zarkPassBuy,
                        p->minigame1Click, p->minigame2Click}) {
      Require(!sound || sound->audio, sound, "a sound field needs an audio source");
    }
    for (const SceneObject* label : {v->trophy, v->coins, v->shopCoins, v->descriptionCharacterCoins, v->gems, v->shopGems,
                        v->zarkpassGems, v->starPoins, v->valueTrophy, v->strength, v->battleTypeText, v->zarkPassLVL,
                        c->playerNickProfile, c->playerNickProfile2, c->playerNick, p->nowCups, p->NotificationText}) {
      HasText(label, "a label");
    }
    // ValuesManager and PanelsController each have a field named zarkPassSlider. Both are tested,
    // since they are bound separately and could point to different objects.
    for (const SceneObject* slider : {v->characterSlider, v->trophyRoadSlider, v->zarkPassSlider, p->zarkPassSlider, p->inZarkPassSlider}) {
      Require(!slider || slider->slider, slider, "needs a slider");
    }
  }

  // Ties three parallel rows of objects to the number of stages in the catalogue. With 40 stages,
  // WayContent must hold exactly 40 cards, effectsWayContent exactly 41 children and sticksParent
  // at least 41 markers. Adding a stage to the catalogue therefore means extending all three in
  // the scene, unless spare markers are already there.
  void TrophyRoad(const PanelsController& p) {
    size_t stages = catalogue_.trophyRoadItems.size();
    if (p.WayContent) {
      // The match is exact: a surplus card is as much a problem as a missing one.
      Require(p.WayContent->childCount() == stages, p.WayContent,
              "holds " + std::to_string(p.WayContent->childCount()) + " stage cards; the trophy road has " +
                  std::to_string(stages));
      // The cards are addressed by position: child 0 holds the two colour images in the order
      // second, upper, and child 2 is the reward label. Reordering a card's children breaks this
      // even if nothing is removed.
      for (const auto& card : p.WayContent->children()) {
        HasImage(card.get(), "a stage card");
        const SceneObject* colours = Child(card.get(), 0, "the two colour images");
        HasImage(Child(colours, 0, "second colour"), "the second colour");
        HasImage(Child(colours, 1, "upper colour"), "the upper colour");
        HasText(Child(card.get(), 2, "reward label"), "the reward label");
      }
    }
    if (p.effectsWayContent) {
      // The extra child is the effect template, which sits in the same parent as the placeholders.
      Require(p.effectsWayContent->childCount() == stages + 1, p.effectsWayContent,
              "needs the effect template and one placeholder per stage (" + std::to_string(stages + 1) + " children)");
    }
    if (p.sticksParent) {
      // Spare markers are allowed here, unlike spare cards, so the test is "at least".
      Require(p.sticksParent->childCount() >= stages + 1, p.sticksParent,
              "needs a marker for each stage and one past the last (" + std::to_string(stages + 1) + ")");
    }
    if (p.WaySlider) Require(p.WaySlider->parent() != nullptr, p.WaySlider, "the bar needs a parent");
  }

  // Checks the free and the paid lane alike, then the parts that belong to the paid lane alone: a
  // lock mark on each card and a name on the last one.
  void Pass(const PanelsController& p) {
    size_t levels = catalogue_.ZarkPassItemsReward.size();
    // The second value is the tag that each card of the lane must carry. A card moved from one
    // lane to the other needs its tag changed as well.
    const std::pair<const SceneObject*, const char*> lanes[] = {{p.zarkPassFreeContent, "Free"},
                                                                {p.zarkPassCommercialContent, "ZarkPass"}};
    for (const auto& [lane, tag] : lanes) {
      if (!lane) continue;
      // A lane may hold more cards than there are levels. The loop below still goes through all of
      // them, so spare cards need an image and the right tag too.
      Require(lane->childCount() >= levels, lane,
              "holds " + std::to_string(lane->childCount()) + " cards; the pass has " + std::to_string(levels) + " levels");
      for (const auto& card : lane->children()) {
        HasImage(card.get(), "a pass card");
        Require(card->tag == tag, card.get(), std::string("a card of this lane is tagged \"") + tag + "\"");
      }
    }
    // The count is unsigned, so without the test for an empty lane the "- 1" below would wrap
    // round to a huge index.
    if (p.zarkPassCommercialContent && p.zarkPassCommercialContent->childCount() > 0) {
      for (const auto& card : p.zarkPassCommercialContent->children()) Child(card.get(), 0, "lock mark");
      // The final card is found by its position in the lane, not by the number of levels.
      const SceneObject* last = p.zarkPassCommercialContent->GetChild(p.zarkPassCommercialContent->childCount() - 1);
      HasText(Child(last, 3, "final reward's name"), "the final reward's name");
    }
    // Follows the path child 3, then child 0 of the bar. A missing badge is reported once, and the
    // search for its number then ends quietly.
    HasText(Child(Child(p.inZarkPassSlider, 3, "level badge"), 0, "level number"), "the level number");
  }

  // Covers the profile panel, the nickname input, the nickname colours and the first icon and skin
  // card. Most of these are reached by child index, so their order in the scene matters.
  void Profile(const PanelsController& p, const ChangeProfile& c) {
    const SceneObject* rows = Child(p.ProfilePanel, 0, "statistics rows");
    // Rows 3 to 6 are the four statistics, each with its value in child 1. The rows before them
    // are not examined here.
    for (size_t row = 3; row <= 6; ++row) HasText(Child(Child(rows, row, "statistics row"), 1, "value"), "a statistic");
    HasText(Child(p.inChangeNick, 1, "nickname input"), "the nickname input");
    if (const SceneObject* input = Child(p.inChangeNick, 1, "nickname input")) {
      Require(input->inputField.has_value(), input, "the nickname input needs an input field");
    }
    // A wrong table size is reported at the colour panel, since the table itself is not a screen
    // object.
    Require(c.nickColor.size() == 12, p.inChangeColorNick, "ChangeProfile.nickColor needs the 12 nickname colours");
    // Goes through 12 samples whatever the size of the table, so that missing samples are found
    // even when the colours are incomplete. An unbound panel ends the loop at once.
    for (size_t i = 0; i < 12 && p.inChangeColorNick; ++i) {
      const SceneObject* sample = Child(p.inChangeColorNick, i, "colour sample");
      const SceneObject* label = Child(sample, 0, "sample label");
      HasText(label, "a colour sample");
      // The index test keeps a table of, say, 10 colours from being read at 10 and 11; those
      // samples are still checked for a text.
      if (label && label->text && i < c.nickColor.size()) {
        // The colour stands in two places, the sample in the scene and the component's table, and
        // they have to be equal. Change both together.
        Require(label->text->color == c.nickColor[i], label, "shows another colour than ChangeProfile.nickColor[" +
                                                                 std::to_string(i) + "]");
      }
    }
    const SceneObject* firstIcon = Child(p.PlayerIcoContent, 0, "icon template");
    // The object name is compared as text, so "00" or "icon0" would not do.
    Require(!firstIcon || firstIcon->name == "0", firstIcon, "the first icon must be named 0");
    HasImage(firstIcon, "the icon template");
    Require(!catalogue_.profileIco.empty(), p.PlayerIcoContent, "the catalogue offers no profile icon");
    const SceneObject* firstSkin = Child(p.skinsScroll, 0, "skin card");
    Require(!firstSkin || firstSkin->name == "0", firstSkin, "the first skin card must be named 0");
    // The parts looked for are children 1 to 5 and need only exist. With no first card, Child
    // returns at once for each of them.
    for (size_t i = 1; i <= 5; ++i) Child(firstSkin, i, "skin card part");
  }

  // Checks the pictures and badges of the main display. Plain images are tested directly; the pass
  // button and the trophy-road preview are also followed down to the children that are addressed
  // by index.
  void Hud(const ValuesManager& v) {
    // The icon list has no place of its own in the scene, so its problem is shown at the pass
    // button's path.
    Require(v.trophyRoadIcons.size() == 6, v.zarkPass, "ValuesManager.trophyRoadIcons needs 6 pictures");
    HasImage(v.zarkPass, "the pass button");
    HasImage(Child(v.zarkPass, 4, "tinted image"), "the tinted image");
    HasText(Child(Child(v.zarkPass, 5, "badge"), 0, "badge count"), "the badge count");
    HasImage(Child(v.trophyRoadPreview, 0, "reward image"), "the waiting reward");
    for (const SceneObject* image : {v.rankSprite, v.gadget, v.sp, v.characterImage, v.battleTypeIMG, v.nextStageRewardTrophyRoad}) {
      HasImage(image, "a picture of the display");
    }
  }

  // Both minigame buttons must share one layout: under the button's child 0, child 1 is the
  // cooldown badge with its label as child 0, and child 2 is the no-connection mark. The mark need
  // only exist, while the label needs a text widget.
  void Minigames(const PanelsController& p) {
    for (size_t game = 0; game < 2; ++game) {
      const SceneObject* inner = Child(Child(p.minigamesContent, game, "minigame button"), 0, "button content");
      HasText(Child(Child(inner, 1, "cooldown badge"), 0, "cooldown label"), "the cooldown label");
      Child(inner, 2, "no-connection mark");
    }
  }

  // The settings menu and the notification depend on animation clips. Both clips must belong to
  // child 0 of the settings menu, because a clip on the menu object itself is not looked at.
  void Menus(const PanelsController& p) {
    const SceneObject* slide = Child(p.settingsMenu, 0, "sliding part");
    for (const char* clip : {"SettingsMenuSwipe", "SettingsMenuSwipeBack"}) {
      bool found = false;
      if (slide && slide->animation) {
        for (const auto& c : slide->animation->clips) found = found || c.name == clip;
      }
      // An object without any animation leaves `found` false and so gets one problem for each
      // clip. A missing sliding part was already reported by Child.
      Require(!slide || found, slide, std::string("needs the animation clip ") + clip);
    }
    if (p.NotificationText) {
      // The && order matters: defaultClip is read only once the animation is known to exist.
      Require(p.NotificationText->animation && !p.NotificationText->animation->defaultClip.empty(),
              p.NotificationText, "the notification needs a default animation clip");
    }
  }

  // Every offer has one button named by its index, and no button names a missing offer.
  void Offers(const ShopExchange& shop) {
    // Pairs each button handler with the table whose length says how many buttons are wanted. A
    // further kind of exchange would need a line here.
    const std::pair<const char*, size_t> tables[] = {{"BuyGems", shop.exchangeMoney.size()},
                                                     {"BuyCoins", shop.exchangeGems.size()}};
    for (const auto& [method, count] : tables) {
      std::set<std::string> names;
      // If there is no Canvas the walk visits nothing, and each offer is then reported as having
      // no button.
      ForEachCall(scene_.Find("Canvas"), "ShopExchange", method, [&](const SceneObject& button) {
        names.insert(button.name);
      });
      // Each name that is found is removed, so what remains afterwards matches no offer. With 3
      // offers and buttons named 0, 1 and 3, the loop reports offer 2 and the leftover "3" is
      // reported below.
      for (size_t i = 0; i < count; ++i) {
        if (!names.erase(std::to_string(i))) Problem(std::string("ShopExchange.") + method, "offer " + std::to_string(i) + " has no button");
      }
      for (const auto& extra : names) Problem(std::string("ShopExchange.") + method, "button \"" + extra + "\" names no offer");
    }
  }

  // Compares two sets in both directions: the objects listed in the controller and the objects
  // that carry a TextTranslator. A label has to be in both, so adding or removing one means
  // changing the component and the list together.
  void TranslatedLabels(const LanguagesController& labels) {
    // The sets are ordered by address, so the order of these messages can differ from run to run.
    // A null entry in the list would be shown as "(unbound)".
    std::set<const SceneObject*> listed(labels.TextToTranslate.begin(), labels.TextToTranslate.end());
    std::set<const SceneObject*> carrying;
    for (const auto* c : scene_.components()) {
      if (auto* t = dynamic_cast<const TextTranslator*>(c)) carrying.insert(t->gameObject);
    }
    for (const auto* o : carrying) {
      if (!listed.count(o)) Problem(Where(o), "carries a TextTranslator but is not in LanguagesController.TextToTranslate");
      HasText(o, "a translated label");
    }
    for (const auto* o : listed) {
      if (!carrying.count(o)) Problem(Where(o), "is in LanguagesController.TextToTranslate but has no TextTranslator");
    }
  }

  // Matches buttons to languages by the same removal as Offers. A button's name is the position in
  // languagesIndexes, so reordering that list changes which language a button stands for while
  // this check still passes.
  void LanguageButtons() {
    std::set<std::string> names;
    ForEachCall(scene_.Find("Canvas"), "Controller", "ChangeLanguage", [&](const SceneObject& b) { names.insert(b.name); });
    for (size_t i = 0; i < catalogue_.languagesIndexes.size(); ++i) {
      if (!names.erase(std::to_string(i))) {
        Problem("Controller.ChangeLanguage", "language " + catalogue_.languagesIndexes[i] + " has no button named " + std::to_string(i));
      }
    }
    for (const auto& extra : names) Problem("Controller.ChangeLanguage", "button \"" + extra + "\" names no language");
  }

  // Walks the tree depth first, a parent before its children, and calls `visit` once for each
  // matching call. A button with two matching calls is visited twice, which does no harm to
  // callers that collect names in a set.
  template <class Visit>
  static void ForEachCall(const SceneObject* object, const std::string& component, const std::string& method, Visit&& visit) {
    if (!object) return;
    if (object->button) {
      for (const auto& call : object->button->calls) {
        if (call.component == component && call.method == method) visit(*object);
      }
    }
    for (const auto& child : object->children()) ForEachCall(child.get(), component, method, visit);
  }

  // These three are references, not copies, so the caller's scene, catalogue and file name must
  // outlive the Checker.
  const engine::Scene& scene_;
  const Catalogue& catalogue_;
  const std::string& file_;
  std::vector<std::string> problems_;
};

}  // namespace

// An empty result means that none of these checks found a problem. The Checker lives only within
// this one expression, so its references to the arguments stay valid throughout.
std::vector<std::string> CheckSceneCounts(const engine::Scene& scene, const Catalogue& catalogue,
                                          const std::string& file) {
  return Checker(scene, catalogue, file).Run();
}

}  // namespace zark::app
