#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zark {

// What happened, as the ledger files it.
enum class LedgerKind { Box, Reward, Battle, Exchange, Purchase };
inline constexpr LedgerKind kLedgerKinds[] = {LedgerKind::Box, LedgerKind::Reward, LedgerKind::Battle,
                                              LedgerKind::Exchange, LedgerKind::Purchase};

// "box", "reward", "battle", "exchange", "purchase".
std::string_view LedgerKindName(LedgerKind kind);
std::optional<LedgerKind> LedgerKindFromName(std::string_view name);

// One item received: its type ("character", "gadget", "star power",
// "power points", "coins", "gems" or a box), rarity group, character (the
// position in its group, -1 when it has none) and amount.
struct LedgerItem {
  std::string type;
  int32_t rarity = 0;
  int32_t character = -1;
  int64_t amount = 1;
  friend bool operator==(const LedgerItem&, const LedgerItem&) = default;
};

// One exact probability or expectation of a box at the moment it was bought.
struct LedgerOdds {
  std::string outcome;
  double chance = 0;
  friend bool operator==(const LedgerOdds&, const LedgerOdds&) = default;
};

// The odds outcome filing the chance that a box holds exactly `count`
// characters of rarity group `rarity`: "box.characters.RARITY.COUNT".
std::string LedgerCharacterCountOutcome(int rarity, int count);
// The most characters of one rarity the ledger reads of a box.
inline constexpr size_t kLedgerMostCharactersOfARarity = 3;

// One event. The currency and trophy fields are changes: spent is negative.
struct LedgerEntry {
  LedgerKind kind = LedgerKind::Box;
  std::string time;     // UTC, "YYYY-MM-DDTHH:MM:SSZ"; filled when appended if empty
  std::string subject;  // the box kind, the track, the battle type, the offer
  int64_t gems = 0;
  int64_t coins = 0;
  int64_t trophies = 0;
  std::vector<LedgerItem> items;
  std::vector<LedgerOdds> odds;
  friend bool operator==(const LedgerEntry&, const LedgerEntry&) = default;
};

}  // namespace zark
