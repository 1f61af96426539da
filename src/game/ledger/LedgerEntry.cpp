/*
 * Translates event kinds to and from the names stored in the ledger, and builds the key for
 * character-count odds.
 */
#include "game/ledger/LedgerEntry.h"

#include <string>

namespace zark {

// Rows already stored carry these names, so changing one cuts them off from their kind.
std::string_view LedgerKindName(LedgerKind kind) {
  switch (kind) {
    case LedgerKind::Box:
      return "box";
    case LedgerKind::Reward:
      return "reward";
    case LedgerKind::Battle:
      return "battle";
    case LedgerKind::Exchange:
      return "exchange";
    case LedgerKind::Purchase:
      return "purchase";
  }
  return "";
}

std::string LedgerCharacterCountOutcome(int rarity, int count) {
  // Rarity 2 with count 1 gives "box.characters.2.1".
  return "box.characters." + std::to_string(rarity) + "." + std::to_string(count);
}

std::optional<LedgerKind> LedgerKindFromName(std::string_view name) {
  // Searching through LedgerKindName keeps both directions in step; a new kind must also join
  // kLedgerKinds.
  for (LedgerKind kind : kLedgerKinds) {
    if (LedgerKindName(kind) == name) return kind;
  }
  return std::nullopt;
}

}  // namespace zark
