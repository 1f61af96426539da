#pragma once

#include <cstdint>
#include <string>

#include "engine/component/Component.h"
#include "engine/component/Connection.h"
#include "engine/scene/ObjectRef.h"
#include "platform/GamesServices.h"

namespace zark {

// The games services' leaderboard screen: for each of the two boards
// (total trophies, opened mega boxes) the player's best score and the best
// scores kept, best first, each with the date it was first reached.
class LeaderboardScreen : public engine::Component, public platform::LeaderboardHost {
 public:
  // Authored references.
  engine::ObjectRef panel;

  // Set by the hub when it starts the games services.
  std::string trophyBoard;
  std::string megaBoxBoard;
  // To the hub: the player's language.
  engine::Required<std::string(const std::string& key)> text{*this, "text"};

  void Bind(engine::Binder& binder) override;
  std::vector<std::string> SceneProblems() const override;
  void ShowLeaderboards(const platform::GamesServices& services) override;
  void CloseLeaderboards();

  // "2026-12-24 06:30": a report's time in the device's time zone.
  static std::string DateOf(int64_t unixSeconds);

 private:
  void FillColumn(engine::SceneObject* column, const char* headingKey,
                  const std::vector<platform::ScoreReport>& scores);
  std::string Text(const std::string& key) const { return text(key); }
};

}  // namespace zark
