#pragma once

#include <set>
#include <string>

namespace zark {

// The hostile-save cases the game does not yet start soundly, by what goes
// wrong today. A listed case still runs and its failures are printed; once
// it passes, the corpus test fails until it leaves this list, so the list
// only shrinks as the load is mended.
inline const std::set<std::string> kHostileSavesKnownFailures = {
    // The start aborts under the sanitizers: the head-up refresh overflows on a
    // stored extreme.
    "field-trophy-int32-min",
    // The whole save is set aside (a first record replaces the player) over one
    // wrongly typed or out-of-range field, whitespace or a byte-order mark around
    // the Base64, damaged preferences, a backup or a company folder.
    "field-coins-type-null", "field-coins-type-string", "field-coins-type-integral-float",
    "field-coins-int32-max-plus-one", "field-gems-type-null", "field-gems-type-string",
    "field-gems-type-integral-float", "field-gems-int32-max-plus-one", "field-starPoints-type-null",
    "field-starPoints-type-string", "field-starPoints-type-integral-float", "field-starPoints-int32-max-plus-one",
    "field-trophy-type-null", "field-trophy-type-string", "field-trophy-type-integral-float",
    "field-trophy-int32-max-plus-one", "field-nowSelectedCharacterID_database-type-null",
    "field-nowSelectedCharacterID_database-type-string", "field-nowSelectedCharacterID_database-type-integral-float",
    "field-nowSelectedCharacterID_database-int32-max-plus-one", "field-selectedCharRarity-type-null",
    "field-selectedCharRarity-type-string", "field-selectedCharRarity-type-integral-float",
    "field-selectedCharRarity-int32-max-plus-one", "field-selectedCharIdInStructure-type-null",
    "field-selectedCharIdInStructure-type-string", "field-selectedCharIdInStructure-type-integral-float",
    "field-selectedCharIdInStructure-int32-max-plus-one", "field-characterIcoID-type-null",
    "field-characterIcoID-type-string", "field-characterIcoID-type-integral-float",
    "field-characterIcoID-int32-max-plus-one", "field-selectedBattleType-type-null",
    "field-selectedBattleType-type-string", "field-selectedBattleType-type-integral-float",
    "field-selectedBattleType-int32-max-plus-one", "field-trophyRoadNowStage-type-null",
    "field-trophyRoadNowStage-type-string", "field-trophyRoadNowStage-type-integral-float",
    "field-trophyRoadNowStage-int32-max-plus-one", "field-nowZarkPassLVL-type-null", "field-nowZarkPassLVL-type-string",
    "field-nowZarkPassLVL-type-integral-float", "field-nowZarkPassLVL-int32-max-plus-one",
    "field-zarkPassCanReceiveCount-type-null", "field-zarkPassCanReceiveCount-type-string",
    "field-zarkPassCanReceiveCount-type-integral-float", "field-zarkPassCanReceiveCount-int32-max-plus-one",
    "field-cooldownMinigame0-type-null", "field-cooldownMinigame0-type-string",
    "field-cooldownMinigame0-type-integral-float", "field-cooldownMinigame0-int32-max-plus-one",
    "field-cooldownMinigame1-type-null", "field-cooldownMinigame1-type-string",
    "field-cooldownMinigame1-type-integral-float", "field-cooldownMinigame1-int32-max-plus-one",
    "field-mainPool-type-null", "field-mainPool-type-string", "field-mainPool-beyond-float", "field-rarePool-type-null",
    "field-rarePool-type-string", "field-rarePool-beyond-float", "field-ultraRarePool-type-null",
    "field-ultraRarePool-type-string", "field-ultraRarePool-beyond-float", "field-epicPool-type-null",
    "field-epicPool-type-string", "field-epicPool-beyond-float", "field-mythicalPool-type-null",
    "field-mythicalPool-type-string", "field-mythicalPool-beyond-float", "field-legendaryPool-type-null",
    "field-legendaryPool-type-string", "field-legendaryPool-beyond-float", "field-starPowerPool-type-null",
    "field-starPowerPool-type-string", "field-starPowerPool-beyond-float", "field-gadgetPool-type-null",
    "field-gadgetPool-type-string", "field-gadgetPool-beyond-float", "field-nowZarkPassProgress-type-null",
    "field-nowZarkPassProgress-type-string", "field-nowZarkPassProgress-beyond-float",
    "field-maxZarkPassProgress-type-null", "field-maxZarkPassProgress-type-string",
    "field-maxZarkPassProgress-beyond-float", "field-account_nick-type-null", "field-account_nick-type-number",
    "field-buyedZarkPass-type-null", "field-buyedZarkPass-type-number", "field-vkRewardReceived-type-null",
    "field-vkRewardReceived-type-number", "field-sounds-type-null", "field-sounds-type-number", "field-music-type-null",
    "field-music-type-number", "field-rateUsRewardReceived-type-null", "field-rateUsRewardReceived-type-number",
    "field-account_color_nick-type-null", "field-account_color_nick-type-array", "field-openedSmallCases-type-null",
    "field-openedSmallCases-type-string", "field-openedSmallCases-type-integral-float",
    "field-openedSmallCases-int32-max-plus-one", "field-openedBigCases-type-null", "field-openedBigCases-type-string",
    "field-openedBigCases-type-integral-float", "field-openedBigCases-int32-max-plus-one",
    "field-openedMegaCases-type-null", "field-openedMegaCases-type-string", "field-openedMegaCases-type-integral-float",
    "field-openedMegaCases-int32-max-plus-one", "field-maxTrophy-type-null", "field-maxTrophy-type-string",
    "field-maxTrophy-type-integral-float", "field-maxTrophy-int32-max-plus-one", "field-receivedTrophyStage-type-null",
    "field-receivedTrophyStage-type-string", "field-receivedTrophyStage-type-object", "field-receivedTrophyStage-nulls",
    "field-receivedZarkPassStageFree-type-null", "field-receivedZarkPassStageFree-type-string",
    "field-receivedZarkPassStageFree-type-object", "field-receivedZarkPassStageFree-nulls",
    "field-receivedZarkPassStageCommercial-type-null", "field-receivedZarkPassStageCommercial-type-string",
    "field-receivedZarkPassStageCommercial-type-object", "field-receivedZarkPassStageCommercial-nulls",
    "field-canReceiveTrophyRoadStage-type-null", "field-canReceiveTrophyRoadStage-type-string",
    "field-canReceiveTrophyRoadStage-type-object", "field-canReceiveTrophyRoadStage-nulls",
    "field-account_color_nick-out-of-range", "field-account_color_nick-component-string",
    "character1-countTrophy-type-null", "character1-countTrophy-type-string",
    "character1-countTrophy-int32-max-plus-one", "character1-nowGadget-type-null", "character1-nowGadget-type-string",
    "character1-nowGadget-int32-max-plus-one", "character1-nowSP-type-null", "character1-nowSP-type-string",
    "character1-nowSP-int32-max-plus-one", "character1-nowEquipment0-type-null", "character1-nowEquipment0-type-string",
    "character1-nowEquipment0-int32-max-plus-one", "character1-nowEquipment1-type-null",
    "character1-nowEquipment1-type-string", "character1-nowEquipment1-int32-max-plus-one",
    "character1-nowStrength-type-null", "character1-nowStrength-type-string",
    "character1-nowStrength-int32-max-plus-one", "character1-rank-type-null", "character1-rank-type-string",
    "character1-rank-int32-max-plus-one", "character1-nowPowerPoints-type-null",
    "character1-nowPowerPoints-type-string", "character1-nowPowerPoints-int32-max-plus-one",
    "character1-nowSkin-type-null", "character1-nowSkin-type-string", "character1-nowSkin-int32-max-plus-one",
    "character1-indexInStructure-type-null", "character1-indexInStructure-type-string",
    "character1-indexInStructure-int32-max-plus-one", "character1-DBName-type-null", "character1-DBName-type-number",
    "character1-rarity_-type-null", "character1-rarity_-type-string", "character1-rarity_-int32-max-plus-one",
    "character1-earnedSP-type-null", "character1-earnedSP-type-string", "character1-earnedSP-nulls",
    "character1-earnedGadget-type-null", "character1-earnedGadget-type-string", "character1-earnedGadget-nulls",
    "character1-earnedSkin-type-null", "character1-earnedSkin-type-string", "character1-earnedSkin-nulls",
    "character1-earned-type-null", "character1-earned-type-number", "character1-nowInZarkPass-type-null",
    "character1-nowInZarkPass-type-number", "characters-element-not-object", "text-invalid-utf8-nick",
    "text-lone-surrogate-nick", "file-trailing-newline", "file-trailing-crlf", "file-leading-space",
    "file-byte-order-mark", "file-wrapped-76-columns", "preferences-missing", "preferences-empty",
    "preferences-truncated", "preferences-empty-object", "preferences-not-an-object", "preferences-first-load-missing",
    "preferences-unexpected-bool", "preferences-first-load-float", "preferences-first-load-beyond-int32",
    "preferences-first-load-null", "preferences-language-invalid-utf8", "preferences-deep-nesting",
    "preferences-bit-flip-0", "preferences-bit-flip-1", "preferences-bit-flip-3", "backup-main-missing", "company-name",
    // A float the reader accepts is written back in a form it refuses, so every
    // later save is refused.
    "field-mainPool-largest-float", "field-rarePool-largest-float", "field-ultraRarePool-largest-float",
    "field-epicPool-largest-float", "field-mythicalPool-largest-float", "field-legendaryPool-largest-float",
    "field-starPowerPool-largest-float", "field-gadgetPool-largest-float", "field-nowZarkPassProgress-largest-float",
    "field-maxZarkPassProgress-largest-float",
    // The save came back other than it was saved, or a backup restored at start
    // lives only in memory.
    "backup-main-damaged",
    // The load accepts a record that breaks its rules (negative counters, an
    // unknown, renamed, shuffled or duplicated character list, a selected
    // character not earned, indexes past their tables) and the start-up leaves it so.
    "field-coins-int32-min", "field-gems-int32-min", "field-starPoints-int32-min", "field-trophyRoadNowStage-int32-min",
    "field-trophyRoadNowStage-int32-max", "field-nowZarkPassLVL-int32-min", "field-nowZarkPassLVL-int32-max",
    "field-cooldownMinigame0-int32-min", "field-cooldownMinigame1-int32-min", "field-nowZarkPassProgress-negative",
    "field-openedSmallCases-int32-min", "field-openedBigCases-int32-min", "field-openedMegaCases-int32-min",
    "field-characterDB_-empty", "field-receivedTrophyStage-huge", "field-receivedZarkPassStageFree-huge",
    "field-receivedZarkPassStageCommercial-huge", "character1-countTrophy-int32-min",
    "character1-nowPowerPoints-int32-min", "character1-indexInStructure-int32-min", "character1-DBName-empty",
    "character1-DBName-nul", "character1-rarity_-int32-min", "character1-DBName-unknown",
    "character1-DBName-other-character", "character1-rarity_-unknown", "character1-indexInStructure-wrong",
    "characters-reversed", "characters-first-two-swapped", "characters-duplicated", "characters-duplicated-differently",
    "characters-unknown-first", "characters-selected-missing", "characters-only-first", "characters-renamed",
    "field-nowSelectedCharacterID_database-unearned", "field-selectedCharRarity-other-group",
    "field-nowZarkPassLVL-9999", "field-trophyRoadNowStage-9999", "field-trophyRoadNowStage-past-the-road",
    "field-receivedZarkPassStageFree-long", "text-empty-object",
};

}  // namespace zark
