#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Text.h"
#include "art/character/Look.h"

namespace zark::art {

// The whole picture set of the game: reads the catalogue of a content
// folder and the looks of its characters, and draws every picture they
// name plus the interface kit, each into its path under the content folder.
class ArtSet {
 public:
  ArtSet(std::string contentFolder, const std::string& fontFile);

  // Reads looks.json and themes.json from `sourcesFolder` and checks the
  // looks against the catalogue's characters.
  std::vector<std::string> LoadSources(const std::string& sourcesFolder);
  std::vector<std::string> WriteAll();
  // Every character's skin pictures, face and small badge, one row each.
  std::vector<std::string> WriteContactSheet(const std::string& path);

  int written() const { return written_; }
  const std::map<std::string, CharacterLooks>& looks() const { return looks_; }

 private:
  nlohmann::json Table(const std::string& file, std::vector<std::string>& errors) const;
  void Save(const std::string& relative, const Canvas& canvas, std::vector<std::string>& errors);
  // The theme entry of `section` for the picture at `path` (by its file stem).
  const nlohmann::json* Theme(const std::string& section, const std::string& path,
                              std::vector<std::string>& errors) const;
  void Characters(std::vector<std::string>& errors);
  void Catalogue(std::vector<std::string>& errors);
  void Interface(std::vector<std::string>& errors);

  std::string folder_;
  TextPainter text_;
  nlohmann::json characters_;
  nlohmann::json themes_;
  std::map<std::string, CharacterLooks> looks_;
  int written_ = 0;
};

}  // namespace zark::art
