#pragma once

// The language keys the statistics panel reads; it writes every label itself
// each time it opens.
namespace zark::statisticstexts {

inline constexpr const char* kNone = "STATS_NONE";    // a chart with nothing to show yet
inline constexpr const char* kLuck = "STATS_LUCK";    // under a rarity's bar, before its percentile
inline constexpr const char* kMoney = "STATS_MONEY";  // a currency's spent and earned totals: {name} {spent} {earned}
inline constexpr const char* kTitle = "UI_STATISTICS";
inline constexpr const char* kCharactersChart = "STATS_CHART_CHARACTERS";
inline constexpr const char* kBoxesChart = "STATS_CHART_BOXES";
inline constexpr const char* kTrophiesChart = "STATS_CHART_TROPHIES";
inline constexpr const char* kEarnedChart = "STATS_CHART_EARNED";
inline constexpr const char* kNote = "STATS_NOTE";                // what is exact
inline constexpr const char* kApproximate = "STATS_APPROXIMATE";  // added to the note when some luck is approximate

inline constexpr const char* kAll[] = {
    kTitle, kCharactersChart, kBoxesChart, kTrophiesChart, kEarnedChart, kNote, kNone, kLuck, kMoney, kApproximate};

}  // namespace zark::statisticstexts
