/*
 * Turns player records into the text of a save file and back. Encoding stores each record as a
 * JSON string inside a wrapper object and puts the whole in Base64; decoding undoes these layers
 * in reverse and lets RecordFromJson fill the fields. Text with broken UTF-8 gets a second parse
 * after mending, and that fact is passed down to the field repairs. One unreadable record rejects
 * the whole save, while a bad field is only repaired.
 */
#include "game/state/SaveCodec.h"

#include <sodium.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/state/FirstRecordValues.h"
#include "game/state/MendedUtf8.h"
#include "game/state/RecordJson.h"

namespace zark {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr int kMaxJsonDepth = 16;
constexpr const char* kRecordType = "PlayerData";

void EnsureSodium() {
  // sodium_init returns 1 when the library is already set up, so both 0 and 1 count as ready.
  static const bool ready = sodium_init() >= 0;
  (void)ready;
}

std::string ToBase64(const std::string& bytes) {
  EnsureSodium();
  // The encoded length counts a terminating NUL: 3 bytes give 4 characters plus 1, and the 5 are
  // cut back to 4 below.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating NUL
  return out;
}

// A file passed through a text editor gains line breaks, wrapping, spaces
// or a byte-order mark; none of them are part of the Base64.
constexpr const char* kIgnoredAroundBase64 = " \t\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::optional<std::string> FromBase64(std::string_view text) {
  EnsureSodium();
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // libsodium's list of ignored characters also matches the NUL byte.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  // Four characters hold three bytes, and the extra 3 covers an incomplete last group: 10
  // characters get 10 / 4 * 3 + 3 = 9 bytes.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  size_t length = 0;
  const char* end = nullptr;
  // Given an end pointer, libsodium reports success even when it stops early at a foreign
  // character, so the end has to be compared as well.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                        kIgnoredAroundBase64, &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

// Parses JSON, refusing nesting deeper than kMaxJsonDepth.
Json ParseBounded(const std::string& text, std::string& error) {
  bool tooDeep = false;
  auto limit = [&](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  Json doc;
  try {
    doc = Json::parse(text, limit, true);
  } catch (const Json::exception& e) {
    error = e.what();
    return Json();
  }
  if (tooDeep) error = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  return doc;
}

// Parses JSON; text that fails only for holding ill-formed UTF-8 or lone
// surrogates is parsed once more with those mended, and `mended` is set, so
// the strings that held them are repaired rather than the whole save lost.
Json ParseMending(const std::string& text, std::string& error, bool& mended) {
  Json doc = ParseBounded(text, error);
  if (error.empty()) return doc;
  const std::string mendedText = MendedUtf8(text);
  // If mending changes nothing, the fault lies elsewhere and the first error stands; it also
  // stands when the second parse fails.
  if (mendedText == text) return doc;
  std::string again;
  Json mendedDoc = ParseBounded(mendedText, again);
  if (!again.empty()) return doc;
  error.clear();
  mended = true;
  return mendedDoc;
}

}  // namespace

std::string EncodeSave(const std::vector<PlayerData>& records) {
  OrderedJson wrapper = OrderedJson::object();
  wrapper["types"] = OrderedJson::array();
  wrapper["objects"] = OrderedJson::array();
  for (const auto& record : records) {
    wrapper["types"].push_back(kRecordType);
    // The replace handler writes U+FFFD for ill-formed UTF-8, where the default handler would
    // throw and no save would be written.
    wrapper["objects"].push_back(RecordToJson(record).dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
  }
  return ToBase64(wrapper.dump(4, ' ', false, OrderedJson::error_handler_t::replace));
}

DecodedSave DecodeSave(const std::string& text) {
  DecodedSave result;
  // Records decoded before the failure are dropped too, so an error never comes with half a save.
  auto fail = [&](std::string why) {
    result.records.clear();
    result.repairs.clear();
    result.error = std::move(why);
    return result;
  };
  if (text.empty()) return fail("the file is empty");
  if (text.size() > kMaxSaveBytes) return fail("the file is larger than " + std::to_string(kMaxSaveBytes) + " bytes");
  auto bytes = FromBase64(text);
  if (!bytes) return fail("the file is not valid Base64");

  std::string error;
  bool wrapperMended = false;
  Json wrapper = ParseMending(*bytes, error, wrapperMended);
  if (!error.empty()) return fail("the wrapper is not valid JSON: " + error);
  if (!wrapper.is_object() || !wrapper.contains("types") || !wrapper.contains("objects") ||
      !wrapper["types"].is_array() || !wrapper["objects"].is_array()) {
    return fail("the wrapper has no \"types\" and \"objects\" arrays");
  }
  const PlayerData first = FirstRecordValues();
  const Json& types = wrapper["types"];
  const Json& objects = wrapper["objects"];
  for (size_t i = 0; i < types.size(); ++i) {
    std::string at = "record " + std::to_string(i) + ": ";
    if (!types[i].is_string() || types[i].get<std::string>() != kRecordType) {
      return fail(at + "unknown type name " + types[i].dump());
    }
    if (i >= objects.size() || !objects[i].is_string()) return fail(at + "no record text");
    // Bytes mended in the wrapper may lie inside this record's text, which then parses without
    // complaint. Starting from the wrapper's flag still marks its U+FFFD strings as damaged.
    bool mended = wrapperMended;
    Json object = ParseMending(objects[i].get<std::string>(), error, mended);
    if (!error.empty()) return fail(at + "not valid JSON: " + error);
    // A key missing from the JSON keeps the default set here, while a value of the wrong type
    // takes the one from `first`.
    PlayerData record;
    std::vector<std::string> repairs;
    if (auto e = RecordFromJson(object, record, first, repairs, mended)) return fail(at + *e);
    // Without its characters a record is no player at all.
    if (record.characterDB_.empty()) return fail(at + "holds no character records");
    for (auto& line : repairs) result.repairs.push_back(at + line);
    result.records.push_back(std::move(record));
  }
  return result;
}

}  // namespace zark
