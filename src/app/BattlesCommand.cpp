/*
 * Plays a chosen number of battles of one type through the game's own BattleManager and prints how
 * often each outcome came up beside the odds expected. Every battle runs in the same session on
 * the same record, so trophies carry over and the order of the battles matters. Each one yields an
 * Outcome, which is checked against the record at once and then only counted; the reports work
 * from those counts. The exit status is 2 for bad arguments, and 1 when the session does not
 * start, a battle does not end or a check fails.
 */
#include "app/BattlesCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>

#include "app/StartedSession.h"
#include "engine/component/Need.h"
#include "game/battles/BattleManager.h"
#include "game/battles/BattleParts.h"
#include "game/battles/BattleRules.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerData.h"

namespace zark::app {

namespace {

using namespace parts;

// Long enough for any search: every tick has an even chance to end it.
constexpr int kMostFramesPerBattle = 10'000;
// At this step the frame limit above allows 2,500 seconds of game time per battle.
constexpr double kFrameSeconds = 0.25;

// The whole text must be digits within the limit: "12x", an empty text, a negative number and one
// too large for long long all give nullopt.
std::optional<long long> WholeNumber(const std::string& text, long long most) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > most) return std::nullopt;
  return value;
}

// The number at the end of a text ("Place 3" is 3; "-2" is -2).
std::optional<int> TrailingNumber(const std::string& text) {
  // In "Place 3" the last space is at 5, so reading starts at 6; a text without a space is read
  // from its start.
  size_t start = text.find_last_of(' ');
  start = start == std::string::npos ? 0 : start + 1;
  // from_chars takes a minus sign but not a plus, so "+8" has to be read from the 8.
  if (start < text.size() && text[start] == '+') ++start;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A missing child and a child without text both read as an empty string, which later counts as a
// change without a number.
std::string TextAt(engine::SceneObject* board, const Part& part) {
  engine::SceneObject* o = engine::ChildAt(board, part);
  return o && o->text ? o->text->text : std::string();
}

// What one battle showed and did.
struct Outcome {
  std::string change;  // the board's change text
  int place = 0;       // survival only
  int characterChange = 0;
  int totalChange = 0;
  int trophiesBefore = 0;
};

// Runs frames until the result panel is active, then takes the change from both the board and the
// record. Gives nullopt when the frame limit passes first.
std::optional<Outcome> PlayOne(Session& session, BattleManager& battles, bool survival) {
  PlayerData& player = session.game().record();
  // A reference, so the count read after the battle is the new one; the list must not reallocate
  // meanwhile. A negative index becomes a huge size_t and makes at() throw.
  const CharacterDB& character = player.characterDB_.at(static_cast<size_t>(player.nowSelectedCharacterID_database));
  Outcome outcome;
  outcome.trophiesBefore = character.countTrophy;
  const int totalBefore = player.trophy;
  battles.Battle();
  engine::SceneObject* results = battles.battleResultsPanel.get();
  for (int frame = 0; !results->activeSelf(); ++frame) {
    if (frame == kMostFramesPerBattle) return std::nullopt;
    session.engine().RunFrame(kFrameSeconds);
  }
  engine::SceneObject* board =
      engine::ChildAt(results, survival ? BattleResults::survivalBoard : BattleResults::teamBoard);
  outcome.change = TextAt(board, BattleBoard::change);
  if (survival) outcome.place = TrailingNumber(TextAt(board, BattleBoard::title)).value_or(0);
  outcome.characterChange = character.countTrophy - outcome.trophiesBefore;
  outcome.totalChange = player.trophy - totalBefore;
  // Comes after the board and the record have been read. The next call's wait ends as soon as this
  // panel is active, so it must be hidden by then.
  battles.ContinueToMainPanel();
  return outcome;
}

// What the record must have done for the change the board shows.
bool RecordAgrees(const Outcome& o, int shown) {
  // A loss cannot take more than the character had: a shown -3 with 2 trophies before gives
  // -min(3, 2), so -2 is expected. The player's total must move by the same amount.
  const int expected = shown >= 0 ? shown : -std::min(-shown, o.trophiesBefore);
  return o.characterChange == expected && o.totalChange == expected;
}

// Shows a dash when there were no battles to divide by, as when no defeat was ever followed by
// another battle.
std::string Percent(double part, double whole) {
  return whole > 0 ? fmt::format("{:8.3f}%", 100.0 * part / whole) : "       -";
}

// Sorts by the exact text: "+8" is a victory and every other text a defeat. A defeat other than
// "-3" is also counted as capped, so "-1" appears in both rows.
void ReportTeam(const std::map<std::string, long long>& changes, long long count, std::ostream& out) {
  long long victories = 0, defeats = 0, capped = 0;
  for (const auto& [text, n] : changes) {
    if (text == "+8") {
      victories += n;
    } else {
      defeats += n;
      if (text != "-3") capped += n;
    }
  }
  out << fmt::format("  {:<34}{:>10}{:>10}{:>10}\n", "outcome", "expected", "observed", "battles");
  out << fmt::format("  {:<34}{:>10}{}{:>10}\n", "victory, +8", "50.000%", Percent(double(victories), double(count)),
                     victories);
  out << fmt::format("  {:<34}{:>10}{}{:>10}\n", "defeat, -3 or down to 0", "50.000%",
                     Percent(double(defeats), double(count)), defeats);
  out << fmt::format("  {:<34}{:>10}{}{:>10}\n", "  of which capped (-0, -1, -2)", "",
                     Percent(double(capped), double(count)), capped);
}

// Places 1 to last are expected equally often and those beyond it not at all: with last at 4, the
// first four show 25.000% and the rest 0.000%.
void ReportPlaces(const SurvivalPlaces& places, const std::map<int, long long>& seen, int last, const char* heading,
                  std::ostream& out) {
  long long total = 0;
  for (const auto& [place, n] : seen) total += n;
  out << fmt::format("  {} ({} battles)\n", heading, total);
  out << fmt::format("    {:<8}{:>8}{:>10}{:>10}\n", "place", "change", "expected", "observed");
  // Goes by the table rather than by what was seen, so a place that never came up still gets a
  // row. Place 0, recorded when the title held no number, counts in the total but has no row.
  for (int r = 1; r <= places.places; ++r) {
    auto it = seen.find(r);
    const long long n = it == seen.end() ? 0 : it->second;
    const int change = PlaceChange(places, r);
    out << fmt::format("    {:<8}{:>8}{:>10}{}\n", r, change > 0 ? fmt::format("+{}", change) : std::to_string(change),
                       r <= last ? fmt::format("{:9.3f}%", 100.0 / last) : "   0.000%",
                       Percent(double(n), double(total)));
  }
}

}  // namespace

int RunBattles(const SessionOptions& options, const std::string& typeText, const std::string& countText,
               std::ostream& out) {
  // The limit keeps the later cast to int exact; whether the type exists can only be checked once
  // the catalogue is loaded.
  auto type = WholeNumber(typeText, INT32_MAX);
  auto count = WholeNumber(countText, kMostBattles);
  if (!type || !count || *count < 1) {
    std::cerr << "zarkbox battles: --type is a battle type's index and --count a whole number from 1 to "
              << kMostBattles << "\n";
    return 2;
  }
  auto started = StartedSession(options, "battles");
  if (!started) return 1;
  Session& session = *started->session;
  Controller& controller = session.game().controller();
  if (static_cast<size_t>(*type) >= controller.battlesTypes_.size()) {
    std::cerr << "zarkbox battles: the catalogue has battle types 0 to " << controller.battlesTypes_.size() - 1 << "\n";
    return 2;
  }
  auto* battles = session.engine().scene.Get<BattleManager>();
  PlayerData& player = session.game().record();
  // Must be set before the lookup of the places below, which goes by the record's selection.
  player.selectedBattleType = static_cast<int>(*type);
  const battlesTypes& chosen = controller.battlesTypes_[static_cast<size_t>(*type)];
  const bool survival = chosen.maxPlayers == kSurvivalPlayers;
  // Null when the type has no table of places; the loop then skips the place counts.
  const SurvivalPlaces* places = SurvivalPlacesOf(player.selectedBattleType);

  std::map<std::string, long long> changes;
  std::map<int, long long> fresh, afterDefeat;
  long long brokenRule = 0, disagreements = 0;
  bool lastWasDefeat = false;
  for (long long n = 0; n < *count; ++n) {
    std::optional<Outcome> o = PlayOne(session, *battles, survival);
    if (!o) {
      std::cerr << "zarkbox battles: battle " << n + 1 << " never reached its result screen\n";
      return 1;
    }
    ++changes[o->change];
    const std::optional<int> shown = TrailingNumber(o->change);
    if (!shown || !RecordAgrees(*o, *shown)) ++disagreements;
    if (places) {
      // Filed by how the battle before ended, so the flag is read here before it is updated below.
      // Changes of +5, -1 and +2 put the first two battles in fresh and the third in afterDefeat.
      ++(lastWasDefeat ? afterDefeat : fresh)[o->place];
      // A change below 1 is a defeat, so 0 counts as one. An unreadable change after a defeat
      // breaks the rule too, but does not mark the next battle as following a defeat.
      if (lastWasDefeat && (!shown || *shown < 1)) ++brokenRule;
      lastWasDefeat = shown && *shown < 1;
    }
  }

  out << fmt::format("{} battles of type {} ({}, {} players), seed {}:\n", *count, *type, chosen.nameBattleType,
                     chosen.maxPlayers, options.seed ? std::to_string(*options.seed) : std::string("from the system"));
  if (!survival) {
    ReportTeam(changes, *count, out);
  } else if (places) {
    ReportPlaces(*places, fresh, places->places, "without a preceding defeat", out);
    ReportPlaces(*places, afterDefeat, places->placesAfterDefeat, "after a defeat", out);
    out << fmt::format("  a defeat followed by a defeat: {} times\n", brokenRule);
  } else {
    out << "  this survival type settles nothing\n";
  }
  out << fmt::format("  boards whose change the record does not match: {}\n", disagreements);
  out << "  change texts seen:";
  for (const auto& [text, n] : changes) out << " " << (text.empty() ? "(none)" : text) << " x" << n;
  out << "\n";
  // Only the two exact checks decide the status; observed shares that stray from the expected ones
  // do not, since they vary by chance.
  return brokenRule == 0 && disagreements == 0 ? 0 : 1;
}

}  // namespace zark::app
