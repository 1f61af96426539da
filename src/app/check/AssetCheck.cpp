/*
 * Finds asset names that do not lead to a usable file. CatalogueAssets flattens the catalogue's
 * tables into a list of names, each with the place that holds it, and SceneAssets does the same
 * for the scene. Both lists pass through AssetProblem, which reports the first fault of a name.
 * Problems are collected rather than ending the check, so one run shows them all. Files are judged
 * by their opening bytes alone.
 */
#include "app/check/AssetCheck.h"

#include <array>
#include <cstring>
#include <fstream>

#include "app/check/SceneReferences.h"
#include "engine/storage/Files.h"

namespace zark::app {

namespace {

enum class Kind { Picture, Sound };

// An asset name with the table file and entry that hold it.
struct Named {
  std::string file;  // relative to the catalogue folder
  std::string entry;
  std::string asset;
  Kind kind = Kind::Picture;
};

// Builds the place shown in a problem, as "coinsTypes[2]"; calls nest for lists inside lists.
std::string Index(const std::string& table, size_t i) { return table + "[" + std::to_string(i) + "]"; }

// Only the fields listed here are checked, so a new asset field in the catalogue needs its own
// line. The order of the list is the order of the reported problems. Kind defaults to Picture, so
// only sounds state theirs.
std::vector<Named> CatalogueAssets(const Catalogue& c) {
  std::vector<Named> out;
  for (size_t g = 0; g < c.zarkersDatabase.size(); ++g) {
    const auto& entries = c.zarkersDatabase[g].zarkerInfo_;
    for (size_t j = 0; j < entries.size(); ++j) {
      const ZarkerInfo& e = entries[j];
      const std::string at = Index(Index("zarkersDatabase", g) + ".zarkerInfo_", j) + " (\"" + e.dbName + "\")";
      out.push_back({"characters.json", at + ".smallIco", e.smallIco});
      out.push_back({"characters.json", at + ".zarkerFaceIco", e.zarkerFaceIco});
      for (size_t i = 0; i < e.onStartSound.size(); ++i) {
        out.push_back({"characters.json", Index(at + ".onStartSound", i), e.onStartSound[i], Kind::Sound});
      }
      for (size_t i = 0; i < e.skins.size(); ++i)
        out.push_back({"characters.json", Index(at + ".skins", i) + ".skinIco", e.skins[i].skinIco});
      for (size_t i = 0; i < e.gadgets.size(); ++i)
        out.push_back({"characters.json", Index(at + ".gadgets", i) + ".icoGadget", e.gadgets[i].icoGadget});
      for (size_t i = 0; i < e.starPower.size(); ++i) {
        out.push_back({"characters.json", Index(at + ".starPower", i) + ".icoStarPower", e.starPower[i].icoStarPower});
      }
    }
  }
  for (size_t k = 0; k < c.zarkerRanksSettings_.size(); ++k) {
    out.push_back({"ranks.json", Index("zarkerRanksSettings_", k) + ".icoRank", c.zarkerRanksSettings_[k].icoRank});
  }
  for (size_t r = 0; r < c.rarityZarkersDBs.size(); ++r) {
    out.push_back({"rarities.json", Index("rarityZarkersDBs", r) + ".rarityBG", c.rarityZarkersDBs[r].rarityBG});
    out.push_back({"rarities.json", Index("rarityZarkersDBs", r) + ".characterPanelDescriptionBG",
                   c.rarityZarkersDBs[r].characterPanelDescriptionBG});
  }
  for (size_t i = 0; i < c.coinsTypes.size(); ++i)
    out.push_back({"currencies.json", Index("coinsTypes", i), c.coinsTypes[i]});
  for (size_t i = 0; i < c.mapsDatabase.size(); ++i) {
    out.push_back({"maps.json", Index("mapsDatabase", i) + ".imageGameMode", c.mapsDatabase[i].imageGameMode});
  }
  for (size_t i = 0; i < c.battlesTypes_.size(); ++i) {
    out.push_back(
        {"battle_types.json", Index("battlesTypes_", i) + ".icoBattleType", c.battlesTypes_[i].icoBattleType});
  }
  for (size_t i = 0; i < c.profileIco.size(); ++i)
    out.push_back({"profile.json", Index("profileIco", i), c.profileIco[i]});
  return out;
}

// The length is tested first because the subtraction would wrap round for a text shorter than the
// suffix. Case counts: "a.PNG" does not end with ".png".
bool EndsWith(const std::string& text, const char* suffix) {
  size_t n = std::strlen(suffix);
  return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// A name relative to the content folder that cannot climb out of it.
bool InsideContent(const std::string& name) {
  // A backslash separates folders on Windows and would slip past the split on '/' below, so it is
  // refused outright.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The test is <= so that a trailing slash leaves one last empty part: in "a/" the next start is
  // 2, the size of the name, and the empty part is refused. "a/../b.png" is refused at its second
  // part.
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part == ".." || part.empty()) return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

// Returns fewer bytes than asked when the file is short, and none when it cannot be opened, so
// callers must allow for a shorter text.
std::string Header(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

// Joins the bytes lowest first, whatever the machine's own byte order: 10 00 00 00 in hex gives
// 16. The casts to unsigned char keep bytes above 7F from turning negative. The caller must make
// sure that four bytes exist at this offset.
uint32_t Le32(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}
uint16_t Le16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8);
}

// The length is given because the signature is compared as 8 raw bytes; a shorter file yields a
// shorter header and so never matches.
bool IsPng(const std::string& path) { return Header(path, 8) == std::string("\x89PNG\r\n\x1a\n", 8); }

// RIFF/WAVE whose first chunk is "fmt " with PCM format and 16-bit samples,
// as our sound tool writes them.
bool IsPcm16Wav(const std::string& path) {
  // 36 bytes reach just past the bits-per-sample field, which fills bytes 34 and 35.
  std::string h = Header(path, 36);
  // The size test must stay first, since Le32 and Le16 do not check their offsets. The chunk
  // length is at 16, the format at 20; a format chunk longer than 16 bytes is accepted too.
  return h.size() == 36 && h.compare(0, 4, "RIFF") == 0 && h.compare(8, 4, "WAVE") == 0 &&
         h.compare(12, 4, "fmt ") == 0 && Le32(h, 16) >= 16 && Le16(h, 20) == 1 && Le16(h, 34) == 16;
}

// The problem with one asset name, or an empty text.
std::string AssetProblem(const std::string& folder, const std::string& asset, Kind kind) {
  // The order matters: the path is tested before the disk is touched, and existence before the
  // header, so an absent file is reported as absent and not as a wrong format.
  if (!InsideContent(asset)) return "\"" + asset + "\" is not a plain path inside the content folder";
  if (kind == Kind::Picture && !EndsWith(asset, ".png")) return "\"" + asset + "\" is not named as a .png picture";
  if (kind == Kind::Sound && !EndsWith(asset, ".wav")) return "\"" + asset + "\" is not named as a .wav sound";
  std::string path = folder + asset;
  if (!engine::FileExists(path)) return asset + " does not exist";
  if (kind == Kind::Picture && !IsPng(path)) return asset + " is not a PNG picture";
  if (kind == Kind::Sound && !IsPcm16Wav(path)) return asset + " is not a 16-bit PCM WAV sound";
  return {};
}

}  // namespace

std::vector<std::string> CheckAssets(const std::string& contentFolder, const Catalogue& catalogue,
                                     const nlohmann::json& scene, const std::string& sceneFile) {
  // AssetProblem joins folder and name directly, so the folder must end in a slash.
  std::string folder = contentFolder.ends_with('/') ? contentFolder : contentFolder + "/";
  std::vector<std::string> problems;
  for (const Named& n : CatalogueAssets(catalogue)) {
    std::string problem = AssetProblem(folder, n.asset, n.kind);
    if (!problem.empty()) problems.push_back(folder + "catalogue/" + n.file + ": " + n.entry + ": " + problem);
  }
  for (const SceneReference& r : SceneAssets(scene)) {
    // A scene reference carries no kind, so its ending decides. Anything but ".wav" is held to the
    // picture rules: "hit.ogg" is reported as not named as a .png picture.
    std::string problem = AssetProblem(folder, r.value, EndsWith(r.value, ".wav") ? Kind::Sound : Kind::Picture);
    if (!problem.empty()) problems.push_back(sceneFile + ": " + r.where + ": " + problem);
  }
  return problems;
}

}  // namespace zark::app
