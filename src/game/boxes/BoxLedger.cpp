/*
 * Turns an opened box into a ledger entry. BoxLedgerEntry puts together the kind's name, the gems
 * spent, the dropped items and the rows that LedgerOddsOf makes of the odds; BoxKindFromName leads
 * from a filed name back to the kind.
 */
#include "game/boxes/BoxLedger.h"

#include <string>

#include "game/state/LedgerItems.h"

namespace zark {

static_assert(BoxOdds::kMaxCharactersOfARarity <= kLedgerMostCharactersOfARarity,
              "the ledger reads every count of a rarity a box can hold");

std::string_view BoxKindName(BoxType kind) {
  switch (kind) {
    case BoxType::SmallBox:
      return "small";
    case BoxType::BigBox:
      return "big";
    case BoxType::MegaBox:
      return "mega";
  }
  return "";
}

std::optional<BoxType> BoxKindFromName(std::string_view name) {
  // Compares with BoxKindName, so the spellings stand in one place. A new kind needs a case there
  // and a place in this list, or its name would not be read back.
  for (BoxType kind : {BoxType::SmallBox, BoxType::BigBox, BoxType::MegaBox}) {
    if (BoxKindName(kind) == name) return kind;
  }
  return std::nullopt;
}

std::vector<LedgerOdds> LedgerOddsOf(const BoxOdds& odds) {
  std::vector<LedgerOdds> rows;
  for (size_t r = 0; r < odds.roll.character.size(); ++r) {
    rows.push_back({"roll.character." + std::to_string(r), odds.roll.character[r]});
  }
  rows.push_back({"roll.starPower", odds.roll.starPower});
  rows.push_back({"roll.gadget", odds.roll.gadget});
  rows.push_back({"roll.powerPoints", odds.roll.powerPoints});
  rows.push_back({"roll.nothing", odds.roll.nothing});
  rows.push_back({"box.atLeastOneCharacter", odds.atLeastOneCharacter});
  rows.push_back({"box.expectedItems", odds.expectedItems});
  for (size_t r = 0; r < odds.expectedCharacters.size(); ++r) {
    rows.push_back({"box.expectedCharacters." + std::to_string(r), odds.expectedCharacters[r]});
  }
  // Only the counts that can happen: a rarity with none left files nothing.
  for (size_t r = 0; r < odds.charactersOfRarity.size(); ++r) {
    // k is a number of characters, so the chance of none at index 0 is left out. Chances of {0.9,
    // 0.1, 0} file one row, for k = 1.
    for (size_t k = 1; k < odds.charactersOfRarity[r].size(); ++k) {
      if (odds.charactersOfRarity[r][k] > 0) {
        rows.push_back(
            {LedgerCharacterCountOutcome(static_cast<int>(r), static_cast<int>(k)), odds.charactersOfRarity[r][k]});
      }
    }
  }
  rows.push_back({"box.expectedStarPowers", odds.expectedStarPowers});
  rows.push_back({"box.expectedGadgets", odds.expectedGadgets});
  rows.push_back({"box.expectedPowerPointItems", odds.expectedPowerPointItems});
  rows.push_back({"box.expectedCoinItems", odds.expectedCoinItems});
  return rows;
}

LedgerEntry BoxLedgerEntry(BoxType kind, int32_t gemPrice, const BoxOdds& odds,
                           const std::vector<DroppedItemDB>& items) {
  LedgerEntry entry;
  entry.kind = LedgerKind::Box;
  entry.subject = BoxKindName(kind);
  // Spending is filed as a negative amount: a price of 30 becomes -30. Widening to 64 bits first
  // keeps the negation from overflowing for any int32_t.
  entry.gems = -int64_t{gemPrice};
  for (const auto& item : items) entry.items.push_back(LedgerItemOf(item));
  entry.odds = LedgerOddsOf(odds);
  return entry;
}

}  // namespace zark
