#include "game/boxes/BoxOdds.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "game/boxes/BoxRules.h"
#include "game/boxes/DropRoller.h"

namespace zark {

namespace {

constexpr double kDraws = DropRollState::kScale + 1.0;

using Counts = RollCounts;

struct Branch {
  double probability;
  RollOutcome outcome;
};

// The outcomes of one roll with their probabilities, void attempts redrawn.
std::vector<Branch> RollBranches(const Counts& c) {
  const RollOutcome powerPoints = c.powerPoints > 0 ? RollOutcome{RollOutcome::Kind::PowerPoints, 0} : RollOutcome{};
  if (c.lock) return {{1.0, powerPoints}};
  // The draws a and b are independent; each test takes the values of its
  // draw up to its threshold that no earlier test on that draw took.
  double takenA = 0, takenB = 0;
  double aOpen = 1;  // the chance that no test on a has taken it yet
  double bOpen = 1;  // the same for b
  std::vector<Branch> attempt;
  for (const RollTest& test : kRollTests) {
    double& taken = test.draw == RollTest::Draw::A ? takenA : takenB;
    const double threshold = c.table.*test.threshold + 1.0;
    const double width = std::max(0.0, threshold - taken) / kDraws;
    taken = std::max(taken, threshold);
    double p;
    if (test.draw == RollTest::Draw::A) {
      p = width * bOpen;
      aOpen -= width;
    } else {
      // From the count, not the running difference, so rounding does not build up.
      aOpen = (kDraws - takenA) / kDraws;
      p = aOpen * width;
      bOpen = 1 - takenB / kDraws;
    }
    if (test.flipRarity >= 0) {
      attempt.push_back({p / 2, {RollOutcome::Kind::Character, test.flipRarity}});
      p /= 2;
    }
    attempt.push_back({p, test.outcome});
  }
  attempt.push_back({aOpen * bOpen, powerPoints});

  auto isVoid = [&](const RollOutcome& o) {
    switch (o.kind) {
      case RollOutcome::Kind::Character:
        return c.characters[o.rarity] == 0;
      case RollOutcome::Kind::StarPower:
        return c.starPowers == 0;
      case RollOutcome::Kind::Gadget:
        return c.gadgets == 0;
      default:
        return false;
    }
  };
  double decided = 0;
  for (const auto& b : attempt) decided += isVoid(b.outcome) ? 0 : b.probability;
  std::vector<Branch> branches;
  for (const auto& b : attempt) {
    if (!isVoid(b.outcome) && b.probability > 0) branches.push_back({b.probability / decided, b.outcome});
  }
  return branches;
}

Counts After(Counts c, const RollOutcome& o) {
  switch (o.kind) {
    case RollOutcome::Kind::Character:
      --c.characters[o.rarity];
      break;
    case RollOutcome::Kind::StarPower:
      --c.starPowers;
      break;
    case RollOutcome::Kind::Gadget:
      --c.gadgets;
      break;
    case RollOutcome::Kind::PowerPoints:
      --c.powerPoints;
      break;
    case RollOutcome::Kind::Nothing:
      break;
  }
  return c;
}

// An item of a box as the odds see it: coins or a roll's outcome.
struct Item {
  bool coins = false;
  RollOutcome outcome;
};

// What each way a box can end receives: its items (specials kept alone
// where the box does that) and the way's probability.
using LeafSink = std::function<void(const std::vector<Item>&, double)>;

class Enumerator {
 public:
  explicit Enumerator(LeafSink sink) : sink_(std::move(sink)) {}

  void Box(BoxType kind, const Counts& counts) {
    if (RulesOf(kind).slotPerSpecial) {
      Mega(0, MegaSlots{MegaStartSlots(counts.powerPoints)}, counts, {}, 1.0);
    } else {
      SmallOrBig(kind, 0, RulesOf(kind).baseSlots, counts, {}, 1.0);
    }
  }

  void SmallOrBig(BoxType kind, int slot, int count, Counts counts, std::vector<Item> items, double p) {
    const int base = RulesOf(kind).baseSlots;
    if (slot >= count) return Leaf(kind, items, p);
    if (count == base) {
      Slot(kind, slot, base + 1, counts, items, p * kExtraSlotChance);
      Slot(kind, slot, base, counts, items, p * (1 - kExtraSlotChance));
    } else {
      Slot(kind, slot, count, counts, items, p);
    }
  }

  void Mega(int slot, MegaSlots slots, Counts counts, std::vector<Item> items, double p) {
    if (slot >= slots.total) return Leaf(BoxType::MegaBox, items, p);
    auto next = [&](Counts c, std::vector<Item> list, double q) {
      MegaSlots s = slots;
      if (slot < static_cast<int>(list.size()) && !list[slot].coins && list[slot].outcome.IsSpecial() &&
          s.AddSpecial()) {
        c.lock = true;
      }
      Mega(slot + 1, s, c, std::move(list), q);
    };
    if (slot == 0) {
      items.push_back({true, {}});
      return next(counts, std::move(items), p);
    }
    for (const auto& b : RollBranches(counts)) {
      std::vector<Item> list = items;
      if (b.outcome.kind != RollOutcome::Kind::Nothing) list.push_back({false, b.outcome});
      next(After(counts, b.outcome), std::move(list), p * b.probability);
    }
  }

 private:
  void Slot(BoxType kind, int slot, int count, Counts counts, std::vector<Item> items, double p) {
    if (slot == 0) {
      items.push_back({true, {}});
      return SmallOrBig(kind, 1, count, counts, std::move(items), p);
    }
    for (const auto& b : RollBranches(counts)) {
      std::vector<Item> list = items;
      Counts next = After(counts, b.outcome);
      if (b.outcome.kind != RollOutcome::Kind::Nothing) list.push_back({false, b.outcome});
      if (std::any_of(list.begin(), list.end(), [](const Item& i) { return !i.coins && i.outcome.IsSpecial(); })) {
        next.lock = true;
      }
      SmallOrBig(kind, slot + 1, count, next, std::move(list), p * b.probability);
    }
  }

  void Leaf(BoxType kind, std::vector<Item> items, double p) {
    bool locked =
        std::any_of(items.begin(), items.end(), [](const Item& i) { return !i.coins && i.outcome.IsSpecial(); });
    if (RulesOf(kind).specialAlone && locked) {
      std::erase_if(items, [](const Item& i) { return i.coins || !i.outcome.IsSpecial(); });
    }
    sink_(items, p);
  }

  LeafSink sink_;
};

// Adds one way a box can end to the box's odds.
void Tally(BoxOdds& odds, const std::vector<Item>& items, double p) {
  bool character = false;
  std::array<size_t, 7> ofRarity{};
  odds.expectedItems += p * static_cast<double>(items.size());
  for (const auto& item : items) {
    if (item.coins) {
      odds.expectedCoinItems += p;
      continue;
    }
    switch (item.outcome.kind) {
      case RollOutcome::Kind::Character:
        odds.expectedCharacters[item.outcome.rarity] += p;
        ++ofRarity[static_cast<size_t>(item.outcome.rarity)];
        character = true;
        break;
      case RollOutcome::Kind::StarPower:
        odds.expectedStarPowers += p;
        break;
      case RollOutcome::Kind::Gadget:
        odds.expectedGadgets += p;
        break;
      case RollOutcome::Kind::PowerPoints:
        odds.expectedPowerPointItems += p;
        break;
      case RollOutcome::Kind::Nothing:
        break;
    }
  }
  if (character) odds.atLeastOneCharacter += p;
  for (size_t r = 0; r < ofRarity.size(); ++r) {
    odds.charactersOfRarity[r][std::min(ofRarity[r], BoxOdds::kMaxCharactersOfARarity)] += p;
  }
}

RollOdds OddsOf(const std::vector<Branch>& branches) {
  RollOdds odds;
  for (const auto& b : branches) {
    switch (b.outcome.kind) {
      case RollOutcome::Kind::Character:
        odds.character[b.outcome.rarity] += b.probability;
        break;
      case RollOutcome::Kind::StarPower:
        odds.starPower += b.probability;
        break;
      case RollOutcome::Kind::Gadget:
        odds.gadget += b.probability;
        break;
      case RollOutcome::Kind::PowerPoints:
        odds.powerPoints += b.probability;
        break;
      case RollOutcome::Kind::Nothing:
        odds.nothing += b.probability;
        break;
    }
  }
  return odds;
}

}  // namespace

SlotRange SlotsOf(BoxType kind, int canTakePowerPoints) {
  const BoxRules& rules = RulesOf(kind);
  if (!rules.slotPerSpecial) return {rules.baseSlots, rules.baseSlots + 1};
  const int start = MegaStartSlots(canTakePowerPoints);
  return {start, start > 1 ? start + MegaSlots::kSpecialsWithSlot : start};
}

BoxOdds ComputeBoxOdds(BoxType kind, const PlayerData& record, const Catalogue& catalogue) {
  PlayerData scratch = record;
  engine::Random unused(0);
  Counts counts;
  DropRoller roller(counts.table, scratch, catalogue, unused);
  roller.ResetForBox();
  for (int r = 1; r < 7; ++r) counts.characters[r] = roller.CharacterCandidates(r);
  counts.starPowers = roller.StarPowerCandidates();
  counts.gadgets = roller.GadgetCandidates();
  counts.powerPoints = roller.PowerPointCandidates();
  return ComputeBoxOdds(kind, counts);
}

BoxOdds ComputeBoxOdds(BoxType kind, const RollCounts& counts) {
  BoxOdds odds;
  odds.roll = OddsOf(RollBranches(counts));
  Enumerator([&odds](const std::vector<Item>& items, double p) { Tally(odds, items, p); }).Box(kind, counts);
  return odds;
}

std::vector<CollectionOutcome> BoxCollectionOutcomes(BoxType kind, const RollCounts& counts) {
  // The same slots as the enumeration, but ways that hold the same counts
  // are merged after each slot: only the characters, star powers and
  // gadgets given matter here, so a box has a few dozen ways instead of
  // thousands of item lists. A way that locks can give no more specials
  // and ends at once.
  struct Way {
    std::array<int, 7> given{};
    int starPowers = 0, gadgets = 0, powerPoints = 0;
    int slots = 0;     // small and big: the box's size; mega: its slots so far
    int specials = 0;  // mega: the specials that earned a slot
    int items = 0;     // coins included; a mega box counts the item at each slot's place
    double p = 0;
  };
  // Four bits a field: a box has fewer than 16 slots, so it gives and
  // spends fewer than 16 of anything.
  static_assert(RulesOf(BoxType::MegaBox).baseSlots + MegaSlots::kSpecialsWithSlot < 16);
  auto givenKey = [&](const Way& w) {
    uint64_t key = 0;
    for (int g : w.given) key = key << 4 | static_cast<uint64_t>(g);
    for (int spent : {counts.starPowers - w.starPowers, counts.gadgets - w.gadgets}) {
      key = key << 4 | static_cast<uint64_t>(spent);
    }
    return key;
  };
  auto wayKey = [&](const Way& w) {
    uint64_t key = givenKey(w);
    for (int field : {counts.powerPoints - w.powerPoints, w.slots, w.specials, w.items}) {
      key = key << 4 | static_cast<uint64_t>(field);
    }
    return key;
  };
  // Adds up the ways that share `key`, each kept where it first came.
  std::unordered_map<uint64_t, size_t> keptAt;
  auto merge = [&keptAt](std::vector<Way>& ways, auto key) {
    keptAt.clear();
    size_t kept = 0;
    for (size_t i = 0; i < ways.size(); ++i) {
      auto [at, added] = keptAt.try_emplace(key(ways[i]), kept);
      if (added) {
        ways[kept++] = ways[i];
      } else {
        ways[at->second].p += ways[i].p;
      }
    }
    ways.resize(kept);
  };

  const BoxRules& rules = RulesOf(kind);
  Counts scratch = counts;
  // The roll depends on which counts are spent, not on how many remain.
  std::map<int, std::vector<Branch>> branchesOf;
  auto branches = [&](const Way& w) -> const std::vector<Branch>& {
    int spent = 0;
    for (int r = 0; r < 7; ++r) {
      scratch.characters[r] = counts.characters[r] - w.given[r];
      spent |= (scratch.characters[r] == 0 ? 1 : 0) << r;
    }
    scratch.starPowers = w.starPowers;
    scratch.gadgets = w.gadgets;
    scratch.powerPoints = w.powerPoints;
    spent |= (w.starPowers == 0 ? 1 : 0) << 7 | (w.gadgets == 0 ? 1 : 0) << 8 | (w.powerPoints == 0 ? 1 : 0) << 9;
    auto [it, added] = branchesOf.try_emplace(spent);
    if (added) it->second = RollBranches(scratch);
    return it->second;
  };

  std::vector<Way> ended;
  std::vector<Way> ways{{.starPowers = counts.starPowers,
                         .gadgets = counts.gadgets,
                         .powerPoints = counts.powerPoints,
                         .slots = rules.slotPerSpecial ? MegaStartSlots(counts.powerPoints) : rules.baseSlots,
                         .p = 1}};
  for (int slot = 0; !ways.empty(); ++slot) {
    std::vector<Way> next;
    auto keep = [&](const Way& w) { (w.slots <= slot + 1 ? ended : next).push_back(w); };
    for (const Way& way : ways) {
      // Small and big boxes, at their base size: the draw for one slot more.
      std::array<std::pair<int, double>, 2> sizes{{{way.slots, way.p}, {0, 0.0}}};
      if (!rules.slotPerSpecial && way.slots == rules.baseSlots) {
        sizes = {{{rules.baseSlots + 1, way.p * kExtraSlotChance}, {rules.baseSlots, way.p * (1 - kExtraSlotChance)}}};
      }
      for (const auto& [size, q] : sizes) {
        if (q == 0) continue;
        Way w = way;
        w.slots = size;
        w.p = q;
        if (slot == 0) {
          ++w.items;  // the coins
          keep(w);
          continue;
        }
        for (const Branch& b : branches(w)) {
          Way to = w;
          to.p = q * b.probability;
          bool locks = false;
          switch (b.outcome.kind) {
            case RollOutcome::Kind::Character:
              ++to.given[b.outcome.rarity];
              break;
            case RollOutcome::Kind::StarPower:
              --to.starPowers;
              break;
            case RollOutcome::Kind::Gadget:
              --to.gadgets;
              break;
            case RollOutcome::Kind::PowerPoints:
              --to.powerPoints;
              break;
            case RollOutcome::Kind::Nothing:
              break;
          }
          if (b.outcome.kind != RollOutcome::Kind::Nothing) ++to.items;
          if (rules.slotPerSpecial) {
            // The item at this slot's place, when it is the one just rolled.
            MegaSlots s{to.slots, to.specials};
            if (to.items == slot + 1 && b.outcome.IsSpecial() && s.AddSpecial()) locks = true;
            to.slots = s.total;
            to.specials = s.specials;
          } else {
            locks = b.outcome.IsSpecial();
          }
          if (locks) {
            ended.push_back(to);
          } else {
            keep(to);
          }
        }
      }
    }
    merge(next, wayKey);
    ways = std::move(next);
  }
  merge(ended, givenKey);
  std::vector<CollectionOutcome> outcomes;
  outcomes.reserve(ended.size());
  for (const Way& w : ended) {
    outcomes.push_back({w.given, counts.starPowers - w.starPowers, counts.gadgets - w.gadgets, w.p});
  }
  return outcomes;
}

}  // namespace zark
