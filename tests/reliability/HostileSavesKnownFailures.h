#pragma once

#include <set>
#include <string>

namespace zark {

// The hostile-save cases the game does not yet start soundly, by what goes
// wrong today. A listed case still runs and its failures are printed; once
// it passes, the corpus test fails until it leaves this list, so the list
// only shrinks as the load is mended.
inline const std::set<std::string> kHostileSavesKnownFailures = {
    // A stored trophy count below zero is kept.
    "field-trophy-int32-min", "character1-countTrophy-int32-min",
    // A repaired trophy-road stage lies below a stage already claimed, so the
    // refresh puts the claimed stage on the waiting list again.
    "field-trophyRoadNowStage-type-null", "field-trophyRoadNowStage-type-string",
    "field-trophyRoadNowStage-type-integral-float", "field-trophyRoadNowStage-int32-min",
    "field-trophyRoadNowStage-int32-max-plus-one",
    // Claim lists longer than the catalogue's are kept.
    "field-receivedTrophyStage-huge", "field-receivedZarkPassStageFree-huge",
    "field-receivedZarkPassStageCommercial-huge", "field-receivedZarkPassStageFree-long",
    // Character records put back in catalogue order keep the pass marks of
    // the records they were.
    "characters-reversed",
    // Text that is not UTF-8 makes the whole save unreadable.
    "text-invalid-utf8-nick", "text-lone-surrogate-nick",
    // A first-load mark beyond 32 bits is neither kept nor set aside.
    "preferences-first-load-beyond-int32",
};

}  // namespace zark
