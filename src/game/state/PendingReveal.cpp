/*
 * Stores unrevealed items as one JSON object whose keys are digests of save texts and whose values
 * are arrays of items. Write reads the old object, builds a new one with at most two lists and
 * replaces the whole file, or removes it when no list is left. ItemsFor reads it again and picks
 * the list whose key matches the digest of the given save text.
 */
#include "game/state/PendingReveal.h"

#include <sodium.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"

namespace zark {

namespace {

using Json = nlohmann::json;
using Type = DroppedItemDB::type;

constexpr size_t kMaxPendingBytes = 1u << 20;
constexpr size_t kDigestBytes = 16;

// The fields of an item, for the writer and the reader alike.
template <class Visitor, class Item>
void VisitItem(Visitor&& v, Item& item) {
  // These names are the keys in the file. ItemFromJson requires each of them, so renaming or
  // adding one makes items already stored unreadable.
  v("rarity", item.rarity);
  v("index", item.index);
  v("starPowerID", item.starPowerID);
  v("gadgetID", item.gadgetID);
  v("ammoID", item.ammoID);
  v("countPowerPoints", item.countPowerPoints);
  v("countMoney", item.countMoney);
  v("indexInStructure", item.indexInStructure);
  v("countGems", item.countGems);
}

Json ItemJson(const DroppedItemDB& item) {
  Json o = Json::object();
  o["type"] = static_cast<int32_t>(item.type_);
  VisitItem([&](const char* key, int32_t value) { o[key] = value; }, item);
  return o;
}

std::optional<DroppedItemDB> ItemFromJson(const Json& o) {
  auto int32 = [&](const char* key, int32_t& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return false;
    // Read wide and checked before narrowing, so 3000000000 is refused instead of wrapping to a
    // negative number.
    const int64_t n = it->get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    out = static_cast<int32_t>(n);
    return true;
  };
  if (!o.is_object()) return std::nullopt;
  DroppedItemDB item;
  int32_t type = -1;
  bool whole =
      int32("type", type) && type >= static_cast<int32_t>(Type::Zarker) && type <= static_cast<int32_t>(Type::Gems);
  // `whole` is tested first, so after one missing or bad field no other is read and the
  // half-filled item is dropped.
  VisitItem([&](const char* key, int32_t& field) { whole = whole && int32(key, field); }, item);
  if (!whole) return std::nullopt;
  item.type_ = static_cast<Type>(type);
  return item;
}

}  // namespace

std::string PendingReveal::Digest(const std::string& saveText) {
  // The static runs sodium_init once, before the first hash.
  static const bool ready = sodium_init() >= 0;
  (void)ready;
  unsigned char digest[kDigestBytes];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(saveText.data()), saveText.size(),
                     nullptr, 0);
  // Two hex characters for each of the 16 bytes and the closing zero make 33.
  char hex[kDigestBytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

std::map<std::string, std::vector<DroppedItemDB>> PendingReveal::Read(std::string& error) const {
  std::map<std::string, std::vector<DroppedItemDB>> lists;
  // A missing file is no error: Write removes it when nothing is waiting to be revealed.
  if (!engine::FileExists(path_)) return lists;
  auto read = engine::ReadFile(path_, kMaxPendingBytes);
  if (!read.bytes) {
    error = read.error;
    return lists;
  }
  Json doc = Json::parse(*read.bytes, nullptr, false);
  // With exceptions off, text that does not parse gives a discarded value, which is not an object
  // either, so this test catches both.
  if (!doc.is_object()) {
    error = path_ + " is not a JSON object";
    return lists;
  }
  for (const auto& [digest, items] : doc.items()) {
    if (!items.is_array()) continue;
    auto& list = lists[digest];
    for (const auto& o : items) {
      if (auto item = ItemFromJson(o)) {
        list.push_back(*item);
      } else {
        // Only the bad item is left out; the readable ones around it stay in the list.
        error = path_ + " holds an item that cannot be read";
      }
    }
  }
  return lists;
}

std::vector<DroppedItemDB> PendingReveal::ItemsFor(const std::string& saveText, std::string& error) const {
  auto lists = Read(error);
  auto it = lists.find(Digest(saveText));
  return it == lists.end() ? std::vector<DroppedItemDB>() : it->second;
}

std::optional<std::string> PendingReveal::Write(const std::string& saveText, const std::vector<DroppedItemDB>& items,
                                                const std::string& keptText) const {
  std::string ignored;
  // An old file that cannot be read must not stop the new list from being written, so its error is
  // dropped and whatever could be read is used.
  auto old = Read(ignored);
  Json doc = Json::object();
  // A save identical to the one it replaces is the same record: the list
  // given now is its list.
  if (!keptText.empty() && keptText != saveText) {
    auto kept = old.find(Digest(keptText));
    if (kept != old.end() && !kept->second.empty()) {
      Json list = Json::array();
      for (const auto& item : kept->second) list.push_back(ItemJson(item));
      doc[kept->first] = list;
    }
  }
  if (!items.empty()) {
    Json list = Json::array();
    for (const auto& item : items) list.push_back(ItemJson(item));
    doc[Digest(saveText)] = list;
  }
  if (doc.empty()) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so saving with nothing pending succeeds.
    std::filesystem::remove(path_, ec);
    if (ec) return "cannot remove " + path_ + ": " + ec.message();
    return std::nullopt;
  }
  return engine::WriteFileAtomic(path_, doc.dump());
}

}  // namespace zark
