#include "app/HistoryCommand.h"

#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>

#include "app/StartedSession.h"
#include "game/ledger/Ledger.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/state/PlayerDataList.h"

namespace zark::app {

namespace {

// What an entry is about, as the player reads it: a battle is filed by its
// type's language key, shown in the player's language; anything else (a
// battle filed by its name, as the game once did) as filed.
std::string NameOf(const LedgerEntry& entry, const LanguagesManager1& language) {
  if (entry.kind != LedgerKind::Battle) return entry.subject;
  auto text = language.Fields.find(entry.subject);
  return text == language.Fields.end() ? entry.subject : text->second;
}

nlohmann::json Json(const LedgerEntry& entry, const std::string& name) {
  nlohmann::json items = nlohmann::json::array();
  for (const auto& item : entry.items) {
    items.push_back({{"type", item.type}, {"rarity", item.rarity}, {"character", item.character}, {"amount", item.amount}});
  }
  nlohmann::json odds = nlohmann::json::object();
  for (const auto& row : entry.odds) odds[row.outcome] = row.chance;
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

void PrintText(const LedgerEntry& entry, const std::string& name, std::ostream& out) {
  out << fmt::format("{}  {:<8}  {:<16}  gems {:+}  coins {:+}  trophies {:+}\n", entry.time, LedgerKindName(entry.kind),
                     name, entry.gems, entry.coins, entry.trophies);
  for (const auto& item : entry.items) {
    out << fmt::format("    {} x{}", item.type, item.amount);
    if (item.character >= 0) out << fmt::format("  (rarity {}, character {})", item.rarity, item.character);
    out << "\n";
  }
  if (!entry.odds.empty()) out << fmt::format("    bought at {} recorded odds\n", entry.odds.size());
}

}  // namespace

int RunHistory(const SessionOptions& options, const HistoryOptions& history, std::ostream& out) {
  LedgerFilter filter;
  if (!history.kind.empty()) {
    filter.kind = LedgerKindFromName(history.kind);
    if (!filter.kind) {
      std::cerr << "zarkbox history: --kind is box, reward, battle, exchange or purchase\n";
      return 2;
    }
  }
  static const std::regex kDate(R"(\d{4}-\d{2}-\d{2}(T\d{2}:\d{2}(:\d{2})?Z?)?)");
  if (!history.since.empty() && !std::regex_match(history.since, kDate)) {
    std::cerr << "zarkbox history: --since is a date such as 2026-01-31, or a UTC time such as 2026-01-31T18:00:00Z\n";
    return 2;
  }
  filter.since = history.since;
  if (auto nothing = NothingToRead(options)) {
    std::cerr << "zarkbox history: " << *nothing << "\n";
    return 1;
  }
  // Opened, not started: the start would make a first record or move files.
  auto session = Session::Open(options);
  if (!session) return 1;
  Ledger ledger;
  if (auto error = ledger.OpenToRead(session->game().playerDataList().LedgerPath())) {
    std::cerr << "zarkbox history: " << *error << "\n";
    return 1;
  }
  const auto entries = ledger.Read(filter);
  // The player's language, as the game would start in it.
  LanguagesManager1& language = *session->engine().scene.Get<LanguagesManager1>();
  language.TextToDownload();
  if (history.json) {
    nlohmann::json all = nlohmann::json::array();
    for (const auto& entry : entries) all.push_back(Json(entry, NameOf(entry, language)));
    out << all.dump(2) << "\n";
    return 0;
  }
  for (const auto& entry : entries) PrintText(entry, NameOf(entry, language), out);
  if (entries.empty()) out << "zarkbox history: no entries\n";
  return 0;
}

}  // namespace zark::app
