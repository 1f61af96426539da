/*
 * Shows the player's ledger, filtered by kind and start time, as lines of text or as JSON. The
 * arguments are checked before anything is opened; then the data folder is copied, a session is
 * opened on the copy without being started, and the ledger is read from there. The session
 * supplies the language texts and the rarity names used in print. The same opening step is offered
 * to other commands, which pass their name for the error messages.
 */
#include "app/HistoryCommand.h"

#include <fmt/format.h>

#include <array>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>

#include "app/StartedSession.h"
#include "engine/storage/DataFolder.h"
#include "game/ledger/Ledger.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"
#include "platform/UserFolders.h"

namespace zark::app {

namespace {

// What an entry is about, as the player reads it: a battle is filed by its
// type's language key, shown in the player's language; anything else (a
// battle filed by its name, as the game once did) as filed.
std::string NameOf(const LedgerEntry& entry, const LanguagesManager1& language) {
  // A battle whose subject is not a known language key also falls back to the subject itself.
  if (entry.kind != LedgerKind::Battle) return entry.subject;
  auto text = language.Fields.find(entry.subject);
  return text == language.Fields.end() ? entry.subject : text->second;
}

nlohmann::json Json(const LedgerEntry& entry, const std::string& name) {
  nlohmann::json items = nlohmann::json::array();
  for (const auto& item : entry.items) {
    items.push_back(
        {{"type", item.type}, {"rarity", item.rarity}, {"character", item.character}, {"amount", item.amount}});
  }
  nlohmann::json odds = nlohmann::json::object();
  for (const auto& row : entry.odds) odds[row.outcome] = row.chance;
  // Holds both the subject as filed and the name shown, so a reader of the JSON has a value that
  // does not change with the language.
  return {{"kind", LedgerKindName(entry.kind)},
          {"time", entry.time},
          {"subject", entry.subject},
          {"name", name},
          {"gems", entry.gems},
          {"coins", entry.coins},
          {"trophies", entry.trophies},
          {"items", items},
          {"odds", odds}};
}

// "a new character 4.46% in all: Rare 2.90%, Epic 0.31%": the chance the box
// held one, from the odds recorded when it was bought, and of each rarity.
std::string OddsSummary(const std::vector<LedgerOdds>& odds, const std::vector<std::string>& rarities) {
  // Unset means no such row was recorded, which is reported differently from a recorded chance of
  // 0.
  std::optional<double> any;
  std::array<double, 7> ofRarity{};
  for (const LedgerOdds& row : odds) {
    if (row.outcome == "box.atLeastOneCharacter") any = row.chance;
    for (size_t r = 0; r < ofRarity.size(); ++r) {
      for (size_t k = 1; k <= kLedgerMostCharactersOfARarity; ++k) {
        // The rows for one, two or more characters of a rarity exclude each other, so their sum is
        // the chance of at least one: 2.80% for one and 0.10% for two show as 2.90%.
        if (row.outcome == LedgerCharacterCountOutcome(static_cast<int>(r), static_cast<int>(k)))
          ofRarity[r] += row.chance;
      }
    }
  }
  if (!any) return fmt::format("bought at {} recorded odds, none of a new character", odds.size());
  if (*any == 0) return "odds of a new character: none, no character was left that a box gives";
  std::string text = fmt::format("odds of a new character: {:.2f}% in all", 100 * *any);
  // A colon leads in the first rarity shown and commas the rest; if no rarity has a chance,
  // neither appears.
  const char* separator = ": ";
  for (size_t r = 0; r < ofRarity.size(); ++r) {
    if (ofRarity[r] == 0) continue;
    // A rarity without a name in the list is still shown, by its number.
    text += fmt::format("{}{} {:.2f}%", separator, r < rarities.size() ? rarities[r] : "group " + std::to_string(r),
                        100 * ofRarity[r]);
    separator = ", ";
  }
  return text;
}

void PrintText(const LedgerEntry& entry, const std::string& name, const std::vector<std::string>& rarities,
               std::ostream& out) {
  out << fmt::format("{}  {:<8}  {:<16}  ", entry.time, LedgerKindName(entry.kind), name);
  if (entry.kind == LedgerKind::Box) {
    // A box's currencies are its price and the coins among its items.
    int64_t coins = 0;
    for (const auto& item : entry.items) coins += item.type == "coins" ? item.amount : 0;
    // The price is filed as a negative amount of gems: -80 prints as "cost 80 gems".
    out << (entry.gems < 0 ? fmt::format("cost {} gems", -entry.gems) : std::string("cost nothing"))
        << fmt::format(", gave {} coins\n", coins);
  } else {
    out << fmt::format("gems {:+}  coins {:+}  trophies {:+}\n", entry.gems, entry.coins, entry.trophies);
  }
  for (const auto& item : entry.items) {
    out << fmt::format("    {} x{}", item.type, item.amount);
    // A negative character marks an item that belongs to none.
    if (item.character >= 0) out << fmt::format("  (rarity {}, character {})", item.rarity, item.character);
    out << "\n";
  }
  if (!entry.odds.empty()) out << "    " << OddsSummary(entry.odds, rarities) << "\n";
}

}  // namespace

int RunHistory(const SessionOptions& options, const HistoryOptions& history, std::ostream& out) {
  LedgerFilter filter;
  if (!history.kind.empty()) {
    // An unknown name gives no kind, which must be refused here: a filter without a kind lets
    // every kind through.
    filter.kind = LedgerKindFromName(history.kind);
    if (!filter.kind) {
      std::cerr << "zarkbox history: --kind is box, reward, battle, exchange or purchase\n";
      return 2;
    }
  }
  // Takes a date alone or with hours and minutes, and then optionally seconds and a Z. The whole
  // text has to match.
  static const std::regex kDate(R"(\d{4}-\d{2}-\d{2}(T\d{2}:\d{2}(:\d{2})?Z?)?)");
  if (!history.since.empty() && !std::regex_match(history.since, kDate)) {
    std::cerr << "zarkbox history: --since is a date such as 2026-01-31, or a UTC time such as 2026-01-31T18:00:00Z\n";
    return 2;
  }
  filter.since = history.since;
  auto reading = ReadLedger(options, "history");
  if (!reading) return 1;
  const Ledger& ledger = reading->ledger;
  const auto entries = ledger.Read(filter);
  // The player's language, as the game would start in it.
  LanguagesManager1& language = *reading->session->engine().scene.Get<LanguagesManager1>();
  // Needed before NameOf() is called, which looks up its names among the loaded texts.
  language.TextToDownload();
  if (history.json) {
    nlohmann::json all = nlohmann::json::array();
    for (const auto& entry : entries) all.push_back(Json(entry, NameOf(entry, language)));
    out << all.dump(2) << "\n";
    return 0;
  }
  const auto& rarities = reading->session->game().controller().charactersRarity;
  for (const auto& entry : entries) PrintText(entry, NameOf(entry, language), rarities, out);
  if (entries.empty()) out << "zarkbox history: no entries\n";
  return 0;
}

std::unique_ptr<LedgerReading> ReadLedger(const SessionOptions& options, const char* command) {
  auto fail = [command](const std::string& message) {
    std::cerr << "zarkbox " << command << ": " << message << "\n";
    return std::unique_ptr<LedgerReading>();
  };
  if (auto nothing = NothingToRead(options)) return fail(*nothing);
  std::string folder;
  if (auto error = engine::DataFolder::ResolvePrivate(options.dataDir, platform::PerUserFolder(), folder, false))
    return fail(*error);
  auto reading = std::make_unique<LedgerReading>();
  std::string error;
  reading->scratch = ScratchDataFolder::Copy(folder, error);
  if (!reading->scratch) return fail(error);
  // The caller's options stay as they are; only the folder is swapped, so the session opens the
  // copy.
  SessionOptions onCopy = options;
  onCopy.dataDir = reading->scratch->path();
  // Opened, not started: the start would make a first record or move files.
  reading->session = Session::Open(onCopy);
  if (!reading->session) return nullptr;
  // The path comes from the opened game, so the ledger read is the one inside the copy.
  if (auto problem = reading->ledger.OpenToRead(reading->session->game().playerDataList().LedgerPath())) {
    return fail(reading->scratch->InOriginal(*problem));
  }
  return reading;
}

}  // namespace zark::app
