/*
 * Fills the lists of earned and not yet earned characters from the catalogue and the player's
 * record. The fill walks the catalogue groups with one running index that is at once the record
 * index, the character id and the card's name. MakeCharacterCard copies a template and writes what
 * the catalogue knows; setEarnedCharactersValues then writes what the record knows and can be run
 * again on a card that already exists. The power-point allocation list uses both helpers too, so
 * neither may assume which list a card hangs in.
 */
#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Addressing.h"
#include "game/characters/CharacterSource.h"
#include "game/characters/ZarkerType.h"
#include "game/localisation/TextKeys.h"
#include "game/minigames/MinigameButton.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {
using Card = parts::CharacterCard;
// At this strength no progress is worked out, and the card takes its top-level look.
constexpr int kMaxLevel = 11;
constexpr int32_t kTopRank = 34;
const engine::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The headline's count of earned characters is drawn in this colour.
constexpr const char* kHeadlineColour = "<color=#71C4EC>";
constexpr size_t kOfPhrase = 0;
constexpr size_t kCharactersPhrase = 1;

engine::SceneObject* At(engine::SceneObject* card, const engine::Part& part) { return engine::ChildAt(card, part); }

// Gives null for a negative or too large index, so a record value such as -1 for "nothing chosen"
// can be passed in unchecked. The pointer is into the vector and holds only while the vector is
// unchanged.
template <class T>
const T* Item(const std::vector<T>& items, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < items.size() ? &items[static_cast<size_t>(index)] : nullptr;
}
const std::string& TextAt(const std::vector<std::string>& texts, size_t index) {
  // Static because a reference is returned: a plain local would be gone by the time the caller
  // reads it.
  static const std::string kNone;
  return index < texts.size() ? texts[index] : kNone;
}
}  // namespace

// The record must list characters in catalogue order, group after group. With groups of 2 and 3
// entries, entry 0 of group 1 is record 2.
engine::Sequence PanelsController::fillCharactersInCharactersPanel() {
  // The panel is drawn first; the list, possibly long, a frame later.
  co_await engine::Wait{0.0f};
  if (!controller || !unLockedCharacterContent || !lockedCharacterContent || !characterCardTemplate) co_return;
  PlayerData& p = controller->record();
  const auto text = [this](const std::string& key) { return controller->Text(key); };
  int count = 0;
  size_t i = 0;
  for (size_t g = 0; g < controller->zarkersDatabase.size(); ++g) {
    const auto& entries = controller->zarkersDatabase[g].zarkerInfo_;
    for (size_t e = 0; e < entries.size(); ++e, ++i) {
      // A record shorter than the catalogue ends the whole fill: cards made so far stay, but the
      // headline and updateContent below are not reached.
      if (i >= p.characterDB_.size()) {
        engine().log.Write("Characters list: the record has no character " + std::to_string(i));
        co_return;
      }
      const bool earned = p.characterDB_[i].earned;
      if (earned) ++count;
      // The card is sought only in the list that fits the present state. A character earned since
      // the last fill is therefore not found there and gets a new card.
      engine::SceneObject* content = earned ? unLockedCharacterContent.get() : lockedCharacterContent.get();
      const std::string name = std::to_string(i);
      const int id = static_cast<int>(i);
      engine::SceneObject* card = content->FindChild(name);
      if (card) {
        // A card of a character not yet earned keeps what it was made with.
        if (earned) {
          card->SetActive(true);
          setEarnedCharactersValues(card, id, static_cast<int>(e));
        }
      } else {
        card = MakeCharacterCard(*characterCardTemplate, *content, id, static_cast<int>(g), static_cast<int>(e));
        if (!card) co_return;
        if (earned) {
          setEarnedCharactersValues(card, id, static_cast<int>(e));
          // Earned since the list was made: its locked card goes out of sight.
          SetShown(lockedCharacterContent->FindChild(name), false);
        } else {
          // A locked card shows where the character comes from and hides the parts that depend on
          // the player's progress.
          SetShown(At(card, Card::source), true);
          SetShown(At(card, Card::items), false);
          SetShown(At(card, Card::powerPoints), false);
          SetShown(At(card, Card::levelBox), false);
          SetShown(At(card, Card::shortPowerPoints), false);
          SetShown(At(card, Card::trophies), false);
        }
      }
      // Done for found and new cards alike, so the source text is written afresh on each fill.
      SetText(At(card, Card::sourceLabel),
              SourceText(SourceOf(*controller, static_cast<int>(g), static_cast<int>(e)), text));
      card->SetActive(true);
    }
  }
  // The colour tag closes after the total, so the count, the first phrase and the total are
  // coloured and the second phrase is not.
  SetText(valueCharacters.get(),
          kHeadlineColour + std::to_string(count) + " " + TextAt(controller->phrases, kOfPhrase) + " " +
              std::to_string(p.characterDB_.size()) + "</color> " + TextAt(controller->phrases, kCharactersPhrase));
  StartCoroutine(updateContent(lockedCharacterContent));
}

engine::SceneObject* PanelsController::MakeCharacterCard(const engine::SceneObject& cardTemplate,
                                                         engine::SceneObject& content, int id, int group,
                                                         int indexInStructure) {
  // Both lookups come before the copy is made, so a failure returns null and leaves no half-made
  // card in the list.
  const ZarkerInfo* entry = FindEntry(*controller, group, indexInStructure);
  const RarityZarkersDB* look =
      entry ? Item(controller->rarityZarkersDBs,
                   static_cast<int32_t>(controller->zarkersDatabase[static_cast<size_t>(group)].zarkerRarity_))
            : nullptr;
  if (!entry || !look) {
    engine().log.Write("Characters list: no card for character " + std::to_string(id));
    return nullptr;
  }
  engine::SceneObject& card = engine().scene.Instantiate(cardTemplate, content);
  // The next fill finds the card by this name; without it each fill would add another copy.
  card.name = std::to_string(id);
  SetSprite(At(&card, Card::icon), entry->smallIco);
  SetText(At(&card, Card::name), entry->name);
  SetImageColor(&card, look->rarityColor);
  SetSprite(&card, look->rarityBG);
  // A copy carries widgets only: its press and its feedback are its own.
  auto& tag = static_cast<ZarkerType&>(engine().scene.AddComponent(card, "ZarkerType", std::make_unique<ZarkerType>()));
  // The tag holds the rarity and the index within the group; the running id is kept only as the
  // card's name.
  tag.zarkerRarity = controller->zarkersDatabase[static_cast<size_t>(group)].zarkerRarity_;
  tag.idInStructure = indexInStructure;
  tag.descriptionCharacterManager = descriptionCharacterManager;
  engine().scene.AddComponent(card, "MinigameButton", std::make_unique<MinigameButton>());
  return &card;
}

// Parts are shown first and hidden again further down where they do not apply, so the order of the
// steps matters. A missing card, record or catalogue entry is logged and nothing is written.
void PanelsController::setEarnedCharactersValues(engine::SceneObject* card, int id, int indexInStructure) {
  PlayerData& p = controller->record();
  const CharacterDB* r = Item(p.characterDB_, id);
  // The record's rarity serves as the group index here, so the catalogue groups must stand in the
  // order of the rarity values.
  const ZarkerInfo* entry = r ? FindEntry(*controller, static_cast<int>(r->rarity_), indexInStructure) : nullptr;
  if (!card || !entry) {
    engine().log.Write("setEarnedCharactersValues: no character " + std::to_string(id) + " at " +
                       std::to_string(indexInStructure));
    return;
  }
  // The name again: the language may have changed since the card was made.
  SetText(At(card, Card::name), entry->name);
  SetShown(At(card, Card::source), false);
  SetShown(At(card, Card::lockMark), false);
  SetShown(At(card, Card::powerPoints), true);
  SetShown(At(card, Card::shortPowerPoints), true);

  // Progress towards the next level; -1 at the top level.
  float x = -1.0f;
  // The table is indexed by the level to be reached: at strength 4 with 30 points, entry 5 asking
  // for 50 gives x = 0.6.
  const ZarkerPowerPointsDB* next = Item(controller->zarkerPowerPointsDBs, r->nowStrength + 1);
  // With no next entry, or one that requires nothing, x stays -1. That avoids a division by zero
  // and gives the card the top-level look.
  if (r->nowStrength < kMaxLevel && next && next->powerPointsRequired > 0) {
    x = static_cast<float>(r->nowPowerPoints) / static_cast<float>(next->powerPointsRequired);
  }
  SetShown(At(card, Card::levelBox), true);
  // Points may exceed what is required: 60 of 50 gives 1.2, which still counts as ready.
  SetShown(At(card, Card::readyMark), x >= 1.0f);
  const engine::Color& fill = x >= 1.0f ? canUpgraded : cantUpgraded;
  SetImageColor(At(card, Card::powerPointsFill), fill);
  SetImageColor(At(card, Card::shortPowerPointsFill), fill);
  // An x of zero or more can only come from the division above, so next is not null here.
  if (x >= 0.0f) {
    const std::string points = std::to_string(r->nowPowerPoints) + "/" + std::to_string(next->powerPointsRequired);
    SetSliderValue(At(card, Card::powerPoints), x);
    SetSliderValue(At(card, Card::shortPowerPoints), x);
    SetText(At(card, Card::powerPointsLabel), points);
    SetText(At(card, Card::shortPowerPointsLabel), points);
    SetSprite(At(card, Card::progress), "");
    SetImageColor(At(card, Card::progress), characterCardLower11LVLColor);
  }

  // With an item chosen, the icons take the first slider's place.
  ShowEveryChild(At(card, Card::items), false);
  // Here -1 means none chosen. A top-level card with an item chosen takes neither branch; its
  // sliders are settled by the last block.
  if (r->nowGadget == -1 && r->nowSP == -1) {
    SetShown(At(card, Card::powerPoints), true);
    SetShown(At(card, Card::shortPowerPoints), false);
  } else if (r->nowStrength < kMaxLevel) {
    SetShown(At(card, Card::powerPoints), false);
    SetShown(At(card, Card::shortPowerPoints), true);
  }
  const Gadgets* gadget = Item(entry->gadgets, r->nowGadget);
  SetShown(At(card, Card::gadgetIcon), gadget != nullptr);
  if (gadget) SetSprite(At(card, Card::gadgetIcon), gadget->icoGadget);
  const StarPower* starPower = Item(entry->starPower, r->nowSP);
  SetShown(At(card, Card::starPowerIcon), starPower != nullptr);
  if (starPower) SetSprite(At(card, Card::starPowerIcon), starPower->icoStarPower);

  SetShown(At(card, Card::trophies), true);
  SetText(At(card, Card::level), std::to_string(r->nowStrength));
  SetText(At(card, Card::levelCaption), controller->Text(KeyOf(ScreenText::Strength)));
  if (const zarkerRanksSettings* rank = Item(controller->zarkerRanksSettings_, r->rank)) {
    SetSprite(At(card, Card::rankIcon), rank->icoRank);
  }
  SetText(At(card, Card::trophyCount), std::to_string(r->countTrophy));
  // Fills towards the next rank: 150 trophies where 200 are required gives 0.75. At the top rank,
  // or without a usable next entry, the bar is full.
  const zarkerRanksSettings* nextRank =
      r->rank < kTopRank ? Item(controller->zarkerRanksSettings_, r->rank + 1) : nullptr;
  SetSliderValue(At(card, Card::trophies),
                 nextRank && nextRank->trophyRequired > 0
                     ? static_cast<float>(r->countTrophy) / static_cast<float>(nextRank->trophyRequired)
                     : 1.0f);

  // Has to come last: the item step above shows the power-point slider again when no item is
  // chosen, and a top-level card must end without it.
  if (x < 0.0f) {
    SetShown(At(card, Card::powerPoints), false);
    SetShown(At(card, Card::shortPowerPoints), false);
    SetSprite(At(card, Card::progress), characterMaxLVL);
    SetImageColor(At(card, Card::progress), kOpaqueWhite);
  }
}

}  // namespace zark
