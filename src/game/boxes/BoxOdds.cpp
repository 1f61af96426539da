#include "game/boxes/BoxOdds.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/boxes/BoxRules.h"
#include "game/boxes/DropRoller.h"

namespace zark {

namespace {

constexpr double kDraws = DropRollState::kScale + 1.0;

// What the roll depends on, as counts: it never matters which candidate is
// taken, only how many remain.
struct Counts {
  DropRollState table;
  std::array<int, 7> characters{};
  int starPowers = 0;
  int gadgets = 0;
  int powerPoints = 0;
  bool lock = false;
};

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
      case RollOutcome::Kind::Character: return c.characters[o.rarity] == 0;
      case RollOutcome::Kind::StarPower: return c.starPowers == 0;
      case RollOutcome::Kind::Gadget: return c.gadgets == 0;
      default: return false;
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
    case RollOutcome::Kind::Character: --c.characters[o.rarity]; break;
    case RollOutcome::Kind::StarPower: --c.starPowers; break;
    case RollOutcome::Kind::Gadget: --c.gadgets; break;
    case RollOutcome::Kind::PowerPoints: --c.powerPoints; break;
    case RollOutcome::Kind::Nothing: break;
  }
  return c;
}

// An item of a box as the odds see it: coins or a roll's outcome.
struct Item {
  bool coins = false;
  RollOutcome outcome;
};

class Enumerator {
 public:
  explicit Enumerator(BoxOdds& odds) : odds_(odds) {}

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
      if (slot < static_cast<int>(list.size()) && !list[slot].coins && list[slot].outcome.IsSpecial() && s.AddSpecial()) {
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
    bool locked = std::any_of(items.begin(), items.end(), [](const Item& i) { return !i.coins && i.outcome.IsSpecial(); });
    if (RulesOf(kind).specialAlone && locked) {
      std::erase_if(items, [](const Item& i) { return i.coins || !i.outcome.IsSpecial(); });
    }
    bool character = false;
    std::array<size_t, 7> ofRarity{};
    odds_.expectedItems += p * static_cast<double>(items.size());
    for (const auto& item : items) {
      if (item.coins) {
        odds_.expectedCoinItems += p;
        continue;
      }
      switch (item.outcome.kind) {
        case RollOutcome::Kind::Character:
          odds_.expectedCharacters[item.outcome.rarity] += p;
          ++ofRarity[static_cast<size_t>(item.outcome.rarity)];
          character = true;
          break;
        case RollOutcome::Kind::StarPower: odds_.expectedStarPowers += p; break;
        case RollOutcome::Kind::Gadget: odds_.expectedGadgets += p; break;
        case RollOutcome::Kind::PowerPoints: odds_.expectedPowerPointItems += p; break;
        case RollOutcome::Kind::Nothing: break;
      }
    }
    if (character) odds_.atLeastOneCharacter += p;
    for (size_t r = 0; r < ofRarity.size(); ++r) {
      odds_.charactersOfRarity[r][std::min(ofRarity[r], BoxOdds::kMaxCharactersOfARarity)] += p;
    }
  }

  BoxOdds& odds_;
};

RollOdds OddsOf(const std::vector<Branch>& branches) {
  RollOdds odds;
  for (const auto& b : branches) {
    switch (b.outcome.kind) {
      case RollOutcome::Kind::Character: odds.character[b.outcome.rarity] += b.probability; break;
      case RollOutcome::Kind::StarPower: odds.starPower += b.probability; break;
      case RollOutcome::Kind::Gadget: odds.gadget += b.probability; break;
      case RollOutcome::Kind::PowerPoints: odds.powerPoints += b.probability; break;
      case RollOutcome::Kind::Nothing: odds.nothing += b.probability; break;
    }
  }
  return odds;
}

}  // namespace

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

  BoxOdds odds;
  odds.roll = OddsOf(RollBranches(counts));
  Enumerator enumerate(odds);
  if (RulesOf(kind).slotPerSpecial) {
    enumerate.Mega(0, MegaSlots{MegaStartSlots(counts.powerPoints)}, counts, {}, 1.0);
  } else {
    enumerate.SmallOrBig(kind, 0, RulesOf(kind).baseSlots, counts, {}, 1.0);
  }
  return odds;
}

}  // namespace zark
