/*
 * Builds a catalogue in memory from character names alone, so a test needs no data files.
 * FixtureCatalogue makes the character groups through FixtureCharacter and then fills other tables
 * with repeated placeholder entries, several of them sized by the catalogue's own constants. The
 * calls share no state, so a test may change its copy freely.
 */
#include "support/FixtureCatalogue.h"

namespace zark::testing {

ZarkerInfo FixtureCharacter(const std::string& dbName, int gadgets, int starPowers, int skins) {
  ZarkerInfo c;
  c.dbName = dbName;
  c.name = dbName;
  for (int i = 0; i < gadgets; ++i) c.gadgets.push_back({dbName + " gadget", "", ""});
  for (int i = 0; i < starPowers; ++i) c.starPower.push_back({dbName + " power", "", ""});
  for (int i = 0; i < skins; ++i) c.skins.push_back({dbName + " skin", typeMoney::coins, 0, ""});
  return c;
}

Catalogue FixtureCatalogue(const std::vector<std::vector<std::string>>& groups) {
  Catalogue c;
  for (int g = 0; g < kGroupCount; ++g) {
    ZarkersDB group;
    group.zarkerRarity_ = static_cast<rarity>(g);
    std::vector<std::string> names = g < static_cast<int>(groups.size()) ? groups[g] : std::vector<std::string>{};
    // With two groups given, the third gets the single name "fixture2". A group passed as an empty
    // list stays empty, and groups past kGroupCount are ignored.
    if (g >= static_cast<int>(groups.size())) names.push_back("fixture" + std::to_string(g));
    for (const auto& name : names) group.zarkerInfo_.push_back(FixtureCharacter(name));
    c.zarkersDatabase.push_back(group);
  }
  // The first figure climbs in tens, from 0 to 340.
  for (int k = 0; k < 35; ++k) c.zarkerRanksSettings_.push_back({k * 10, "rank.png"});
  c.zarkerPowerPointsDBs.assign(12, {20, 20});
  c.rarityZarkersDBs.assign(kGroupCount, {"rarity", {1, 1, 1, 1}, "bg.png", "panel.png"});
  c.charactersTypes.assign(kRoleCount, "role");
  c.charactersRarity.assign(kGroupCount, "rarity");
  c.coinsTypes = {"coin.png", "gem.png", "star.png"};
  c.trophyRoadItems.assign(kTrophyRoadStages, {TypeValues::Coins, 0, 10});
  c.ZarkPassItems.assign(10, {TypeValues::Gems, 0, 5});
  c.ZarkPassItemsReward.assign(10, {TypeValues::Coins, 0, 50});
  c.phrases.assign(14, "phrase");
  c.notifications.assign(9, "notification");
  c.mapsDatabase.assign(kGameModeCount, {});
  c.languagesIndexes = {"en", "ru"};
  c.battlesTypes_.assign(10, {"battle", "battle.png", 6});
  c.profileIco = {"icon0.png", "icon1.png"};
  return c;
}

}  // namespace zark::testing
