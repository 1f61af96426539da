/*
 * Turns the collection's JSON into the character groups of Zarkers and ties each character to its
 * card in the scene. The part names shared by the cards are read first, then each group in order,
 * and every character's card is found by path, its parts resolved and its tag compared with the
 * character's position. Reading goes on after an error, so one run gathers many problems; the
 * caller has to treat a non-empty result as failure, because the groups may then be partly filled.
 */
#include "classic/ClassicCollection.h"

#include "classic/Identificator.h"
#include "classic/Zarkers.h"
#include "engine/scene/AuthoredFields.h"
#include "engine/scene/Scene.h"

namespace zark::classic {

namespace {

using engine::AuthoredFields;

struct CardParts {
  std::vector<std::string> unlocked;
  std::vector<std::string> other;
  std::string blackPanel;
};

// A missing list counts as empty and is not reported. An entry that is not a string is reported
// and dropped, while the names around it are kept.
std::vector<std::string> Names(const nlohmann::json* list, const std::string& where,
                               const AuthoredFields::Report& report) {
  std::vector<std::string> names;
  if (!list) return names;
  if (!list->is_array()) {
    report(where + ": expected an array of child names");
    return names;
  }
  for (const auto& n : *list) {
    if (n.is_string()) {
      names.push_back(n.get<std::string>());
    } else {
      report(where + ": expected child names");
    }
  }
  return names;
}

class Reader {
 public:
  Reader(const std::string& fileLabel, engine::Scene& scene, std::vector<std::string>& problems)
      : scene_(scene), problems_(problems), fileLabel_(fileLabel) {}

  void Read(const nlohmann::json& doc, Zarkers& zarkers) {
    AuthoredFields top(doc, "", report_);
    // Has to come before the groups: ResolveParts uses these names for each card, and with parts_
    // still empty it would resolve nothing and report nothing.
    top.Object("cardParts", [&](AuthoredFields& p) {
      parts_.unlocked = Names(p.Raw("unlocked"), "cardParts.unlocked", report_);
      parts_.other = Names(p.Raw("other"), "cardParts.other", report_);
      parts_.blackPanel = p.Text("blackPanel");
    });
    const nlohmann::json* groups = top.Raw("groups");
    // With any other number of groups none is read, since a group's position is its rarity and a
    // shifted list would give characters the wrong one.
    if (!groups || !groups->is_array() || groups->size() != kGroupCount) {
      report_("groups: expected an array of 7 groups");
    } else {
      for (int g = 0; g < kGroupCount; ++g) {
        const auto& group = (*groups)[static_cast<size_t>(g)];
        const std::string where = "groups[" + std::to_string(g) + "]";
        if (!group.is_array()) {
          report_(where + ": expected an array of characters");
          continue;
        }
        std::vector<Character>& characters = *zarkers.Group(g);
        // Loading replaces what the group held. A group that is not an array was skipped above and
        // keeps its old content.
        characters.clear();
        for (size_t i = 0; i < group.size(); ++i) {
          const std::string place = where + "[" + std::to_string(i) + "]";
          characters.push_back(ReadCharacter(group[i], place));
          CheckTag(characters.back().CardZarker, g, static_cast<int>(i), place);
        }
      }
    }
    top.ReportUnknownKeys();
  }

 private:
  // Returns a character even when fields are wrong, so that those after it keep their positions
  // and CheckTag does not report them as well.
  Character ReadCharacter(const nlohmann::json& value, const std::string& where) {
    Character c;
    AuthoredFields in(value, where, report_);
    c.NameZarker = in.RequiredText("name").value_or("");
    c.ZarkerImage = in.Text("image");
    c.SmallIcon = in.Text("icon");
    c.Unlocked = in.Flag("unlocked", false);
    c.InfoTable.LVL = in.Integer("level", 1);
    c.InfoTable.Rank = in.Integer("rank", 1);
    c.DescriptionZarker = in.Text("description");
    const int role = in.Integer("role", 0);
    if (role < 0 || role >= kRoleCount) report_(where + ".role: expected 0 to 4");
    // Keeps the enum within its named values: a role of 5 or -1 is reported and stored as 0, Tank.
    c.Role = static_cast<TypeZarker>(role >= 0 && role < kRoleCount ? role : 0);
    in.Objects("starPowers", [&](AuthoredFields& s) {
      // The last value is Unlocked: items start locked whatever the data says about the character.
      c.starPowers.push_back({s.Text("name"), s.Text("description"), s.Text("image"), false});
    });
    in.Objects("gadgets", [&](AuthoredFields& s) {
      c.gadgets.push_back({s.Text("name"), s.Text("description"), s.Text("image"), false});
    });
    if (auto path = in.RequiredText("card")) {
      c.CardZarker = scene_.Find(*path);
      if (!c.CardZarker) {
        report_(where + ".card: no object at path \"" + *path + "\"");
      } else {
        ResolveParts(*c.CardZarker, c.ZarkerCardSettings, where);
      }
    }
    in.ReportUnknownKeys();
    return c;
  }

  // The card's own tag must name this character, or its panel would show another.
  void CheckTag(const engine::SceneObject* card, int group, int index, const std::string& where) {
    // A card that was not found is already reported by ReadCharacter. For groups[2][3] the tag
    // must hold rare 2 and Index 3.
    if (!card) return;
    const auto* tag = card->GetComponent<Identificator>();
    if (!tag || tag->rare != group || tag->Index != index) {
      report_(where + ".card: " + card->Path() + " needs an Identificator with rare " + std::to_string(group) +
              " and Index " + std::to_string(index));
    }
  }

  // A part that is not found is reported and still added as null, so the later parts keep their
  // positions; element 0 of Other has a meaning of its own.
  void ResolveParts(engine::SceneObject& card, ForZarker& parts, const std::string& where) {
    auto part = [&](const std::string& name) {
      engine::SceneObject* found = card.FindPath(name);
      if (!found) report_(where + ".card: " + card.Path() + " has no part \"" + name + "\"");
      return found;
    };
    for (const auto& name : parts_.unlocked) parts.Unlocked.push_back(part(name));
    for (const auto& name : parts_.other) parts.Other.push_back(part(name));
    if (!parts_.blackPanel.empty()) parts.BlackPanel = part(parts_.blackPanel);
  }

  engine::Scene& scene_;
  std::vector<std::string>& problems_;
  std::string fileLabel_;
  CardParts parts_;
  // Captures this, so a copied or moved Reader would still report through the first one. The label
  // is read at the time of the call and put before each problem.
  AuthoredFields::Report report_ = [this](const std::string& what) { problems_.push_back(fileLabel_ + ": " + what); };
};

}  // namespace

std::vector<std::string> LoadClassicCollection(const nlohmann::json& doc, const std::string& fileLabel,
                                               engine::Scene& scene, Zarkers& zarkers) {
  std::vector<std::string> problems;
  Reader(fileLabel, scene, problems).Read(doc, zarkers);
  return problems;
}

}  // namespace zark::classic
