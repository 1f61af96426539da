/*
 * Builds a fixed list of damaged save folders and writes any one of them to disk, so that a test
 * can start the game on it. MakeHostileBase makes one sound player record, and the case families
 * damage copies of it at different layers: fields, record text, wrapper, Base64 text, preferences,
 * or the place of the files. The families run in a fixed order and share one builder, which counts
 * a case even when the filter refuses it, so a case keeps its place whatever the filter. A record
 * becomes JSON text, then a string inside the wrapper, then Base64, so damage at an inner layer is
 * still wrapped soundly by the outer ones.
 */
#include "support/HostileSaves.h"

#include <sodium.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <random>

#include <fmt/format.h>

#include "game/startup/RecordSetup.h"
#include "game/state/RecordJson.h"
#include "support/TempDir.h"

namespace zark::testing {

namespace {

using Json = nlohmann::ordered_json;

// A JSON string literal of `text` with its bytes as they are: invalid UTF-8
// stays invalid, which the library's own writer would refuse to produce.
std::string RawJsonString(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    // A bare quote would end the literal early and a bare backslash would start an escape, so both
    // get a backslash: a"b becomes a\"b.
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20) {
      out += fmt::format("\\u{:04x}", byte);
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string Dump(const Json& value) { return value.dump(); }

// The cases built on one base, with the helpers that make them.
class CorpusBuilder {
 public:
  // The base is held by reference and must outlive the builder. Its record is dumped once here, so
  // the text cases all cut and patch the same string. An empty `wanted` accepts every place.
  CorpusBuilder(const HostileBase& base, std::function<bool(size_t)> wanted)
      : base_(base), recordText_(Dump(base.record)), wanted_(std::move(wanted)) {}

  std::vector<HostileCase> cases;

  // A case not wanted only takes its place in the corpus: what the caller
  // sets on it is dropped.
  HostileCase& Add(std::string name, std::optional<std::string> save, SaveUse use, std::string mutatedField = "") {
    // The filter is asked before the place is counted, so the first case has place 0. The scratch
    // case is reset each time, so that settings from one refused case do not stay in the next.
    if (!Wanted()) {
      ++placed_;
      unwanted_ = HostileCase();
      return unwanted_;
    }
    ++placed_;
    HostileCase c;
    c.name = std::move(name);
    c.save = std::move(save);
    // A case starts with the sound preferences; the families that damage or move them overwrite
    // this value through the returned reference.
    c.preferences = base_.preferences;
    c.use = use;
    c.mutatedField = std::move(mutatedField);
    cases.push_back(std::move(c));
    // The reference is good only until the next Add, since a later push_back may move the whole
    // vector. Callers finish setting up one case before they add another.
    return cases.back();
  }

  std::string SaveOfText(const std::string& recordText) const {
    // The record text is not parsed or checked, so broken JSON reaches the save unchanged inside a
    // sound wrapper and sound Base64.
    return EncodeBase64(WrapRecords({recordText}, {"PlayerData"}));
  }
  std::string SaveOf(const Json& record) const { return SaveOfText(Dump(record)); }

  // The base record with one top-level field replaced.
  void Field(const std::string& key, const std::string& label, const Json& value, SaveUse use) {
    // Refusing here spares the copy and the encoding of the record. The place is counted only on
    // this early path; otherwise Add counts it. Add asks the filter again for the same place, so
    // the filter must give the same answer both times.
    if (!Wanted()) {
      ++placed_;
      return;
    }
    Json record = base_.record;
    record[key] = value;
    // The damaged record is also kept as a JSON value beside its encoded form, and `key` names the
    // field that was changed.
    Add(fmt::format("field-{}-{}", key, label), SaveOf(record), use, key).stored = record;
  }

  // The base record with one field of character `index` replaced.
  void CharacterField(size_t index, const std::string& key, const std::string& label, const Json& value) {
    if (!Wanted()) {
      ++placed_;
      return;
    }
    Json record = base_.record;
    // Only the one key of the one character changes, yet the case names characterDB_ as its
    // changed field, because mutatedField holds top-level keys.
    record["characterDB_"][index][key] = value;
    Add(fmt::format("character{}-{}-{}", index, key, label), SaveOf(record), SaveUse::Used, "characterDB_").stored =
        record;
  }

  const HostileBase& base() const { return base_; }
  const std::string& recordText() const { return recordText_; }

 private:
  // The huge values make the corpus slow to build whole: a chunk builds only its own.
  bool Wanted() const { return !wanted_ || wanted_(placed_); }

  const HostileBase& base_;
  std::string recordText_;
  std::function<bool(size_t)> wanted_;
  size_t placed_ = 0;
  HostileCase unwanted_;
};

// Values of other JSON types than the field's own: the absent value and the
// nearest mistakes (a number written as text, an integer written as a float).
std::vector<std::pair<std::string, Json>> WrongTypes(const Json& current) {
  // Integers must be tested before numbers in general, because is_number is true for them as well.
  // Each branch gives at least two entries with null first, and CharacterCases relies on this when
  // it takes entries 0 and 1.
  if (current.is_number_integer()) return {{"null", nullptr}, {"string", "5"}, {"integral-float", 5.0}};
  if (current.is_number()) return {{"null", nullptr}, {"string", "5"}};
  if (current.is_string()) return {{"null", nullptr}, {"number", 5}};
  if (current.is_boolean()) return {{"null", nullptr}, {"number", 1}};
  if (current.is_array()) return {{"null", nullptr}, {"string", "5"}, {"object", Json::object()}};
  return {{"null", nullptr}, {"array", Json::array()}};
}

// The edges of the field's type, and just past them.
std::vector<std::pair<std::string, Json>> Extremes(const Json& current) {
  if (current.is_number_integer()) {
    // The addition is done in 64 bits: 2147483647 + 1 gives 2147483648, where a 32-bit int would
    // overflow.
    return {{"int32-min", INT32_MIN}, {"int32-max", INT32_MAX}, {"int32-max-plus-one", int64_t{INT32_MAX} + 1}};
  }
  if (current.is_number_float()) {
    // The first value is the largest finite 32-bit float. 1e39 still fits the double that JSON
    // holds but has no finite 32-bit form.
    return {{"largest-float", 3.4028234663852886e38}, {"beyond-float", 1e39}, {"negative", -1.5}};
  }
  if (current.is_string()) {
    // The huge string is 1 MiB. The string with a zero byte is given its length of 3, since
    // without it the constructor would stop after the A.
    return {{"empty", ""}, {"huge", std::string(1 << 20, 'Z')}, {"nul", std::string("A\0B", 3)}};
  }
  if (current.is_array()) {
    Json huge = Json::array();
    // Repeating the list's own first element keeps the element type right, so only the length is
    // hostile. An empty list has no element to copy and is filled with 0.
    const Json element = current.empty() ? Json(0) : current[0];
    for (int i = 0; i < 100000; ++i) huge.push_back(element);
    return {{"empty", Json::array()}, {"huge", huge}, {"nulls", Json::array({nullptr, nullptr})}};
  }
  return {};
}

void FieldCases(CorpusBuilder& b) {
  for (const auto& [key, current] : b.base().record.items()) {
    // A save whose character list is gone is not a player; any other field is repaired.
    const SaveUse use = key == "characterDB_" ? SaveUse::Either : SaveUse::Used;
    for (const auto& [label, value] : WrongTypes(current)) b.Field(key, "type-" + label, value, use);
    for (const auto& [label, value] : Extremes(current)) {
      // The empty list is the one characterDB_ value with a fixed verdict: no characters means no
      // player, so the save must be set aside. The other damage to that key may go either way.
      if (key == "characterDB_" && label == "empty") {
        b.Field(key, label, value, SaveUse::SetAside);
      } else {
        b.Field(key, label, value, use);
      }
    }
  }
  // A brace list whose elements are all pairs starting with a string becomes a JSON object. Here r
  // and g lie outside 0..1, b is beyond a 32-bit float, and a stays sound.
  b.Field("account_color_nick", "out-of-range", Json{{"r", 2.0}, {"g", -1.0}, {"b", 1e39}, {"a", 0.5}}, SaveUse::Used);
  b.Field("account_color_nick", "component-string", Json{{"r", "1"}, {"g", 1}, {"b", 1}, {"a", 1}}, SaveUse::Used);
  b.Field("account_color_nick", "missing-components", Json{{"r", 1.0}}, SaveUse::Used);
}

void CharacterCases(CorpusBuilder& b) {
  // Record 1 is the selected character of the base.
  const Json& character = b.base().record["characterDB_"][1];
  for (const auto& [key, current] : character.items()) {
    auto wrong = WrongTypes(current);
    // Only the null and the first wrong type are tried for each character key, which leaves out
    // the third entries, integral-float and object.
    b.CharacterField(1, key, "type-" + wrong[0].first, wrong[0].second);
    b.CharacterField(1, key, "type-" + wrong[1].first, wrong[1].second);
    for (const auto& [label, value] : Extremes(current)) {
      if (label == "huge" || label == "int32-max") continue;  // the top-level fields have those
      b.CharacterField(1, key, label, value);
    }
  }
  b.CharacterField(1, "DBName", "unknown", "NoSuchCharacter");
  // Record 1 takes the name of record 2, so that name occurs twice in the list and the name of
  // record 1 is gone.
  b.CharacterField(1, "DBName", "other-character", b.base().record["characterDB_"][2]["DBName"]);
  b.CharacterField(1, "rarity_", "unknown", 99);
  b.CharacterField(1, "nowSkin", "beyond-skins", 9999);
  b.CharacterField(1, "nowGadget", "beyond-gadgets", 9999);
  b.CharacterField(1, "nowSP", "beyond-star-powers", 9999);
  b.CharacterField(1, "nowStrength", "level-zero", 0);
  // Levels run from 1 to 11, so 0 and 12 are the nearest values outside on each side.
  b.CharacterField(1, "nowStrength", "level-twelve", 12);
  b.CharacterField(1, "rank", "beyond-ranks", 35);
  b.CharacterField(1, "indexInStructure", "wrong", 7);
  b.CharacterField(1, "earnedSkin", "short", Json::array());
}

// Character records out of order, repeated, unknown or missing: matched by name.
void CharacterListCases(CorpusBuilder& b) {
  const Json& list = b.base().record["characterDB_"];
  // Changes the list alone: the selected index stays 1, so in the cases that move records it may
  // now point at another character.
  auto with = [&](const std::string& label, Json characters) {
    Json record = b.base().record;
    record["characterDB_"] = std::move(characters);
    b.Add("characters-" + label, b.SaveOf(record), SaveUse::Used, "characterDB_").stored = record;
  };
  Json reversed = Json::array();
  for (auto it = list.rbegin(); it != list.rend(); ++it) reversed.push_back(*it);
  with("reversed", reversed);
  Json swapped = list;
  std::swap(swapped[0], swapped[1]);
  with("first-two-swapped", swapped);
  Json duplicated = list;
  // The copy goes in right before the original, which pushes every record from position 1 on one
  // place further.
  duplicated.insert(duplicated.begin() + 1, list[1]);
  with("duplicated", duplicated);
  Json duplicatedUnearned = list;
  Json copy = list[1];
  copy["earned"] = false;
  copy["nowStrength"] = 9;
  // The differing copy comes last: the earned record with level 3 stands at position 1, and an
  // unearned one with level 9 and the same name ends the list.
  duplicatedUnearned.push_back(copy);
  with("duplicated-differently", duplicatedUnearned);
  Json unknown = list;
  Json stranger = list[1];
  stranger["DBName"] = "Stranger";
  // A stranger at the front shifts all records by one, so reading the list by position would give
  // each character its neighbour's progress.
  unknown.insert(unknown.begin(), stranger);
  with("unknown-first", unknown);
  Json missing = list;
  // Erasing record 1 removes the selected character, and the former record 2 moves into the
  // selected position.
  missing.erase(missing.begin() + 1);
  with("selected-missing", missing);
  // Json::array makes the list explicit: one element that is the first character, not the
  // character itself.
  Json onlyFirst = Json::array({list[0]});
  with("only-first", onlyFirst);
  Json renamed = list;
  renamed[3]["DBName"] = "Renamed";
  with("renamed", renamed);
  Json notObjects = list;
  notObjects[2] = 5;
  with("element-not-object", notObjects);
}

// Fields that point at each other or at catalogue tables, out of step.
void IndexCases(CorpusBuilder& b, const Catalogue& catalogue) {
  const int characters = catalogue.CharacterCount();
  b.Field("nowSelectedCharacterID_database", "unearned", 5, SaveUse::Used);
  // Valid positions end at the count minus one, so the count itself is the first position past the
  // catalogue's characters.
  b.Field("nowSelectedCharacterID_database", "past-the-list", characters, SaveUse::Used);
  b.Field("selectedCharRarity", "other-group", 3, SaveUse::Used);
  b.Field("selectedCharIdInStructure", "past-the-group", 99, SaveUse::Used);
  b.Field("characterIcoID", "past-the-icons", static_cast<int>(catalogue.profileIco.size()), SaveUse::Used);
  b.Field("selectedBattleType", "past-the-types", static_cast<int>(catalogue.battlesTypes_.size()), SaveUse::Used);
  b.Field("nowZarkPassLVL", "9999", 9999, SaveUse::Used);
  b.Field("trophyRoadNowStage", "9999", 9999, SaveUse::Used);
  // A stage equal to the road's length is still allowed, since it means the end was reached; the
  // first bad value is therefore one more than the length.
  b.Field("trophyRoadNowStage", "past-the-road", static_cast<int>(catalogue.trophyRoadItems.size()) + 1, SaveUse::Used);
  // Three impossible stages stand beside stage 1, the entry that is sound in the base.
  b.Field("canReceiveTrophyRoadStage", "out-of-road", Json::array({-1, 9999, INT32_MAX, 1}), SaveUse::Used);
  // Stage 0 is already claimed in the base record, and here it waits again, twice.
  b.Field("canReceiveTrophyRoadStage", "claimed-stage", Json::array({0, 0, 1}), SaveUse::Used);
  Json shortList = Json::array({true, false});
  b.Field("receivedTrophyStage", "short", shortList, SaveUse::Used);
  b.Field("receivedZarkPassStageFree", "short", shortList, SaveUse::Used);
  b.Field("receivedZarkPassStageCommercial", "short", shortList, SaveUse::Used);
  Json longList = Json::array();
  // Ten entries more than the pass has stages. They are all false, so only the length of the list
  // is out of step.
  for (size_t i = 0; i < catalogue.ZarkPassItemsReward.size() + 10; ++i) longList.push_back(false);
  b.Field("receivedZarkPassStageFree", "long", longList, SaveUse::Used);
}

// Damage to the record's JSON text itself.
void TextCases(CorpusBuilder& b) {
  const std::string& text = b.recordText();
  // substr(1) drops the opening brace, so the new key comes first and the record's own key of the
  // same name follows it: {"coins":-5,...,"coins":5555,...}.
  b.Add("text-duplicate-key", b.SaveOfText("{\"coins\":-5," + text.substr(1)), SaveUse::Used, "coins");
  b.Add("text-duplicate-characters", b.SaveOfText("{\"characterDB_\":[]," + text.substr(1)), SaveUse::Either,
        "characterDB_");
  std::string nick = "\"account_nick\":";
  // The search relies on the dump being compact, with no space after the colon. The value is taken
  // to end at the next comma, so the base nick must hold no comma and must not be the last field.
  size_t at = text.find(nick);
  std::string badNick =
      text.substr(0, at + nick.size()) + RawJsonString("ZARK\xff\xfe FAN\xc3") + text.substr(text.find(',', at));
  b.Add("text-invalid-utf8-nick", b.SaveOfText(badNick), SaveUse::Used, "account_nick");
  std::string surrogate = text.substr(0, at + nick.size()) + "\"\\ud800\"" + text.substr(text.find(',', at));
  b.Add("text-lone-surrogate-nick", b.SaveOfText(surrogate), SaveUse::Used, "account_nick");
  for (int depth : {17, 100, 10000}) {
    // Depth 3 would give [[[]]]. The brackets match, so the text is valid JSON and only the depth
    // is hostile.
    std::string deep = std::string(depth, '[') + std::string(depth, ']');
    b.Add(fmt::format("text-deep-nesting-{}", depth), b.SaveOfText("{\"deep\":" + deep + "," + text.substr(1)),
          SaveUse::Either);
  }
  b.Add("text-unknown-key", b.SaveOfText("{\"extra\":{\"a\":[1,2]}," + text.substr(1)), SaveUse::Used);
  b.Add("text-byte-order-mark", b.SaveOfText("\xef\xbb\xbf" + text), SaveUse::Either);
  b.Add("text-trailing-garbage", b.SaveOfText(text + "}}"), SaveUse::Either);
  b.Add("text-not-an-object", b.SaveOfText("[" + text + "]"), SaveUse::SetAside);
  b.Add("text-empty-object", b.SaveOfText("{}"), SaveUse::SetAside);
  for (int part = 1; part <= 6; ++part) {
    // Multiplying before dividing keeps the cuts evenly spread: a text of 700 bytes is cut at 100,
    // 200 and so on up to 600.
    size_t length = text.size() * part / 7;
    b.Add(fmt::format("text-truncated-{}of7", part), b.SaveOfText(text.substr(0, length)), SaveUse::Either);
  }
  // The fixed seed gives the same flips at every call. The draws are also made for cases the
  // filter refuses; skipping them would change the later flips from one chunk to another.
  std::mt19937 random(7);
  for (int i = 0; i < 16; ++i) {
    std::string flipped = text;
    size_t position = random() % flipped.size();
    // Exactly one bit changes: 'a' (0x61) with bit 1 flipped becomes 'c' (0x63).
    flipped[position] = static_cast<char>(flipped[position] ^ (1 << (random() % 8)));
    b.Add(fmt::format("text-bit-flip-{:02}", i), b.SaveOfText(flipped), SaveUse::Either);
  }
}

// Damage to the wrapper around the record.
void WrapperCases(CorpusBuilder& b) {
  const std::string& text = b.recordText();
  auto wrapper = [&](const std::string& label, const std::string& json, SaveUse use) {
    b.Add("wrapper-" + label, EncodeBase64(json), use);
  };
  // The wrapper stores a record as a string that holds JSON, not as nested JSON, so the record's
  // quotes are escaped once more.
  const std::string object = RawJsonString(text);
  wrapper("empty-object", "{}", SaveUse::SetAside);
  wrapper("array", "[" + object + "]", SaveUse::SetAside);
  wrapper("no-records", R"({"types": [], "objects": []})", SaveUse::SetAside);
  wrapper("unknown-type", R"({"types": ["Other"], "objects": [)" + object + "]}", SaveUse::Either);
  wrapper("type-not-string", R"({"types": [5], "objects": [)" + object + "]}", SaveUse::Either);
  wrapper("missing-types", R"({"objects": [)" + object + "]}", SaveUse::Either);
  wrapper("missing-object", R"({"types": ["PlayerData"], "objects": []})", SaveUse::SetAside);
  // Here the record stands as a real JSON object where a string is expected.
  wrapper("object-not-string", R"({"types": ["PlayerData"], "objects": [)" + text + "]}", SaveUse::Either);
  wrapper("two-records", WrapRecords({text, text}, {"PlayerData", "PlayerData"}), SaveUse::Either);
  wrapper("extra-type", R"({"types": ["PlayerData", "PlayerData"], "objects": [)" + object + "]}", SaveUse::Either);
  // The first list holds an empty record and the second the real one, so the result depends on
  // which of the two keys the reader keeps.
  wrapper("duplicate-objects-key", R"({"types": ["PlayerData"], "objects": ["{}"], "objects": [)" + object + "]}",
          SaveUse::Either);
  wrapper("deep", std::string(10000, '[') + std::string(10000, ']'), SaveUse::SetAside);
}

// Damage to the Base64 text of the file.
void FileCases(CorpusBuilder& b) {
  const std::string& save = b.base().save;
  b.Add("file-trailing-newline", save + "\n", SaveUse::Used);
  b.Add("file-trailing-crlf", save + "\r\n", SaveUse::Used);
  b.Add("file-leading-space", " " + save, SaveUse::Used);
  b.Add("file-byte-order-mark", "\xef\xbb\xbf" + save, SaveUse::Used);
  std::string wrapped;
  // substr shortens the last piece by itself: 200 characters give lines of 76, 76 and 48.
  for (size_t i = 0; i < save.size(); i += 76) wrapped += save.substr(i, 76) + "\r\n";
  b.Add("file-wrapped-76-columns", wrapped, SaveUse::Used);
  b.Add("file-empty", std::string(), SaveUse::SetAside);
  b.Add("file-not-base64", std::string(4096, '!'), SaveUse::SetAside);
  std::mt19937 random(11);
  std::string binary(4096, '\0');
  // Keeps the low byte of each draw. The bit flips below continue from the same generator, so
  // changing the number of draws here changes those cases too.
  for (char& ch : binary) ch = static_cast<char>(random());
  b.Add("file-binary", binary, SaveUse::SetAside);
  // When the length of the save leaves no padding, nothing is cut and the text equals the intact
  // save.
  b.Add("file-no-padding", save.substr(0, save.find_last_not_of('=') + 1), SaveUse::Either);
  for (int part = 1; part <= 8; ++part) {
    // The cuts need not fall on a group of four Base64 characters: 1000 characters cut at one
    // ninth leave 111, which is 27 groups and 3 characters over.
    b.Add(fmt::format("file-truncated-{}of9", part), save.substr(0, save.size() * part / 9), SaveUse::Either);
  }
  for (int i = 0; i < 16; ++i) {
    std::string flipped = save;
    size_t position = random() % flipped.size();
    flipped[position] = static_cast<char>(flipped[position] ^ (1 << (random() % 8)));
    b.Add(fmt::format("file-bit-flip-{:02}", i), flipped, SaveUse::Either);
  }
}

// The preferences damaged beside a sound save: the save must be used all the same.
void PreferenceCases(CorpusBuilder& b) {
  const std::string& prefs = b.base().preferences;
  // `oneBadValue` says that the damage leaves the language readable, so it must survive. It is
  // false when the language itself or the file as a whole is hit.
  auto with = [&](const std::string& label, std::optional<std::string> text, bool oneBadValue) {
    HostileCase& c = b.Add("preferences-" + label, b.base().save, SaveUse::Used);
    c.preferences = std::move(text);
    c.keepsLanguage = oneBadValue;
  };
  with("missing", std::nullopt, false);
  // An empty string is a file of no bytes, while the nullopt above means no file at all.
  with("empty", std::string(), false);
  with("truncated", prefs.substr(0, prefs.size() / 2), false);
  with("empty-object", "{}", false);
  with("not-an-object", "[1, 2]", false);
  with("first-load-missing", R"({"SelectedLanguage_": "ru"})", false);
  with("unexpected-bool", R"({"FirstLoad": 1, "SelectedLanguage_": "ru", "Other": true})", true);
  with("first-load-string", R"({"FirstLoad": "1", "SelectedLanguage_": "ru"})", true);
  with("first-load-float", R"({"FirstLoad": 1.5, "SelectedLanguage_": "ru"})", true);
  // 2147483648 is one more than the largest 32-bit integer.
  with("first-load-beyond-int32", R"({"FirstLoad": 2147483648, "SelectedLanguage_": "ru"})", true);
  with("first-load-null", R"({"FirstLoad": null, "SelectedLanguage_": "ru"})", true);
  with("language-number", R"({"FirstLoad": 1, "SelectedLanguage_": 5})", false);
  with("language-unknown", R"({"FirstLoad": 1, "SelectedLanguage_": "xx"})", false);
  with("language-invalid-utf8", "{\"FirstLoad\": 1, \"SelectedLanguage_\": \"\xff\xfe\"}", false);
  with("language-huge", R"({"FirstLoad": 1, "SelectedLanguage_": ")" + std::string(1 << 19, 'r') + "\"}", false);
  with("duplicate-keys", R"({"FirstLoad": 1, "SelectedLanguage_": "ru", "FirstLoad": "x"})", false);
  // Deep enough to exhaust the stack of a recursive walk: the file is set aside whole.
  with("deep-nesting",
       R"({"FirstLoad": 1, "SelectedLanguage_": "ru", "Deep": )" + std::string(100000, '[') + std::string(100000, ']') +
           "}",
       false);
  // A folder name the game cannot use leaves the save in the data folder.
  with("company-name-path", R"({"FirstLoad": 1, "SelectedLanguage_": "ru", "CompanyName": "../elsewhere"})", true);
  with("company-name-long",
       R"({"FirstLoad": 1, "SelectedLanguage_": "ru", "CompanyName": ")" + std::string(256, 's') + "\"}", true);
  with("company-name-nul", R"({"FirstLoad": 1, "SelectedLanguage_": "ru", "CompanyName": "\u0000"})", true);
  std::mt19937 random(13);
  for (int i = 0; i < 4; ++i) {
    std::string flipped = prefs;
    size_t position = random() % flipped.size();
    flipped[position] = static_cast<char>(flipped[position] ^ (1 << (random() % 8)));
    with(fmt::format("bit-flip-{}", i), flipped, false);
  }
}

// The backup and the company folder: where the good record is not the main file.
void PlaceCases(CorpusBuilder& b) {
  const std::string& save = b.base().save;
  HostileCase& damaged = b.Add("backup-main-damaged", std::string(512, '!'), SaveUse::Used);
  damaged.backup = save;
  damaged.flow = CaseFlow::RestartWithoutSave;
  HostileCase& missing = b.Add("backup-main-missing", std::nullopt, SaveUse::Used);
  missing.backup = save;
  missing.flow = CaseFlow::RestartWithoutSave;
  HostileCase& both = b.Add("backup-both-damaged", std::string(512, '!'), SaveUse::SetAside);
  // Half of a sound save stands in for the backup, so neither file holds a whole record.
  both.backup = save.substr(0, save.size() / 2);
  HostileCase& company = b.Add("company-name", save, SaveUse::Used);
  company.preferences = R"({"CompanyName": "Studio", "FirstLoad": 1, "SelectedLanguage_": "ru"})";
  // The slash is needed because the folder is joined to the file name as plain text. The
  // preferences that name the folder stay in the data folder itself.
  company.saveFolder = "Studio/";
}

}  // namespace

std::string EncodeBase64(const std::string& bytes) {
  // sodium_init returns 1 when the library is already running, so only a negative result is a
  // failure and repeated calls are fine.
  if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // The encoded length counts a closing zero byte, which must not reach the file: 3 bytes need 5
  // places, 4 characters and the zero.
  out.pop_back();
  return out;
}

std::string WrapRecords(const std::vector<std::string>& recordTexts, const std::vector<std::string>& types) {
  // The separator goes before each item except the first, so no comma trails, and an empty list
  // still gives valid JSON.
  auto list = [](const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ",\n        " : "\n        ") + RawJsonString(items[i]);
    return out + "\n    ]";
  };
  return "{\n    \"types\": " + list(types) + ",\n    \"objects\": " + list(recordTexts) + "\n}";
}

HostileBase MakeHostileBase(const Catalogue& catalogue) {
  PlayerData p = CreateFirstRecord(catalogue);
  p.coins = 5555;
  p.gems = 777;
  p.starPoints = 333;
  p.trophy = 200;
  p.maxTrophy = 200;
  p.trophyRoadNowStage = 2;
  // The trophy road fields must agree: stage 0 is claimed, stage 1 waits, and the player stands at
  // stage 2. at() throws if the catalogue gives too short a list.
  p.receivedTrophyStage.at(0) = true;
  p.canReceiveTrophyRoadStage = {1};
  p.nowZarkPassProgress = 0.5f;
  p.openedSmallCases = 12;
  p.openedBigCases = kBaseOpenedBigCases;
  p.openedMegaCases = kBaseOpenedMegaCases;
  p.account_nick = "ZARK FAN";
  CharacterDB& selected = p.characterDB_.at(1);
  selected.earned = true;
  selected.nowStrength = 3;
  selected.nowPowerPoints = 25;
  selected.earnedGadget.at(0) = true;
  selected.nowGadget = 0;
  // These three fields name the same character in two ways: position 1 of the whole list is index
  // 1 of group 0. This holds only while the first group has at least two characters.
  p.nowSelectedCharacterID_database = 1;
  p.selectedCharRarity = 0;
  p.selectedCharIdInStructure = 1;

  HostileBase base;
  base.record = RecordToJson(p);
  base.save = EncodeBase64(WrapRecords({Dump(base.record)}, {"PlayerData"}));
  // Doubled braces are how fmt writes a single one; only the inner pair is filled in, with the
  // language.
  base.preferences = fmt::format(R"({{"FirstLoad": 1, "SelectedLanguage_": "{}"}})", kBaseLanguage);
  return base;
}

std::vector<HostileCase> HostileSaveCorpus(const Catalogue& catalogue, const std::function<bool(size_t)>& wanted) {
  const HostileBase base = MakeHostileBase(catalogue);
  CorpusBuilder b(base, wanted);
  // The undamaged save takes place 0. A case added anywhere but at the end shifts the places of
  // all that follow, and with them what a chunk holds.
  b.Add("intact", base.save, SaveUse::Used);
  FieldCases(b);
  CharacterCases(b);
  CharacterListCases(b);
  IndexCases(b, catalogue);
  TextCases(b);
  WrapperCases(b);
  FileCases(b);
  PreferenceCases(b);
  PlaceCases(b);
  // A member is not moved on return by itself, so without the move the whole list with its huge
  // strings would be copied.
  return std::move(b.cases);
}

void WriteHostileCase(const HostileCase& hostile, const std::string& dataDir) {
  const std::string folder = dataDir + hostile.saveFolder;
  std::filesystem::create_directories(folder);
  // A file the case lacks is not written, but one already there is not removed either, so the data
  // folder should be fresh for each case.
  if (hostile.save) WriteText(folder + "PlayerData.lox", *hostile.save);
  if (hostile.backup) WriteText(folder + "PlayerData.lox.bak", *hostile.backup);
  if (hostile.preferences) WriteText(dataDir + "preferences.json", *hostile.preferences);
}

}  // namespace zark::testing
