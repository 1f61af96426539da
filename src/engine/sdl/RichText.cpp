/*
 * Turns a marked-up label into runs of plain text that each carry one colour and one size.
 * ParseRichText scans the bytes once, hands every '<' to ReadTag, and keeps open colours and sizes
 * on two separate stacks whose tops style the text being gathered. ReadTag only recognises a tag
 * and reads its value, with ParseMarkupColor doing so for colours; it changes no styling itself.
 * What ReadTag turns down is kept as ordinary text, so malformed markup shows up in the label
 * instead of failing.
 */
#include "engine/sdl/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace zark::engine::sdl {

namespace {

struct NamedColor {
  const char* name;
  uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

Color FromRgb(uint32_t rgb, float alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

std::string Unquoted(std::string value) {
  // Both ends must hold the same quote mark, and the size check stops a lone quote from counting
  // as its own partner.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;
  float size = 0.0f;
};

// The tag at `text[at]` ('<'), and where it ends; nothing when the text
// there is not a tag we know.
std::optional<Tag> ReadTag(const std::string& text, size_t at, size_t& end) {
  size_t close = text.find('>', at);
  if (close == std::string::npos) return std::nullopt;
  std::string body = text.substr(at + 1, close - at - 1);
  // Set before the tag is known to be valid, so the caller may use it only when a tag comes back.
  end = close + 1;
  Tag tag{};
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body = body.substr(1);
  }
  // Only the name is lowercased further down; the value keeps its case here, and ParseMarkupColor
  // folds colour names itself.
  std::string name = body.substr(0, body.find('='));
  std::string value = body.size() > name.size() ? Unquoted(body.substr(name.size() + 1)) : std::string();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name == "b" || name == "i") {
    if (!value.empty()) return std::nullopt;
    tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
    return tag;
  }
  if (name == "color") {
    tag.kind = TagKind::Color;
    if (tag.closing) return value.empty() ? std::optional<Tag>(tag) : std::nullopt;
    if (!ParseMarkupColor(value, tag.color)) return std::nullopt;
    return tag;
  }
  if (name == "size") {
    tag.kind = TagKind::Size;
    if (tag.closing) return value.empty() ? std::optional<Tag>(tag) : std::nullopt;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
    // The whole value must be a number: "12px" stops the parse at 'p' and is refused, as are zero
    // and negative sizes.
    if (ec != std::errc() || ptr != value.data() + value.size() || tag.size <= 0.0f) return std::nullopt;
    return tag;
  }
  return std::nullopt;
}

}  // namespace

bool ParseMarkupColor(const std::string& value, Color& out) {
  if (value.starts_with("#")) {
    std::string hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint32_t bits = 0;
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    // Refuses a value with a stray character, where from_chars stops early. Eight hex digits just
    // fill the 32 bits, so a valid value cannot overflow.
    if (ec != std::errc() || ptr != hex.data() + hex.size()) return false;
    if (hex.size() == 8) {
      // The alpha is the lowest byte: "#71C4EC80" splits into rgb 0x71C4EC and alpha 0x80 / 255,
      // about 0.5.
      out = FromRgb(bits >> 8, (bits & 0xFF) / 255.0f);
    } else {
      out = FromRgb(bits, 1.0f);
    }
    return true;
  }
  std::string lower = value;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& named : kNamedColors) {
    if (lower == named.name) {
      out = FromRgb(named.rgb, 1.0f);
      return true;
    }
  }
  return false;
}

namespace {

// The bytes of a control character at `i` (C0 but the line break, DEL, or
// C1 in UTF-8); 0 when there is none. A stored nickname may hold them, and a
// NUL would cut the label where the font renderer meets it.
size_t ControlCharacterAt(const std::string& text, size_t i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  if ((byte < 0x20 && byte != '\n') || byte == 0x7F) return 1;
  if (byte == 0xC2 && i + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[i + 1]);
    // U+0080 to U+009F are the byte 0xC2 and then 0x80 to 0x9F; a no-break space, 0xC2 0xA0, is
    // therefore kept.
    if (next >= 0x80 && next <= 0x9F) return 2;
  }
  return 0;
}

}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor, float baseSize) {
  std::vector<TextRun> runs;
  std::vector<Color> colors{baseColor};
  std::vector<float> sizes{baseSize};
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    TextRun run{std::move(pending), colors.back(), sizes.back()};
    // A moved-from string has no guaranteed content, so it is emptied before more text is
    // gathered.
    pending.clear();
    // Joins neighbours of equal style, so "a<b>b</b>c" ends as the single run "abc" although each
    // tag flushes.
    if (!runs.empty() && runs.back().color == run.color && runs.back().size == run.size) {
      runs.back().text += run.text;
    } else {
      runs.push_back(std::move(run));
    }
  };
  size_t i = 0;
  while (i < text.size()) {
    size_t end = 0;
    std::optional<Tag> tag = text[i] == '<' ? ReadTag(text, i, end) : std::nullopt;
    if (!tag) {
      if (size_t control = ControlCharacterAt(text, i)) {
        i += control;
      } else {
        pending += text[i++];
      }
      continue;
    }
    // The gathered text must leave with the old style before the tag changes either stack.
    flush();
    i = end;
    if (tag->kind == TagKind::Color) {
      if (!tag->closing) {
        // Multiplied by the base alpha, not by that of the enclosing tag: 0.5 in the tag under a
        // base of 0.5 gives 0.25 at any depth.
        colors.push_back({tag->color.r, tag->color.g, tag->color.b, tag->color.a * baseColor.a});
      } else if (colors.size() > 1) {
        colors.pop_back();
      }
    } else if (tag->kind == TagKind::Size) {
      if (!tag->closing) {
        sizes.push_back(tag->size);
      } else if (sizes.size() > 1) {
        sizes.pop_back();
      }
    }
  }
  flush();
  return runs;
}

}  // namespace zark::engine::sdl
