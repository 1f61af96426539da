#include <gtest/gtest.h>
#include <sodium.h>

#include <nlohmann/json.hpp>

#include "game/startup/RecordSetup.h"
#include "game/state/RecordJson.h"
#include "game/state/SaveCodec.h"
#include "support/FixtureCatalogue.h"
#include "support/CaseName.h"

namespace zark {
namespace {

std::string Base64(const std::string& bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();
  return out;
}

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
  nlohmann::ordered_json wrapper;
  wrapper["types"] = {type};
  wrapper["objects"] = {recordJson};
  return Base64(wrapper.dump(4));
}

PlayerData FirstRecord() { return CreateFirstRecord(testing::FixtureCatalogue({{"A", "B"}, {"C"}})); }

TEST(SaveCodec, AFirstRecordRoundTripsUnchanged) {
  PlayerData record = FirstRecord();
  DecodedSave decoded = DecodeSave(EncodeSave({record}));
  ASSERT_FALSE(decoded.error) << *decoded.error;
  ASSERT_EQ(decoded.records.size(), 1u);
  EXPECT_EQ(decoded.records[0], record);
  EXPECT_EQ(decoded.records[0].account_nick, "BEST PLAYER");
  EXPECT_EQ(decoded.records[0].account_color_nick, engine::Color::White());
}

TEST(SaveCodec, TheFileIsBase64OfAnIndentedWrapperOfCompactRecords) {
  std::string text = EncodeSave({FirstRecord()});
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  std::string wrapperText = Unbase64(text);
  EXPECT_NE(wrapperText.find("\n    \"types\""), std::string::npos) << "pretty-printed, one member per line";
  auto wrapper = nlohmann::ordered_json::parse(wrapperText);
  EXPECT_EQ(wrapper["types"], nlohmann::ordered_json::array({"PlayerData"}));
  std::string record = wrapper["objects"][0].get<std::string>();
  EXPECT_TRUE(record.starts_with("{\"coins\":1000,\"gems\":1000,\"starPoints\":1000,\"trophy\":0,"));
  EXPECT_EQ(record.find('\n'), std::string::npos);
  EXPECT_EQ(record.find(": "), std::string::npos);
}

TEST(SaveCodec, FloatsAreWrittenShortAndReadBackExactly) {
  PlayerData record = FirstRecord();
  float progress = 0.0f;
  for (int i = 0; i < 3; ++i) progress += 0.02f;
  record.nowZarkPassProgress = progress;
  std::string json = RecordToJson(record).dump();
  EXPECT_NE(json.find("\"nowZarkPassProgress\":0.06"), std::string::npos) << json;
  EXPECT_EQ(DecodeSave(EncodeSave({record})).records.at(0).nowZarkPassProgress, progress);
}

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
  DecodedSave decoded = DecodeSave(EncodeSave({first, second}));
  ASSERT_EQ(decoded.records.size(), 2u);
  EXPECT_EQ(decoded.records[1].coins, 5);
}

struct BadSave {
  const char* name;
  std::string text;
  const char* expected;  // a fragment of the error
};

void PrintTo(const BadSave& bad, std::ostream* os) { *os << bad.name; }

class SaveCodecRejects : public ::testing::TestWithParam<BadSave> {};

TEST_P(SaveCodecRejects, ABrokenFileWithAClearReason) {
  DecodedSave decoded = DecodeSave(GetParam().text);
  ASSERT_TRUE(decoded.error.has_value());
  EXPECT_NE(decoded.error->find(GetParam().expected), std::string::npos) << *decoded.error;
  EXPECT_TRUE(decoded.records.empty());
}

std::string Truncated() {
  std::string text = EncodeSave({FirstRecord()});
  return text.substr(0, text.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveCodecRejects,
    ::testing::Values(
        BadSave{"Empty", "", "empty"},
        BadSave{"NotBase64", "this is not base64!", "Base64"},
        BadSave{"Truncated", Truncated(), ""},
        BadSave{"BadWrapperJson", Base64("{\"types\": [\"PlayerData\"], \"objects\": ["), "not valid JSON"},
        BadSave{"NoArrays", Base64("{\"types\": 3}"), "no \"types\" and \"objects\""},
        BadSave{"UnknownType", SaveOf("{}", "EnemyData"), "unknown type name"},
        BadSave{"BadRecordJson", SaveOf("{\"coins\": 10"), "not valid JSON"},
        BadSave{"TooLargeForInt32", SaveOf(R"({"coins":3000000000})"), "coins: the number 3000000000 does not fit"},
        BadSave{"TooSmallForInt32", SaveOf(R"({"gems":-2147483649})"), "gems: the number"},
        BadSave{"NestedTooLarge", SaveOf(R"({"characterDB_":[{"countTrophy":99999999999}]})"),
                "characterDB_[0].countTrophy"},
        BadSave{"WrongType", SaveOf(R"({"music":"yes"})"), "music: expected true or false"},
        BadSave{"FloatInIntField", SaveOf(R"({"trophy":1.5})"), "trophy: expected an integer"},
        BadSave{"InvalidUtf8", Base64("{\"types\":[\"PlayerData\"],\"objects\":[\"{\\\"account_nick\\\":\\\"\xC3\x28\\\"}\"]}"),
                "not valid JSON"},
        BadSave{"TooDeep", SaveOf(std::string(40, '[') + std::string(40, ']')), "nested deeper"}),
    zark::testing::CaseName());

TEST(SetRecordField, SetsOneFieldWithTheSameChecksAsTheReader) {
  PlayerData p = FirstRecord();
  EXPECT_FALSE(SetRecordField(p, "gems", 30));
  EXPECT_EQ(p.gems, 30);
  EXPECT_TRUE(SetRecordField(p, "gems", 5000000000LL));
  EXPECT_EQ(p.gems, 30);
  EXPECT_TRUE(SetRecordField(p, "noSuchField", 1));
  EXPECT_FALSE(SetRecordField(p, "canReceiveTrophyRoadStage", nlohmann::json::array({3, 5})));
  EXPECT_EQ(p.canReceiveTrophyRoadStage, (std::vector<int32_t>{3, 5}));
}

}  // namespace
}  // namespace zark
