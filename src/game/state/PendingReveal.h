#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/state/DroppedItemDB.h"

namespace zark {

// The items of a box that was paid for but not yet revealed, kept on disk
// beside the save ("PlayerData.lox.pending") so that a stop mid-reveal
// never loses them. Each list is filed under a digest of the save text it
// belongs to: a save and its list are written one after the other, so the
// file keeps the lists of the new save and of the save it replaces, and a
// start-up takes only the list of the very save it loaded.
class PendingReveal {
 public:
  explicit PendingReveal(std::string path) : path_(std::move(path)) {}

  // The digest that files a list under a save's text.
  static std::string Digest(const std::string& saveText);

  // The items filed under `saveText`; none when the file is missing or
  // cannot be read (an error text in `error`).
  std::vector<DroppedItemDB> ItemsFor(const std::string& saveText, std::string& error) const;

  // Files `items` under `saveText`, keeping besides only the list of
  // `keptText` (the save about to become the backup; empty when none). Written
  // atomically, or removed when neither has items; an error text.
  std::optional<std::string> Write(const std::string& saveText, const std::vector<DroppedItemDB>& items,
                                   const std::string& keptText) const;

  const std::string& path() const { return path_; }

 private:
  std::map<std::string, std::vector<DroppedItemDB>> Read(std::string& error) const;

  std::string path_;
};

}  // namespace zark
