/*
 * Prints the chances inside a box and a forecast of the boxes a collection still needs, and sets
 * both beside the results of boxes opened at random. Each command checks its arguments first
 * (status 2), then starts a session (status 1 if that fails) and works from the record it holds.
 * Computed odds and simulated tallies use the same struct and pass through the same row builder,
 * which is how the two line up in print. The simulations open their boxes on copies of the record
 * and draw from the session engine's generator.
 */
#include "app/BoxOddsCommands.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <utility>
#include <vector>

#include "app/StartedSession.h"
#include "engine/core/Random.h"
#include "game/boxes/BoxLedger.h"
#include "game/boxes/BoxOdds.h"
#include "game/boxes/BoxRules.h"
#include "game/boxes/CollectionForecast.h"
#include "game/boxes/DropRoller.h"
#include "game/startup/Controller.h"

namespace zark::app {

namespace {

// One printed line. Rows() puts its figure in `exact` whether that is a computed chance or a raw
// tally, so the simulation reads its counts from there too.
struct Row {
  std::string label;
  double exact;     // a probability, or an expectation when `mean` is set
  double observed;  // filled by the simulation
  // Decides the print format, and whether the simulation gives the row a z.
  bool mean = false;
};

// The rows of one box: one roll, then the whole box.
std::vector<Row> Rows(const BoxOdds& odds, const Controller& catalogue) {
  // The simulation calls this twice, for the computed odds and for its tallies, and pairs the
  // results by index, so the rows and their order must not depend on the values. The "roll:"
  // prefix matters as well: it selects what a tally is divided by.
  std::vector<Row> rows;
  // Rarities run from 1 to 6 here and in the loops below; index 0 is passed over.
  for (int r = 1; r < 7; ++r)
    rows.push_back({"roll: " + catalogue.charactersRarity[r] + " character", odds.roll.character[r], 0});
  rows.push_back({"roll: star power", odds.roll.starPower, 0});
  rows.push_back({"roll: gadget", odds.roll.gadget, 0});
  rows.push_back({"roll: power points", odds.roll.powerPoints, 0});
  rows.push_back({"roll: nothing", odds.roll.nothing, 0});
  rows.push_back({"box: at least one character", odds.atLeastOneCharacter, 0});
  rows.push_back({"box: expected items", odds.expectedItems, 0, true});
  // The box's expected characters are kept per rarity; the printed row is their sum.
  double characters = 0;
  for (double c : odds.expectedCharacters) characters += c;
  rows.push_back({"box: expected characters", characters, 0, true});
  rows.push_back({"box: expected star powers", odds.expectedStarPowers, 0, true});
  rows.push_back({"box: expected gadgets", odds.expectedGadgets, 0, true});
  rows.push_back({"box: expected power-point items", odds.expectedPowerPointItems, 0, true});
  rows.push_back({"box: expected coin items", odds.expectedCoinItems, 0, true});
  return rows;
}

// Both forms are 12 columns wide, so they share a column: a chance of 0.0446 takes 11 for
// "4.460000" and one for the percent sign.
std::string Value(const Row& row, double v) {
  return row.mean ? fmt::format("{:12.6f}", v) : fmt::format("{:11.6f}%", 100.0 * v);
}

// A whole number of boxes from 1 to kMostSimulatedBoxes, or nothing.
std::optional<long long> BoxCount(const std::string& text) {
  long long count = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The whole text must be used up: "10x" stops at the x and is refused, as are an empty text, a
  // leading space or plus sign, and a number too large for long long.
  if (ec != std::errc() || end != text.data() + text.size() || count < 1 || count > kMostSimulatedBoxes) {
    return std::nullopt;
  }
  return count;
}

// Boxes opened one after another from the saved state until no character
// is left that a box can give; how many it took, and whether none was left.
std::pair<long long, bool> OneCollection(BoxType kind, const PlayerData& saved, const Catalogue& catalogue,
                                         engine::Random& random) {
  // A copy that gathers the earned characters of this one run; the next run begins from `saved`
  // again.
  PlayerData record = saved;
  DropRollState state;
  DropRoller roller(state, record, catalogue, random);
  // Some character is left that a test now on can give.
  auto open = [&] {
    for (const RollTest& test : kRollTests) {
      // A test with a threshold below 0 is off, so its characters cannot come up even if some are
      // still locked.
      if (state.*test.threshold < 0 || test.outcome.kind != RollOutcome::Kind::Character) continue;
      if (roller.CharacterCandidates(test.outcome.rarity) > 0) return true;
      // A test may also give a second rarity; a negative flipRarity means it has none.
      if (test.flipRarity >= 0 && roller.CharacterCandidates(test.flipRarity) > 0) return true;
    }
    return false;
  };
  long long boxes = 0;
  for (; boxes < kMostSimulatedBoxes; ++boxes) {
    // The reset comes before the check, so open() judges the state the next box would start from.
    // Leaving the loop there does not count a box: a record with nothing to gain returns 0 boxes.
    state.zarkersNowDroppedIDS.clear();
    roller.ResetForBox();
    if (!open()) break;
    roller.FillSlots(kind);
    for (const auto& item : state.droppedItems) {
      // Carries the character over to the following boxes. Without this the candidates would not
      // run out and the loop would go on to its limit.
      if (item.type_ == DroppedItemDB::type::Zarker) record.characterDB_[item.indexInStructure].earned = true;
    }
  }
  // The loop also ends when the remaining characters are out of reach of the tests that are on, or
  // at the box limit. Candidates of any rarity left at that point mean the collection was not
  // completed.
  for (int r = 1; r < 7; ++r) {
    if (roller.CharacterCandidates(r) > 0) return {boxes, false};
  }
  return {boxes, true};
}

// Prints either the forecast figures or, for a collection that no number of boxes completes, what
// is missing and what can still be had.
void PrintForecast(BoxType kind, const ForecastStart& start, const CollectionForecast& f, const Controller& catalogue,
                   std::ostream& out) {
  if (f.stranded) {
    std::string left;
    for (int r = 1; r < 7; ++r) {
      // Rarities with nothing locked are left out, and the separator depends on `left` already
      // holding text: 3 locked in one rarity and 1 in another give two entries with one comma.
      if (start.locked[r] == 0) continue;
      left += fmt::format("{}{} {}", left.empty() ? "" : ", ", start.locked[r], catalogue.charactersRarity[r]);
    }
    out << fmt::format("  collection: cannot be completed: no box can give the {} character(s) left\n", left);
    out << fmt::format(
        "  collection: still to be had: {} star power(s), {} gadget(s), power points for {} character(s)\n",
        start.starPowers, start.gadgets, start.powerPoints);
    return;
  }
  out << fmt::format(
      "  {:<40}{:12.1f}{}\n", "collection: expected boxes", f.expectedBoxes,
      f.upperBound ? "  (at most: too many star powers and gadgets to come to count them all down)" : "");
  out << fmt::format("  {:<40}{:12}\n", "collection: boxes for a 50% chance", f.medianBoxes);
  out << fmt::format("  {:<40}{:12}\n", "collection: boxes for a 90% chance", f.ninetiethBoxes);
  out << fmt::format("  {:<40}{:12.1e}\n", "collection: chance left out of the points", f.leftOut);
  out << fmt::format("  {:<40}{:11.6f}%\n", "collection: chance none is left stranded", 100.0 * f.completeChance);
  // A box kind without a gem price gets no line about gems.
  if (RulesOf(kind).gemPrice > 0) out << fmt::format("  {:<40}{:12.0f}\n", "collection: expected gems", f.expectedGems);
}

}  // namespace

int RunOdds(const SessionOptions& options, const std::string& box, std::ostream& out) {
  std::vector<BoxType> kinds = {BoxType::SmallBox, BoxType::BigBox, BoxType::MegaBox};
  // An empty name keeps all three kinds. An unknown one is refused before a session is started.
  if (!box.empty()) {
    auto kind = BoxKindFromName(box);
    if (!kind) {
      std::cerr << "zarkbox odds: --box is small, big or mega\n";
      return 2;
    }
    kinds = {*kind};
  }
  auto started = StartedSession(options, "odds");
  if (!started) return 1;
  Session* session = started->session.get();
  const Controller& controller = session->game().controller();
  for (BoxType kind : kinds) {
    out << "Exact odds of a " << BoxKindName(kind)
        << " box for this collection (a roll is one slot after the coins):\n";
    for (const Row& row : Rows(ComputeBoxOdds(kind, session->game().record(), controller), controller)) {
      out << fmt::format("  {:<40}{}\n", row.label, Value(row, row.exact));
    }
    const ForecastStart start = ForecastStartOf(session->game().record(), controller);
    PrintForecast(kind, start, ForecastCollection(kind, start), controller, out);
  }
  return 0;
}

int RunSimulate(const SessionOptions& options, const std::string& box, const std::string& countText,
                std::ostream& out) {
  auto kind = BoxKindFromName(box);
  auto boxes = BoxCount(countText);
  if (!kind || !boxes) {
    std::cerr << "zarkbox simulate: --box is small, big or mega and --count a whole number from 1 to "
              << kMostSimulatedBoxes << "\n";
    return 2;
  }
  const long long count = *boxes;
  auto started = StartedSession(options, "simulate");
  if (!started) return 1;
  Session* session = started->session.get();
  const Controller& controller = session->game().controller();
  const PlayerData saved = session->game().record();
  // Computed once from the saved state, which is valid for the whole run because each box below
  // starts from that same state.
  BoxOdds exact = ComputeBoxOdds(*kind, saved, controller);

  // Tallies in the order of Rows().
  BoxOdds seen;
  long long rolls = 0, slots = 0;
  PlayerData record = saved;
  DropRollState state;
  DropRoller roller(state, record, controller, session->engine().random);
  for (long long n = 0; n < count; ++n) {
    // Undoes whatever the previous box changed, so the boxes are independent samples of one state.
    // The roller is built once, on this same `record` object, so the object is assigned to and not
    // replaced.
    record = saved;
    state.zarkersNowDroppedIDS.clear();
    roller.ResetForBox();
    std::optional<RollOutcome> first = roller.FillSlots(*kind);
    // A box can come without a first roll. Such a box counts among the boxes but not among the
    // rolls, and the roll rows are divided by `rolls` alone.
    if (first) {
      ++rolls;
      switch (first->kind) {
        case RollOutcome::Kind::Character:
          seen.roll.character[first->rarity] += 1;
          break;
        case RollOutcome::Kind::StarPower:
          seen.roll.starPower += 1;
          break;
        case RollOutcome::Kind::Gadget:
          seen.roll.gadget += 1;
          break;
        case RollOutcome::Kind::PowerPoints:
          seen.roll.powerPoints += 1;
          break;
        case RollOutcome::Kind::Nothing:
          seen.roll.nothing += 1;
          break;
      }
    }
    // Set once however many characters the box holds: two characters add 2 to the expected
    // characters but 1 to the boxes with at least one.
    bool character = false;
    slots += static_cast<long long>(state.droppedItems.size());
    seen.expectedItems += static_cast<double>(state.droppedItems.size());
    for (const auto& item : state.droppedItems) {
      RollOutcome o = OutcomeOf(item);
      // Coins are recognised by the item's type, the other tallies by the outcome the item maps
      // to.
      if (item.type_ == DroppedItemDB::type::Coins) seen.expectedCoinItems += 1;
      if (o.kind == RollOutcome::Kind::Character) {
        seen.expectedCharacters[o.rarity] += 1;
        character = true;
      }
      if (o.kind == RollOutcome::Kind::StarPower) seen.expectedStarPowers += 1;
      if (o.kind == RollOutcome::Kind::Gadget) seen.expectedGadgets += 1;
      if (o.kind == RollOutcome::Kind::PowerPoints) seen.expectedPowerPointItems += 1;
    }
    if (character) seen.atLeastOneCharacter += 1;
  }

  std::vector<Row> rows = Rows(exact, controller);
  std::vector<Row> observed = Rows(seen, controller);
  out << fmt::format("Simulated {} {} boxes ({} items, {} first rolls) from the saved state:\n", count,
                     BoxKindName(*kind), slots, rolls);
  out << fmt::format("  {:<40}{:>12}{:>12}{:>10}\n", "", "exact", "observed", "z");
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool rollRow = rows[i].label.starts_with("roll:");
    const double samples = static_cast<double>(rollRow ? rolls : count);
    // `observed[i].exact` is a count here: 446 hits in 10000 samples become 0.0446. With no first
    // roll at all the roll rows show 0 and are not divided by zero.
    const double value = samples > 0 ? observed[i].exact / samples : 0.0;
    // z: the difference in standard errors (binomial for a probability; for
    // a mean, the error of a count bounded by the box size).
    double z = 0;
    if (!rows[i].mean && samples > 0) {
      double p = rows[i].exact;
      // With p = 0.05 and 10000 samples the error is about 0.00218, so 0.054 observed gives z =
      // 1.84. The floor of 1e-300 is for p of 0 or 1: a matching result gives z = 0 where 0/0
      // would not be a number, and a single contrary one gives an enormous z.
      double se = std::sqrt(std::max(p * (1 - p), 1e-300) / samples);
      z = (value - p) / se;
    }
    out << fmt::format("  {:<40}{}{}{}\n", rows[i].label, Value(rows[i], rows[i].exact), Value(rows[i], value),
                       rows[i].mean ? std::string(10, ' ') : fmt::format("{:10.2f}", z));
  }
  return 0;
}

int RunSimulateCollections(const SessionOptions& options, const std::string& box, const std::string& countText,
                           std::ostream& out) {
  auto kind = BoxKindFromName(box);
  auto collections = BoxCount(countText);
  // BoxCount() allows more than this command does, so the tighter limit is tested here, after it
  // is known that there is a count to read.
  if (!kind || !collections || *collections > kMostSimulatedCollections) {
    std::cerr << "zarkbox simulate-collections: --box is small, big or mega and --count a whole number from 1 to "
              << kMostSimulatedCollections << "\n";
    return 2;
  }
  auto started = StartedSession(options, "simulate-collections");
  if (!started) return 1;
  Session* session = started->session.get();
  const Controller& controller = session->game().controller();
  const PlayerData saved = session->game().record();
  const CollectionForecast forecast = ForecastCollection(*kind, ForecastStartOf(saved, controller));

  std::vector<long long> boxes;
  long long complete = 0;
  for (long long n = 0; n < *collections; ++n) {
    // The runs share one generator, each continuing where the last stopped, so they differ
    // although they start from the same record.
    auto [opened, all] = OneCollection(*kind, saved, controller, session->engine().random);
    boxes.push_back(opened);
    complete += all ? 1 : 0;
  }
  double mean = 0;
  for (long long b : boxes) mean += static_cast<double>(b);
  mean /= static_cast<double>(boxes.size());
  double variance = 0;
  for (long long b : boxes) variance += (static_cast<double>(b) - mean) * (static_cast<double>(b) - mean);
  // The sample variance divides by one less than the count. A single collection would make that 0,
  // so the divisor is held to at least 1 and the variance is 0.
  variance /= std::max<double>(1.0, static_cast<double>(boxes.size()) - 1);
  const double halfWidth = 1.96 * std::sqrt(variance / static_cast<double>(boxes.size()));
  // The rank lookups below need ascending order.
  std::sort(boxes.begin(), boxes.end());
  const double n = static_cast<double>(boxes.size());
  // The sorted count at rank k (from 1), held to the ranks there are.
  auto at = [&](double k) { return boxes[static_cast<size_t>(std::clamp(k, 1.0, n)) - 1]; };
  // The first count that at least the share `q` of the collections needed
  // no more than, and a 95% interval for it from the ranks about it (the
  // rank of the true point among the samples is binomial).
  auto point = [&](double q) { return at(std::ceil(q * n)); };
  auto interval = [&](double q) {
    // For 1000 collections and q = 0.5 the spread is about 31 ranks, so the interval runs from the
    // count at rank 469 to the one at rank 532. With few samples the ranks fall outside the list
    // and are clamped: a single collection gives its own count at both ends.
    const double spread = 1.96 * std::sqrt(n * q * (1 - q));
    return fmt::format("{} to {}", at(std::floor(n * q - spread)), at(std::ceil(n * q + spread) + 1));
  };

  out << fmt::format("{} collections of {} boxes from the saved state, beside the chain's forecast:\n", *collections,
                     BoxKindName(*kind));
  out << fmt::format("  {:<28}{:>12}{:>14}{:>28}\n", "", "forecast", "simulated", "95% interval (simulated)");
  out << fmt::format("  {:<28}{:12.1f}{:14.1f}{:>28}\n", "expected boxes", forecast.expectedBoxes, mean,
                     fmt::format("{:.1f} to {:.1f}", mean - halfWidth, mean + halfWidth));
  out << fmt::format("  {:<28}{:12}{:14}{:>28}\n", "50% point", forecast.medianBoxes, point(0.5), interval(0.5));
  out << fmt::format("  {:<28}{:12}{:14}{:>28}\n", "90% point", forecast.ninetiethBoxes, point(0.9), interval(0.9));
  const double share = static_cast<double>(complete) / static_cast<double>(boxes.size());
  // The binomial error of a share: 900 complete out of 1000 give 90% with 1.86 points either side.
  const double shareHalfWidth = 1.96 * std::sqrt(share * (1 - share) / static_cast<double>(boxes.size()));
  out << fmt::format("  {:<28}{:11.2f}%{:13.2f}%{:>28}\n", "none left stranded", 100 * forecast.completeChance,
                     100 * share,
                     fmt::format("{:.2f}% to {:.2f}%", 100 * (share - shareHalfWidth), 100 * (share + shareHalfWidth)));
  return 0;
}

}  // namespace zark::app
