/*
 * Converts the player record to and from JSON through one shared list of keys per struct.
 * VisitRecord and VisitCharacter hand a visitor each key with the matching member, so the ToJson
 * overloads write the same names the FromJson overloads read. FromJson is strict and returns an
 * error text, or nullopt on success. RecordFromJson puts RepairingReader on top of it, which swaps
 * refused values for fallbacks and logs them, while SetRecordField uses it directly and refuses
 * the whole value.
 */
#include "game/state/RecordJson.h"

#include <cmath>
#include <limits>

#include "engine/core/ShortestFloat.h"
#include "game/state/MendedUtf8.h"

namespace zark {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The fields of each record in declaration order, for the writer and the
// reader alike; the visitor gets the same field of every record given.
template <class Visitor, class... Character>
void VisitCharacter(Visitor&& v, Character&... c) {
  // The string is the name in the save. If it changes, the old key in existing saves is ignored as
  // unknown and the field keeps its default.
  v("countTrophy", c.countTrophy...);
  v("nowGadget", c.nowGadget...);
  v("nowSP", c.nowSP...);
  v("nowEquipment0", c.nowEquipment0...);
  v("nowEquipment1", c.nowEquipment1...);
  v("nowStrength", c.nowStrength...);
  v("rank", c.rank...);
  v("nowPowerPoints", c.nowPowerPoints...);
  v("nowSkin", c.nowSkin...);
  v("indexInStructure", c.indexInStructure...);
  v("DBName", c.DBName...);
  v("rarity_", c.rarity_...);
  v("earnedSP", c.earnedSP...);
  v("earnedGadget", c.earnedGadget...);
  v("earnedSkin", c.earnedSkin...);
  v("earned", c.earned...);
  v("nowInZarkPass", c.nowInZarkPass...);
}

// For one record the first line expands to v("coins", a.coins), for two to v("coins", a.coins,
// b.coins). A const record yields const members, which lets the writer and the fallback use the
// same list. A new member needs a line here and a type that ToJson and FromJson cover.
template <class Visitor, class... Record>
void VisitRecord(Visitor&& v, Record&... p) {
  v("coins", p.coins...);
  v("gems", p.gems...);
  v("starPoints", p.starPoints...);
  v("trophy", p.trophy...);
  v("nowSelectedCharacterID_database", p.nowSelectedCharacterID_database...);
  v("selectedCharRarity", p.selectedCharRarity...);
  v("selectedCharIdInStructure", p.selectedCharIdInStructure...);
  v("characterIcoID", p.characterIcoID...);
  v("selectedBattleType", p.selectedBattleType...);
  v("trophyRoadNowStage", p.trophyRoadNowStage...);
  v("nowZarkPassLVL", p.nowZarkPassLVL...);
  v("zarkPassCanReceiveCount", p.zarkPassCanReceiveCount...);
  v("cooldownMinigame0", p.cooldownMinigame0...);
  v("cooldownMinigame1", p.cooldownMinigame1...);
  v("mainPool", p.mainPool...);
  v("rarePool", p.rarePool...);
  v("ultraRarePool", p.ultraRarePool...);
  v("epicPool", p.epicPool...);
  v("mythicalPool", p.mythicalPool...);
  v("legendaryPool", p.legendaryPool...);
  v("starPowerPool", p.starPowerPool...);
  v("gadgetPool", p.gadgetPool...);
  v("nowZarkPassProgress", p.nowZarkPassProgress...);
  v("maxZarkPassProgress", p.maxZarkPassProgress...);
  v("account_nick", p.account_nick...);
  v("buyedZarkPass", p.buyedZarkPass...);
  v("vkRewardReceived", p.vkRewardReceived...);
  v("sounds", p.sounds...);
  v("music", p.music...);
  v("rateUsRewardReceived", p.rateUsRewardReceived...);
  v("account_color_nick", p.account_color_nick...);
  v("openedSmallCases", p.openedSmallCases...);
  v("openedBigCases", p.openedBigCases...);
  v("openedMegaCases", p.openedMegaCases...);
  v("maxTrophy", p.maxTrophy...);
  v("characterDB_", p.characterDB_...);
  v("receivedTrophyStage", p.receivedTrophyStage...);
  v("receivedZarkPassStageFree", p.receivedZarkPassStageFree...);
  v("receivedZarkPassStageCommercial", p.receivedZarkPassStageCommercial...);
  v("canReceiveTrophyRoadStage", p.canReceiveTrophyRoadStage...);
}

using engine::ShortestFloat;

OrderedJson ToJson(int32_t v) { return v; }
// Stored directly, the float would widen to double and 0.1f would print as 0.10000000149011612.
OrderedJson ToJson(float v) { return ShortestFloat(v); }
OrderedJson ToJson(bool v) { return v; }
OrderedJson ToJson(const std::string& v) { return v; }
OrderedJson ToJson(rarity v) { return static_cast<int32_t>(v); }
OrderedJson ToJson(const engine::Color& c) {
  OrderedJson o = OrderedJson::object();
  o["r"] = ShortestFloat(c.r);
  o["g"] = ShortestFloat(c.g);
  o["b"] = ShortestFloat(c.b);
  o["a"] = ShortestFloat(c.a);
  return o;
}
// Declared ahead of the vector template, whose call for a character element would not find it
// otherwise: argument-dependent lookup does not reach into this unnamed namespace.
OrderedJson ToJson(const CharacterDB& c);
template <class T>
OrderedJson ToJson(const std::vector<T>& list) {
  // An explicit array makes an empty list print as []; a default value would be null, which the
  // reader refuses as a list.
  OrderedJson a = OrderedJson::array();
  for (const auto& item : list) {
    if constexpr (std::is_same_v<T, bool>) {
      a.push_back(static_cast<bool>(item));
    } else {
      a.push_back(ToJson(item));
    }
  }
  return a;
}
OrderedJson ToJson(const CharacterDB& c) {
  OrderedJson o = OrderedJson::object();
  VisitCharacter([&](const char* key, const auto& field) { o[key] = ToJson(field); }, c);
  return o;
}

using Error = std::optional<std::string>;

Error FromJson(const Json& v, int32_t& out) {
  // Unsigned values are compared before any signed conversion: 18446744073709551615 read as
  // int64_t would wrap to -1 and pass the range check below.
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
      return "the number " + v.dump() + " does not fit a 32-bit integer";
    }
    out = static_cast<int32_t>(v.get<uint64_t>());
    return std::nullopt;
  }
  // A number written with a fraction or exponent is a float to the parser, so 5.0 is refused too.
  if (!v.is_number_integer()) return "expected an integer, found " + v.dump();
  int64_t n = v.get<int64_t>();
  if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
    return "the number " + v.dump() + " does not fit a 32-bit integer";
  }
  out = static_cast<int32_t>(n);
  return std::nullopt;
}
Error FromJson(const Json& v, float& out) {
  if (!v.is_number()) return "expected a number, found " + v.dump();
  // Anything below the halfway point to the next power of two rounds to the
  // largest float, as the shortest form of that float (3.4028235e38) does.
  constexpr double kLargest = std::numeric_limits<float>::max();
  // The largest float is 2^128 - 2^104, so adding 2^103 gives 2^128 - 2^103, exactly midway to
  // 2^128. A double holds this sum without rounding.
  const double kRoundsToLargest = kLargest + std::ldexp(1.0, 103);
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) >= kRoundsToLargest) {
    return "the number " + v.dump() + " does not fit a 32-bit float";
  }
  // 3.4028235e38 lies slightly above the largest float as a double, so it is clamped, sign kept,
  // before a cast that would be out of range.
  out = std::fabs(d) > kLargest ? static_cast<float>(std::copysign(kLargest, d)) : static_cast<float>(d);
  return std::nullopt;
}
Error FromJson(const Json& v, bool& out) {
  if (!v.is_boolean()) return "expected true or false, found " + v.dump();
  out = v.get<bool>();
  return std::nullopt;
}
Error FromJson(const Json& v, std::string& out) {
  if (!v.is_string()) return "expected a string, found " + v.dump();
  out = v.get<std::string>();
  return std::nullopt;
}
Error FromJson(const Json& v, rarity& out) {
  int32_t n = 0;
  if (auto e = FromJson(v, n)) return e;
  out = static_cast<rarity>(n);
  return std::nullopt;
}
// An absent channel keeps what `out` already held, and an error may come after earlier channels
// were written. Callers therefore pass a temporary or a copy and discard it on failure.
Error FromJson(const Json& v, engine::Color& out) {
  if (!v.is_object()) return "expected a colour object, found " + v.dump();
  float* parts[4] = {&out.r, &out.g, &out.b, &out.a};
  const char* keys[4] = {"r", "g", "b", "a"};
  for (int i = 0; i < 4; ++i) {
    if (!v.contains(keys[i])) continue;
    if (auto e = FromJson(v[keys[i]], *parts[i])) return std::string(keys[i]) + ": " + *e;
  }
  return std::nullopt;
}
Error FromJson(const Json& v, CharacterDB& out);
Error FromJson(const Json& v, std::vector<bool>& out) {
  if (!v.is_array()) return "expected an array, found " + v.dump();
  out.clear();
  for (size_t i = 0; i < v.size(); ++i) {
    bool b = false;
    if (auto e = FromJson(v[i], b)) return "[" + std::to_string(i) + "]: " + *e;
    out.push_back(b);
  }
  return std::nullopt;
}
template <class T>
Error FromJson(const Json& v, std::vector<T>& out) {
  if (!v.is_array()) return "expected an array, found " + v.dump();
  // The list is rebuilt in place and the first bad element ends the read, leaving `out` partly
  // filled, so it must be expendable to the caller.
  out.clear();
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    T item{};
    // Character errors start with a dot and join the index directly, as in [3].rank: ..., while
    // plain elements give [3]: ...
    if (auto e = FromJson(v[i], item)) return "[" + std::to_string(i) + "]" + (e->starts_with(".") ? "" : ": ") + *e;
    out.push_back(std::move(item));
  }
  return std::nullopt;
}

Error FromJson(const Json& v, CharacterDB& out) {
  if (!v.is_object()) return "expected a JSON object, found " + v.dump();
  Error error;
  VisitCharacter(
      [&](const char* key, auto& field) {
        auto it = v.find(key);
        // The visitor cannot stop the walk, so once an error is set the remaining fields are
        // passed over and the first error is the one reported.
        if (error || it == v.end()) return;
        if (auto e = FromJson(*it, field)) error = std::string(".") + key + ": " + *e;
      },
      out);
  return error;
}

// A value as it appears in a log line: long ones are cut.
std::string Excerpt(const Json& v) {
  constexpr size_t kLongest = 60;
  // By default dump throws on invalid UTF-8; the replace handler keeps logging a bad value from
  // failing the load.
  std::string text = v.dump(-1, ' ', false, Json::error_handler_t::replace);
  return text.size() > kLongest ? text.substr(0, kLongest) + "..." : text;
}

// Reads a stored record field by field, repairing what it cannot take: the
// field takes its fallback value, an element of a list is set to false or
// dropped, and each repair is one line.
class RepairingReader {
 public:
  RepairingReader(std::vector<std::string>& repairs, bool textWasMended)
      : repairs_(repairs), textWasMended_(textWasMended) {}

  // Handles fields without an overload of their own below. Decoding into a temporary keeps a
  // half-read value, such as a colour with one bad channel, out of the record.
  template <class T>
  void Read(const Json& v, T& out, const T& fallback, const std::string& where) {
    T value{};
    if (FromJson(v, value)) {
      out = fallback;
      Repair(where, v, "its first-record value " + Excerpt(ToJson(fallback)));
    } else {
      out = std::move(value);
    }
  }

  // The flag covers the whole text, not one string. In unmended text U+FFFD is an ordinary
  // character and is kept.
  void Read(const Json& v, std::string& out, const std::string& fallback, const std::string& where) {
    if (textWasMended_ && v.is_string() &&
        v.get_ref<const std::string&>().find(kReplacementCharacter) != std::string::npos) {
      out = fallback;
      Repair(where, v, "(text that was not UTF-8) its first-record value " + Excerpt(ToJson(fallback)));
      return;
    }
    // The explicit template argument selects the general Read; a plain call would pick this
    // overload again and recurse without end.
    Read<std::string>(v, out, fallback, where);
  }

  // A bad flag is replaced, not removed, so later flags keep their index: [true, 5, true] becomes
  // true, false, true.
  void Read(const Json& v, std::vector<bool>& out, const std::vector<bool>& fallback, const std::string& where) {
    if (!IsList(v, out, fallback, where)) return;
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
      bool flag = false;
      // FromJson leaves `flag` untouched on failure, so the false set above is what gets pushed.
      if (FromJson(v[i], flag)) Repair(where + "[" + std::to_string(i) + "]", v[i], "false");
      out.push_back(flag);
    }
  }

  // Dropping closes the gap: [1, "x", 3] becomes 1, 3. The repair line names the index in the
  // saved array, here 1.
  void Read(const Json& v, std::vector<int32_t>& out, const std::vector<int32_t>& fallback, const std::string& where) {
    if (!IsList(v, out, fallback, where)) return;
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
      int32_t n = 0;
      if (FromJson(v[i], n)) {
        Repair(where + "[" + std::to_string(i) + "]", v[i], "dropped");
      } else {
        out.push_back(n);
      }
    }
  }

  // `fallback` serves only when the value is no array at all. Within an array, an object is kept
  // even if some fields are bad.
  void Read(const Json& v, std::vector<CharacterDB>& out, const std::vector<CharacterDB>& fallback,
            const std::string& where) {
    if (!IsList(v, out, fallback, where)) return;
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
      const std::string at = where + "[" + std::to_string(i) + "]";
      if (!v[i].is_object()) {
        Repair(at, v[i], "dropped");
        continue;
      }
      CharacterDB c;
      // Bad character fields take their value from a default-constructed character, since the
      // fallback list need not have an entry at this index.
      const CharacterDB fresh;
      VisitCharacter([&](const char* key, auto& field, const auto& first) { Field(v[i], key, field, first, at); }, c,
                     fresh);
      out.push_back(std::move(c));
    }
  }

  // An absent key is not a repair: the field stays as the caller prepared it. An empty `where`
  // marks the top level, giving "coins" there and "characterDB_[2].rank" inside a list.
  template <class T>
  void Field(const Json& object, const char* key, T& field, const T& fallback, const std::string& where) {
    auto it = object.find(key);
    if (it != object.end()) Read(*it, field, fallback, where.empty() ? key : where + "." + key);
  }

 private:
  template <class List>
  bool IsList(const Json& v, List& out, const List& fallback, const std::string& where) {
    // An empty array passes, so a list saved empty stays empty and does not take the fallback.
    if (v.is_array()) return true;
    out = fallback;
    Repair(where, v, "its first-record value");
    return false;
  }

  void Repair(const std::string& where, const Json& v, const std::string& now) {
    // With `where` coins, the value "x" and a fallback of 100 the line reads: Saved coins cannot
    // hold "x"; its first-record value 100 is used.
    repairs_.push_back("Saved " + where + " cannot hold " + Excerpt(v) + "; " + now + " is used");
  }

  std::vector<std::string>& repairs_;
  bool textWasMended_;
};

}  // namespace

OrderedJson RecordToJson(const PlayerData& record) {
  OrderedJson o = OrderedJson::object();
  // ordered_json keeps insertion order, so the output follows VisitRecord; plain json would sort
  // the keys.
  VisitRecord([&](const char* key, const auto& field) { o[key] = ToJson(field); }, record);
  return o;
}

// Lines are appended to `repairs` without clearing it. Give `record` its starting values first,
// because absent keys leave them in place.
std::optional<std::string> RecordFromJson(const Json& object, PlayerData& record, const PlayerData& fallback,
                                          std::vector<std::string>& repairs, bool textWasMended) {
  if (!object.is_object()) return "expected a JSON object";
  RepairingReader reader(repairs, textWasMended);
  VisitRecord([&](const char* key, auto& field, const auto& first) { reader.Field(object, key, field, first, ""); },
              record, fallback);
  return std::nullopt;
}

// Unlike loading, one bad list element refuses the whole list, with an error such as name: [1]:
// expected an integer, found "x".
std::optional<std::string> SetRecordField(PlayerData& record, const std::string& field, const Json& value) {
  bool found = false;
  Error error;
  VisitRecord(
      [&](const char* key, auto& target) {
        // The walk runs on after a match, so `found` turns the remaining calls into no-ops and
        // protects `error` from being overwritten.
        if (found || field != key) return;
        found = true;
        // As the copy starts from the current value, a colour object holding just "r" changes red
        // and keeps the other channels.
        auto copy = target;  // leave the field untouched when the value is refused
        error = FromJson(value, copy);
        if (!error) target = std::move(copy);
      },
      record);
  if (!found) return "the player record has no field " + field;
  if (error) return field + ": " + *error;
  return std::nullopt;
}

}  // namespace zark
