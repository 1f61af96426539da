/*
 * Pins down the save format and what the decoder does with damaged input. EncodeSave turns records
 * into one line of Base64 around a JSON wrapper, in which each record is itself JSON text, and
 * DecodeSave goes back through those layers. Damage ends in one of two ways: an error with no
 * records, or usable records plus one repair line for each value replaced or dropped. The helpers
 * build files by hand, layer by layer, so a case can break exactly the layer it is about. Round
 * trips through both functions then show that whatever was accepted or repaired is written in a
 * form that reads back the same.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/startup/RecordSetup.h"
#include "game/state/RecordJson.h"
#include "game/state/SaveCodec.h"
#include "support/CaseName.h"
#include "support/FixtureCatalogue.h"

namespace zark {
namespace {

// Encodes in the standard alphabet with padding, the variant DecodeSave is expected to read, so
// that hand-made wrappers get past the Base64 layer.
std::string Base64(const std::string& bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // sodium_base64_ENCODED_LEN counts the terminating NUL: three bytes ask for 5 characters, 4 of
  // them text. Left in place, the NUL would make every hand-made file fail as the NulInTheBase64
  // case does.
  out.pop_back();
  return out;
}

// Decoded bytes are never more than the characters they came from, so a buffer of the text's size
// is enough, and `length` then cuts it to what was written. The result code is not looked at, so
// pass only text already known to be Base64.
std::string Unbase64(const std::string& text) {
  std::string out(text.size(), '\0');
  size_t length = 0;
  sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                    &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
  out.resize(length);
  return out;
}

// A save file holding one record given as its JSON text.
std::string SaveOf(const std::string& recordJson, const std::string& type = "PlayerData") {
  // The record goes in as a string, not as a nested object. A malformed record therefore still
  // leaves a valid wrapper, and a case can reach the record parser with broken JSON. The braces
  // around a single value make a one-element array.
  nlohmann::ordered_json wrapper;
  wrapper["types"] = {type};
  wrapper["objects"] = {recordJson};
  return Base64(wrapper.dump(4));
}

// The repair cases lean on this record's values: 1000 coins, gems and starPoints and the nick
// "BEST PLAYER" are what a bad field falls back to.
PlayerData FirstRecord() { return CreateFirstRecord(testing::FixtureCatalogue({{"A", "B"}, {"C"}})); }

TEST(SaveCodec, AFirstRecordRoundTripsUnchanged) {
  PlayerData record = FirstRecord();
  DecodedSave decoded = DecodeSave(EncodeSave({record}));
  // The two ASSERTs guard the indexing below: a failed decode returns no records, and records[0]
  // would then read past the end.
  ASSERT_FALSE(decoded.error) << *decoded.error;
  ASSERT_EQ(decoded.records.size(), 1u);
  EXPECT_EQ(decoded.records[0], record);
  EXPECT_EQ(decoded.records[0].account_nick, "BEST PLAYER");
  EXPECT_EQ(decoded.records[0].account_color_nick, engine::Color::White());
}

TEST(SaveCodec, TheFileIsBase64OfAnIndentedWrapperOfCompactRecords) {
  std::string text = EncodeSave({FirstRecord()});
  // The allowed set has no line break or space, so this also proves that the text is one unbroken
  // line.
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  std::string wrapperText = Unbase64(text);
  EXPECT_NE(wrapperText.find("\n    \"types\""), std::string::npos) << "pretty-printed, one member per line";
  auto wrapper = nlohmann::ordered_json::parse(wrapperText);
  EXPECT_EQ(wrapper["types"], nlohmann::ordered_json::array({"PlayerData"}));
  // Taken out as a string, because the wrapper stores each record as text. The checks below thus
  // see the record's own bytes, key order included, and not a form that a second parse and dump
  // would have tidied.
  std::string record = wrapper["objects"][0].get<std::string>();
  EXPECT_TRUE(record.starts_with("{\"coins\":1000,\"gems\":1000,\"starPoints\":1000,\"trophy\":0,"));
  EXPECT_EQ(record.find('\n'), std::string::npos);
  // A compact dump puts no space after a colon. The check holds as long as no text value of the
  // first record contains a colon and a space itself.
  EXPECT_EQ(record.find(": "), std::string::npos);
}

TEST(SaveCodec, FloatsAreWrittenShortAndReadBackExactly) {
  PlayerData record = FirstRecord();
  float progress = 0.0f;
  for (int i = 0; i < 3; ++i) progress += 0.02f;
  record.nowZarkPassProgress = progress;
  // The sum is the float nearest to 0.06. Widened to double, it would print as
  // 0.05999999865889549, which the search below would miss, so the writer has to pick the short
  // form for a float, not for a double.
  std::string json = RecordToJson(record).dump();
  EXPECT_NE(json.find("\"nowZarkPassProgress\":0.06"), std::string::npos) << json;
  EXPECT_EQ(DecodeSave(EncodeSave({record})).records.at(0).nowZarkPassProgress, progress);
}

// An absent key and a bad value end differently. Here the absent coins stay at the constructor's
// 0, while in SaveCodecRepairs a coins of null becomes the first record's 1000. An unknown key is
// skipped whole, even when its value is a nested object.
TEST(SaveCodec, AMissingKeyKeepsTheConstructorsValueAndUnknownKeysAreIgnored) {
  DecodedSave decoded = DecodeSave(SaveOf(R"({"gems":7,"futureField":{"x":[1,2]},"characterDB_":[{"DBName":"A"}]})"));
  ASSERT_FALSE(decoded.error) << *decoded.error;
  const PlayerData& p = decoded.records.at(0);
  EXPECT_EQ(p.gems, 7);
  EXPECT_EQ(p.coins, 0);
  EXPECT_FALSE(p.music);
  EXPECT_TRUE(p.account_nick.empty());
  ASSERT_EQ(p.characterDB_.size(), 1u);
  EXPECT_EQ(p.characterDB_[0].nowGadget, -1);
  EXPECT_EQ(p.characterDB_[0].nowStrength, 1);
}

TEST(SaveCodec, EveryRecordOfTheFileIsReturnedInOrder) {
  PlayerData first = FirstRecord();
  PlayerData second = first;
  second.coins = 5;
  // The records differ in coins only, so swapped or repeated records would show up as a wrong
  // value at index 1.
  DecodedSave decoded = DecodeSave(EncodeSave({first, second}));
  ASSERT_EQ(decoded.records.size(), 2u);
  EXPECT_EQ(decoded.records[1].coins, 5);
}

struct BadSave {
  const char* name;
  std::string text;
  const char* expected;  // a fragment of the error
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadSave. Without it a failure would print the parameter's raw contents instead of the case name.
void PrintTo(const BadSave& bad, std::ostream* os) { *os << bad.name; }

class SaveCodecRejects : public ::testing::TestWithParam<BadSave> {};

TEST_P(SaveCodecRejects, ABrokenFileWithAClearReason) {
  DecodedSave decoded = DecodeSave(GetParam().text);
  ASSERT_TRUE(decoded.error.has_value());
  // An empty fragment is found at position 0 of any text, so a case that gives "" accepts whatever
  // reason is reported but still needs an error.
  EXPECT_NE(decoded.error->find(GetParam().expected), std::string::npos) << *decoded.error;
  // An error means nothing at all was loaded; a caller never gets half a file alongside it.
  EXPECT_TRUE(decoded.records.empty());
}

// Base64 text comes in groups of four, and half of it may end between two groups or inside one,
// depending on the record's length. Either the JSON or the Base64 can therefore be the first thing
// to break, which is why the case names no fragment.
std::string Truncated() {
  std::string text = EncodeSave({FirstRecord()});
  return text.substr(0, text.size() / 2);
}

// The cases go inwards from the Base64 through the wrapper to the record, and "not valid JSON" is
// expected at both JSON layers. A characterDB_ that is absent, empty or not a list rejects the
// file instead of being repaired. The added NUL is built with std::string(1, '\0') because a
// literal would end at it. In InvalidUtf8AndBrokenJson the record also lacks its closing brace, so
// tolerance for bad bytes must not hide broken syntax.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveCodecRejects,
    ::testing::Values(
        BadSave{"Empty", "", "empty"}, BadSave{"NotBase64", "this is not base64!", "Base64"},
        BadSave{"Truncated", Truncated(), ""},
        BadSave{"BadWrapperJson", Base64("{\"types\": [\"PlayerData\"], \"objects\": ["), "not valid JSON"},
        BadSave{"NoArrays", Base64("{\"types\": 3}"), "no \"types\" and \"objects\""},
        BadSave{"UnknownType", SaveOf("{}", "EnemyData"), "unknown type name"},
        BadSave{"BadRecordJson", SaveOf("{\"coins\": 10"), "not valid JSON"},
        BadSave{"RecordNotAnObject", SaveOf("[1, 2]"), "expected a JSON object"},
        BadSave{"EmptyRecord", SaveOf("{}"), "holds no character records"},
        BadSave{"NoCharacters", SaveOf(R"({"coins":5,"characterDB_":[]})"), "holds no character records"},
        BadSave{"CharactersNotAList", SaveOf(R"({"coins":5,"characterDB_":7})"), "holds no character records"},
        BadSave{"NulInTheBase64", EncodeSave({FirstRecord()}) + std::string(1, '\0'), "Base64"},
        BadSave{"InvalidUtf8AndBrokenJson",
                Base64("{\"types\":[\"PlayerData\"],\"objects\":[\"{\\\"account_nick\\\":\\\"\xC3\x28\\\"\"]}"),
                "not valid JSON"},
        BadSave{"TooDeep", SaveOf(std::string(40, '[') + std::string(40, ']')), "nested deeper"}),
    zark::testing::CaseName());

// Each wrongly typed or out-of-range value repairs its own field only.
struct BadField {
  const char* name;
  const char* json;   // the record's fields besides its characters
  // For a bad list entry this includes the index, such as receivedTrophyStage[1].
  const char* field;  // named in the repair line
  // A predicate instead of an expected value, because the fields under test have different types.
  std::function<bool(const PlayerData&)> repaired;
};

void PrintTo(const BadField& bad, std::ostream* os) { *os << bad.name; }

class SaveCodecRepairs : public ::testing::TestWithParam<BadField> {};

TEST_P(SaveCodecRepairs, OneFieldTakesItsFirstRecordValueAndTheRestIsKept) {
  const BadField& bad = GetParam();
  // The bad field comes first and known values follow it, so a reader that gave up at the bad
  // field would lose trophy 321 and countTrophy 12. The character is needed in any case: a record
  // without one is rejected before its repairs could be looked at.
  std::string json = std::string("{") + bad.json + R"(,"trophy":321,"characterDB_":[{"DBName":"A","countTrophy":12}]})";
  DecodedSave decoded = DecodeSave(SaveOf(json));
  ASSERT_FALSE(decoded.error) << *decoded.error;
  const PlayerData& p = decoded.records.at(0);
  EXPECT_TRUE(bad.repaired(p));
  EXPECT_EQ(p.trophy, 321);
  ASSERT_EQ(p.characterDB_.size(), 1u);
  EXPECT_EQ(p.characterDB_[0].countTrophy, 12);
  // Exactly one line, so neither the good fields nor the keys missing from this short record count
  // as repairs.
  ASSERT_EQ(decoded.repairs.size(), 1u);
  EXPECT_NE(decoded.repairs[0].find(bad.field), std::string::npos) << decoded.repairs[0];
}

// 2147483648 and -2147483649 lie one past either end of int32_t, so a reader that narrowed them
// silently would fail. 5.0 is refused for an integer although it is a whole number. A colour is
// repaired as a unit: the valid r of 0.5 is not kept when g is bad.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveCodecRepairs,
    ::testing::Values(
        BadField{"FloatForInteger", R"("gems":5.0)", "gems", [](const PlayerData& p) { return p.gems == 1000; }},
        BadField{"TextForInteger", R"("gems":"5")", "gems", [](const PlayerData& p) { return p.gems == 1000; }},
        BadField{"NumberForBool", R"("music":1)", "music", [](const PlayerData& p) { return p.music; }},
        BadField{"NullForInteger", R"("coins":null)", "coins", [](const PlayerData& p) { return p.coins == 1000; }},
        BadField{"PastInt32", R"("starPoints":2147483648)", "starPoints",
                 [](const PlayerData& p) { return p.starPoints == 1000; }},
        BadField{"BelowInt32", R"("coins":-2147483649)", "coins", [](const PlayerData& p) { return p.coins == 1000; }},
        BadField{"NumberForText", R"("account_nick":7)", "account_nick",
                 [](const PlayerData& p) { return p.account_nick == "BEST PLAYER"; }},
        BadField{"LoneSurrogateInText", R"("account_nick":"\ud800")", "account_nick",
                 [](const PlayerData& p) { return p.account_nick == "BEST PLAYER"; }},
        BadField{"BadColourPart", R"("account_color_nick":{"r":0.5,"g":"x"})", "account_color_nick",
                 [](const PlayerData& p) { return p.account_color_nick == engine::Color::White(); }},
        BadField{"BadFlagInAList", R"("receivedTrophyStage":[true,5,true])", "receivedTrophyStage[1]",
                 [](const PlayerData& p) {
                   // A bad flag becomes false in place instead of being dropped, so the flag after
                   // it keeps its index: the true at position 2 stays at position 2.
                   return p.receivedTrophyStage == std::vector<bool>{true, false, true};
                 }},
        BadField{"BadStageInAList", R"("canReceiveTrophyRoadStage":[3,"x",5])", "canReceiveTrophyRoadStage[1]",
                 [](const PlayerData& p) {
                   // Here the bad entry is dropped and the list closes up, three entries becoming
                   // two, unlike the flag list above, where positions are kept.
                   return p.canReceiveTrophyRoadStage == std::vector<int32_t>{3, 5};
                 }},
        BadField{"ListNotAList", R"("receivedZarkPassStageFree":{"a":1})", "receivedZarkPassStageFree",
                 [](const PlayerData& p) { return p.receivedZarkPassStageFree.empty(); }}),
    zark::testing::CaseName());

// Bytes that are not UTF-8 lose only the string that held them; the writer
// then writes valid UTF-8 again.
TEST(SaveCodec, TextThatIsNotUtf8LosesOnlyItsField) {
  const std::string record = R"({\"coins\":77,\"account_nick\":\"ZARK)"
                             "\xFF\xC3"
                             R"(\",)"
                             R"(\"characterDB_\":[{\"DBName\":\"A \\ud83d\\ude00\"}]})";
  DecodedSave decoded = DecodeSave(Base64(R"({"types":["PlayerData"],"objects":[")" + record + "\"]}"));
  ASSERT_FALSE(decoded.error) << *decoded.error;
  const PlayerData& p = decoded.records.at(0);
  EXPECT_EQ(p.coins, 77);
  EXPECT_EQ(p.account_nick, "BEST PLAYER");
  ASSERT_EQ(p.characterDB_.size(), 1u);
  // The two escapes join into one code point, four bytes in UTF-8. Only a lone half, as in the
  // LoneSurrogateInText case, counts as bad text.
  EXPECT_EQ(p.characterDB_[0].DBName, "A \xF0\x9F\x98\x80") << "a surrogate pair is text";
  ASSERT_EQ(decoded.repairs.size(), 1u);
  EXPECT_NE(decoded.repairs[0].find("account_nick"), std::string::npos) << decoded.repairs[0];

  // A second pass with no repairs shows that the replacement is what was written, so the same
  // damage is not reported at every load.
  DecodedSave again = DecodeSave(EncodeSave(decoded.records));
  ASSERT_FALSE(again.error) << *again.error;
  EXPECT_TRUE(again.repairs.empty());
}

TEST(SaveCodec, ACharacterFieldIsRepairedInsideItsRecordAndABrokenCharacterIsDropped) {
  DecodedSave decoded = DecodeSave(SaveOf(
      R"({"characterDB_":[{"DBName":"A","nowStrength":"9","countTrophy":40,"earnedSkin":[true,null]},3,{"DBName":"B"}]})"));
  ASSERT_FALSE(decoded.error) << *decoded.error;
  const auto& characters = decoded.records.at(0).characterDB_;
  ASSERT_EQ(characters.size(), 2u);
  EXPECT_EQ(characters[0].nowStrength, 1);
  EXPECT_EQ(characters[0].countTrophy, 40);
  EXPECT_EQ(characters[0].earnedSkin, (std::vector<bool>{true, false}));
  EXPECT_EQ(characters[1].DBName, "B");
  // One each for nowStrength given as text, the null in earnedSkin, and the 3 standing where a
  // character should be. That last entry is dropped, so "B" moves up to index 1.
  EXPECT_EQ(decoded.repairs.size(), 3u);
}

// A file that went through a text editor: the Base64 is the same.
TEST(SaveCodec, WhitespaceAndAByteOrderMarkAroundTheBase64AreIgnored) {
  const PlayerData record = FirstRecord();
  const std::string text = EncodeSave({record});
  std::string wrapped;
  // Breaks the text every 76 characters; the last piece may be shorter, as substr stops at the end
  // of the text.
  for (size_t i = 0; i < text.size(); i += 76) wrapped += text.substr(i, 76) + "\r\n";
  for (const std::string& edited :
       {text + "\n", text + "\r\n", wrapped, " " + text, "\xEF\xBB\xBF" + text, "\xEF\xBB\xBF" + wrapped + "\n\n"}) {
    DecodedSave decoded = DecodeSave(edited);
    ASSERT_FALSE(decoded.error) << *decoded.error;
    EXPECT_EQ(decoded.records.at(0), record);
  }
  EXPECT_EQ(text.find_first_of(" \r\n"), std::string::npos) << "the writer keeps one line";
}

// Whatever the reader accepts, what the writer makes of it reads back the same.
TEST(SaveCodec, FloatsAtTheEndOfTheRangeReadBackAfterWriting) {
  // The first value is the largest float written out as a double. 3.4028235e38 is slightly above
  // it as a double yet rounds to it as a float, so a range check made before rounding would refuse
  // a value the writer may produce. 1e-45 rounds to the smallest float above zero instead of
  // vanishing.
  for (const char* value : {"3.4028234663852886e38", "3.4028235e38", "-3.4028235e38", "1e-45"}) {
    DecodedSave first =
        DecodeSave(SaveOf(std::string(R"({"characterDB_":[{"DBName":"A"}],"mainPool":)") + value + "}"));
    ASSERT_FALSE(first.error) << value << ": " << *first.error;
    EXPECT_TRUE(first.repairs.empty()) << value;
    DecodedSave again = DecodeSave(EncodeSave(first.records));
    ASSERT_FALSE(again.error) << value << ": " << *again.error;
    EXPECT_EQ(again.records, first.records) << value;
  }
  // 3.5e38 is too far out to round back to a finite float, so it is repaired like any other bad
  // value and the file still loads.
  DecodedSave tooLarge = DecodeSave(SaveOf(R"({"characterDB_":[{"DBName":"A"}],"mainPool":3.5e38})"));
  ASSERT_FALSE(tooLarge.error);
  EXPECT_EQ(tooLarge.records.at(0).mainPool, 0.0f);
  EXPECT_EQ(tooLarge.repairs.size(), 1u);
}

// Every field away from its default, so a field the writer or the reader
// skipped would show.
TEST(SaveCodec, ARecordWithEveryFieldSetRoundTripsUnchanged) {
  // The integers differ from one another, as do the floats, so a value read into a neighbouring
  // field would show and not only a skipped one.
  PlayerData p;
  p.coins = 11;
  p.gems = 12;
  p.starPoints = 13;
  p.trophy = 14;
  p.nowSelectedCharacterID_database = 1;
  p.selectedCharRarity = 2;
  p.selectedCharIdInStructure = 3;
  p.characterIcoID = 4;
  p.selectedBattleType = 5;
  p.trophyRoadNowStage = 6;
  p.nowZarkPassLVL = 7;
  p.zarkPassCanReceiveCount = 8;
  p.cooldownMinigame0 = 9;
  p.cooldownMinigame1 = 10;
  p.mainPool = 0.5f;
  p.rarePool = 1.5f;
  p.ultraRarePool = 2.5f;
  p.epicPool = 3.5f;
  p.mythicalPool = 4.5f;
  p.legendaryPool = 5.5f;
  p.starPowerPool = 6.5f;
  p.gadgetPool = 7.5f;
  p.nowZarkPassProgress = 0.07f;
  p.maxZarkPassProgress = 9.25f;
  // Quotes and letters outside ASCII take the text through JSON escaping at both layers and
  // through UTF-8.
  p.account_nick = "Zoë \"the\" Ёж";
  p.buyedZarkPass = true;
  p.vkRewardReceived = true;
  p.sounds = true;
  p.music = true;
  p.rateUsRewardReceived = true;
  p.account_color_nick = {0.1f, 0.2f, 0.3f, 0.4f};
  p.openedSmallCases = 15;
  p.openedBigCases = 16;
  p.openedMegaCases = 17;
  p.maxTrophy = 18;
  CharacterDB c;
  c.countTrophy = 19;
  // Zero is a real change here, since nowGadget starts at -1.
  c.nowGadget = 0;
  c.nowSP = 1;
  c.nowEquipment0 = 2;
  c.nowEquipment1 = 3;
  c.nowStrength = 4;
  c.rank = 5;
  c.nowPowerPoints = 6;
  c.nowSkin = 7;
  c.indexInStructure = 8;
  c.DBName = "Name";
  c.rarity_ = rarity::Legendary;
  c.earnedSP = {true, false};
  c.earnedGadget = {false, true};
  c.earnedSkin = {true};
  c.earned = true;
  c.nowInZarkPass = true;
  // Two entries with different names, so that a lost or reordered character would show.
  p.characterDB_ = {c, c};
  p.characterDB_[1].DBName = "Other";
  p.receivedTrophyStage = {true, false};
  p.receivedZarkPassStageFree = {false, true};
  p.receivedZarkPassStageCommercial = {true, true};
  p.canReceiveTrophyRoadStage = {2, 0};

  // Each field differs from a default-made record, so none is left at its default by accident.
  const nlohmann::ordered_json written = RecordToJson(p);
  // Guards the test itself: a field newly written by RecordToJson but not set above equals its
  // default and fails here by name, which calls for another line in the list.
  const nlohmann::ordered_json fresh = RecordToJson(PlayerData{});
  for (const auto& [key, value] : written.items()) EXPECT_NE(value, fresh[key]) << key;
  const nlohmann::ordered_json character = written["characterDB_"][0];
  // A default record has no characters to compare with, so one default character is added to a
  // throwaway record and taken back out of its JSON.
  const nlohmann::ordered_json freshCharacter = RecordToJson([] {
    PlayerData holder;
    holder.characterDB_.emplace_back();
    return holder;
  }())["characterDB_"][0];
  for (const auto& [key, value] : character.items()) EXPECT_NE(value, freshCharacter[key]) << key;

  DecodedSave decoded = DecodeSave(EncodeSave({p}));
  ASSERT_FALSE(decoded.error) << *decoded.error;
  EXPECT_TRUE(decoded.repairs.empty());
  EXPECT_EQ(decoded.records.at(0), p);
}

TEST(SetRecordField, SetsOneFieldWithTheSameChecksAsTheReader) {
  PlayerData p = FirstRecord();
  // The result is true when the value was refused, so EXPECT_FALSE means the field was set.
  EXPECT_FALSE(SetRecordField(p, "gems", 30));
  EXPECT_EQ(p.gems, 30);
  // Past int32_t, so refused. Unlike the reader, which would fall back to the first record's 1000,
  // this leaves the field at the 30 it had.
  EXPECT_TRUE(SetRecordField(p, "gems", 5000000000LL));
  EXPECT_EQ(p.gems, 30);
  // An unknown name is reported here, whereas DecodeSave passes over unknown keys in silence.
  EXPECT_TRUE(SetRecordField(p, "noSuchField", 1));
  EXPECT_FALSE(SetRecordField(p, "canReceiveTrophyRoadStage", nlohmann::json::array({3, 5})));
  EXPECT_EQ(p.canReceiveTrophyRoadStage, (std::vector<int32_t>{3, 5}));
}

}  // namespace
}  // namespace zark
