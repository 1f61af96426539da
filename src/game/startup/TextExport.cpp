/*
 * Writes the catalogue's texts as key=text lines in a fixed order, one group of texts after
 * another. List texts get their key from a word plus their position, counted from 0.
 */
#include "game/startup/TextExport.h"

#include "game/localisation/TextKeys.h"

namespace zark {

namespace {

void Line(std::string& out, const std::string& key, const std::string& text) {
  out += key;
  out += '=';
  out += text;
  out += '\n';
}

// The first phrase, for example, comes out under PHRASES0, so reordering a list changes which key
// a text has.
void Indexed(std::string& out, const char* keyWord, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) Line(out, keyWord + std::to_string(i), texts[i]);
}

}  // namespace

std::string ExportCatalogueTexts(const Catalogue& c) {
  std::string out;
  Indexed(out, "PHRASES", c.phrases);
  // Character texts bring their own keys from the visitor.
  VisitCharacterTexts(c, [&](const std::string& key, const std::string& text) { Line(out, key, text); });
  for (size_t i = 0; i < c.rarityZarkersDBs.size(); ++i)
    Line(out, "RARITYZARKER" + std::to_string(i), c.rarityZarkersDBs[i].name);
  Indexed(out, "TYPEOFCHARACTER", c.charactersTypes);
  Indexed(out, "RARITYOFCHARACTER", c.charactersRarity);
  Indexed(out, "NOTIFICATIONS", c.notifications);
  for (size_t i = 0; i < c.battlesTypes_.size(); ++i)
    Line(out, "BATTLETYPE" + std::to_string(i), c.battlesTypes_[i].nameBattleType);
  return out;
}

}  // namespace zark
