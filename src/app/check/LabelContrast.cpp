#include "app/check/LabelContrast.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/sdl/ParticlePainter.h"
#include "engine/sdl/SceneLayout.h"
#include "engine/sdl/ScenePainter.h"

namespace zark::app {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::sdl::DrawItem;
using engine::sdl::FRect;

// A sprite whose middle is mostly within this ratio of its mean colour is
// a plate of that colour; anything busier is a picture.
constexpr double kPlainSpread = 1.5;
constexpr double kPlainShare = 0.75;

// What a sprite shows where a label sits on it: its middle third each way,
// the part a framed sprite stretches.
struct SpriteMiddle {
  bool read = false;
  float cover = 0.0f;  // the opaque share of the middle
  bool plain = false;
  Color colour;  // the mean of its opaque pixels
  int w = 0, h = 0;
  std::vector<bool> opaqueAt;  // row by row, over the whole sprite

  // Whether the sprite is painted at (u, v), each from 0 to 1 across it.
  bool OpaqueAt(float u, float v) const {
    if (opaqueAt.empty()) return false;
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(w)), 0, w - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(h)), 0, h - 1);
    return opaqueAt[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  }
};

SpriteMiddle ReadMiddle(const std::string& file) {
  SpriteMiddle middle;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return middle;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return middle;
  middle.read = true;
  middle.w = s->w;
  middle.h = s->h;
  middle.opaqueAt.reserve(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) middle.opaqueAt.push_back(row[4 * x + 3] >= 128);
  }
  std::vector<Color> opaque;
  size_t all = 0;
  const int x0 = s->w / 3, x1 = std::max(x0 + 1, s->w - s->w / 3);
  const int y0 = s->h / 3, y1 = std::max(y0 + 1, s->h - s->h / 3);
  for (int y = y0; y < y1 && y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = x0; x < x1 && x < s->w; ++x, ++all) {
      const uint8_t* p = row + 4 * x;
      if (p[3] >= 128) opaque.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f});
    }
  }
  SDL_FreeSurface(s);
  if (opaque.empty()) return middle;
  middle.cover = static_cast<float>(opaque.size()) / static_cast<float>(all);
  Color sum{0.0f, 0.0f, 0.0f, 1.0f};
  for (const Color& c : opaque) sum.r += c.r, sum.g += c.g, sum.b += c.b;
  const auto n = static_cast<float>(opaque.size());
  middle.colour = {sum.r / n, sum.g / n, sum.b / n, 1.0f};
  const auto near = std::count_if(opaque.begin(), opaque.end(), [&](const Color& c) {
    return engine::ContrastRatio(c, middle.colour) <= kPlainSpread;
  });
  middle.plain = static_cast<double>(near) >= kPlainShare * static_cast<double>(opaque.size());
  return middle;
}

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// `top` at `alpha` over an opaque `below`.
Color Over(const Color& top, float alpha, const Color& below) {
  auto mix = [alpha](float t, float b) { return t * alpha + b * (1.0f - alpha); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1.0f};
}

std::string Hex(const Color& c) {
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// The path with each copy's number as "*", so that the copies of one card read as one.
std::string CopiesPath(const std::string& path) {
  std::string out;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!out.empty()) out += '/';
    out += !step.empty() && std::all_of(step.begin(), step.end(), [](char c) { return c >= '0' && c <= '9'; }) ? "*"
                                                                                                               : step;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}

bool Within(const SceneObject& inner, const SceneObject& outer) {
  for (const SceneObject* o = &inner; o; o = o->parent()) {
    if (o == &outer) return true;
  }
  return false;
}

// The colours code gives objects in place of the authored ones, by object.
struct RuntimeLooks {
  std::unordered_map<const SceneObject*, std::vector<Color>> images;
  std::unordered_map<const SceneObject*, std::vector<Color>> inks;

  // The authored colour and those given at run time.
  static std::vector<Color> With(const Color& authored,
                                 const std::unordered_map<const SceneObject*, std::vector<Color>>& by,
                                 const SceneObject& o) {
    std::vector<Color> all = {authored};
    if (auto it = by.find(&o); it != by.end()) all.insert(all.end(), it->second.begin(), it->second.end());
    return all;
  }
};

void CollectLooks(const SceneObject& o, RuntimeLooks& looks) {
  using On = engine::Component::RuntimeColour::On;
  for (const engine::Component* component : o.components()) {
    for (const auto& given : component->RuntimeColours()) {
      if (given.object) (given.on == On::Image ? looks.images : looks.inks)[given.object].push_back(given.colour);
    }
  }
  for (const auto& child : o.children()) CollectLooks(*child, looks);
}

class PlateFinder {
 public:
  PlateFinder(const std::vector<DrawItem>& items, const std::unordered_map<const SceneObject*, bool>& authoredShown,
              const RuntimeLooks& looks, std::string contentFolder)
      : items_(items), shown_(authoredShown), looks_(looks), folder_(std::move(contentFolder)) {}

  struct Plate {
    Color colour;
    const SceneObject* object = nullptr;  // the topmost image of it
  };

  // The colours under the middle of the label painted as item `at`, from
  // that item down, one for each look the plates may take; nullopt when a
  // picture is there.
  std::optional<std::vector<Plate>> Under(size_t at) const { return Below(items_[at], at + 1); }

 private:
  std::optional<std::vector<Plate>> Below(const DrawItem& label, size_t end) const {
    for (size_t j = end; j-- > 0;) {
      const DrawItem& item = items_[j];
      const SceneObject& o = *item.object;
      const bool backdrop = o.particles && engine::sdl::ParticlePainter::IsBackdrop(*o.particles);
      const bool drawn = o.image && o.image->enabled && o.image->fillAmount > 0.0f;
      if ((!drawn && !backdrop) || !Covers(item, label) || !ShownWith(o, *label.object)) continue;
      // The animated sky has no one colour.
      if (!drawn) return std::nullopt;
      const std::vector<Color> tints = RuntimeLooks::With(o.image->color, looks_.images, o);
      if (std::all_of(tints.begin(), tints.end(), [&](const Color& t) { return t.a * item.opacity <= 0.01f; }))
        continue;
      Color sprite = Color::White();
      if (!o.image->sprite.empty()) {
        const SpriteMiddle& middle = Middle(o.image->sprite);
        // A missing picture is the asset check's.
        if (!middle.read) return std::nullopt;
        // A glow fades out before its edge: a label on its rim is on what lies below.
        if (!middle.OpaqueAt((label.rect.CenterX() - item.rect.x) / item.rect.w,
                             (label.rect.CenterY() - item.rect.y) / item.rect.h)) {
          continue;
        }
        // A picture's colour under the label is not known, so its labels are
        // not judged.
        if (middle.cover >= 0.5f && !middle.plain) return std::nullopt;
        if (middle.cover < 0.5f) continue;  // a frame open in the middle
        sprite = middle.colour;
      }
      std::vector<Plate> plates;
      std::optional<std::optional<std::vector<Plate>>> below;  // read once, when a look lets it through
      for (const Color& tint : tints) {
        const Color colour = Times(sprite, tint);
        const float alpha = tint.a * item.opacity;
        if (alpha >= 0.99f) {
          plates.push_back({colour, &o});
          continue;
        }
        if (!below) below = Below(label, j);
        if (!*below) return std::nullopt;
        for (const Plate& under : **below) plates.push_back({Over(colour, alpha, under.colour), &o});
      }
      return plates;
    }
    return std::vector<Plate>{{engine::sdl::kClearColour, nullptr}};
  }

  // The plate lies under the label's middle and is at least half its size each way.
  static bool Covers(const DrawItem& plate, const DrawItem& label) {
    FRect r = plate.rect;
    r.w *= std::clamp(plate.object->image ? plate.object->image->fillAmount : 1.0f, 0.0f, 1.0f);
    return r.Contains(label.rect.CenterX(), label.rect.CenterY()) && r.w >= 0.5f * label.rect.w &&
           r.h >= 0.5f * label.rect.h;
  }

  // An ancestor of the label, or an object shown as authored up to the
  // nearest ancestor the two share: one hidden on its own is another state
  // of the screen, not under this label.
  bool ShownWith(const SceneObject& candidate, const SceneObject& label) const {
    for (const SceneObject* o = &candidate; o; o = o->parent()) {
      if (Within(label, *o)) return true;
      auto it = shown_.find(o);
      if (it != shown_.end() && !it->second) return false;
    }
    return true;
  }

  const SpriteMiddle& Middle(const std::string& sprite) const {
    auto it = sprites_.find(sprite);
    if (it == sprites_.end()) it = sprites_.emplace(sprite, ReadMiddle(folder_ + sprite)).first;
    return it->second;
  }

  const std::vector<DrawItem>& items_;
  const std::unordered_map<const SceneObject*, bool>& shown_;
  const RuntimeLooks& looks_;
  std::string folder_;
  mutable std::map<std::string, SpriteMiddle> sprites_;
};

void RememberShown(const SceneObject& o, std::unordered_map<const SceneObject*, bool>& shown) {
  for (const auto& child : o.children()) {
    shown[child.get()] = child->activeSelf();
    RememberShown(*child, shown);
  }
}

void ShowAll(SceneObject& o) {
  for (const auto& child : o.children()) {
    child->SetActive(true);
    ShowAll(*child);
  }
}

}  // namespace

std::vector<std::string> CheckLabelContrast(engine::Scene& scene, const std::string& contentFolder,
                                            const std::string& mainFile) {
  const std::string folder = contentFolder.ends_with('/') ? contentFolder : contentFolder + "/";
  std::unordered_map<const SceneObject*, bool> authoredShown;
  RememberShown(scene.root(), authoredShown);
  // Every state of every screen at once; which objects go together is
  // told by the authored shown flags.
  ShowAll(scene.root());
  engine::sdl::SceneLayout layout;
  layout.Build(scene.root(), nullptr);
  const auto& items = layout.items();
  RuntimeLooks looks;
  CollectLooks(scene.root(), looks);
  PlateFinder plates(items, authoredShown, looks, folder);

  struct Finding {
    std::string line;
    size_t copies = 0;
  };
  std::vector<Finding> findings;
  std::map<std::string, size_t> byCard;
  for (size_t i = 0; i < items.size(); ++i) {
    const SceneObject& o = *items[i].object;
    if (!o.text || o.text->color.a * items[i].opacity <= 0.01f) continue;
    // A card scrolled out of sight is judged by its copies in sight: what
    // lies under it here is not what it will be scrolled over.
    const FRect& place = items[i].rect;
    if (!items[i].clip.Contains(place.CenterX(), place.CenterY())) continue;
    const auto under = plates.Under(i);
    if (!under) continue;
    // A gradient paints over the label's own colour.
    const std::vector<Color> inks = o.gradient && o.gradient->enabled
                                        ? std::vector<Color>{o.gradient->top, o.gradient->bottom}
                                        : RuntimeLooks::With(o.text->color, looks.inks, o);
    Color worst;
    PlateFinder::Plate plate;
    double ratio = 100.0;
    for (const PlateFinder::Plate& p : *under) {
      for (const Color& ink : inks) {
        const Color seen = Over(ink, std::clamp(ink.a * items[i].opacity, 0.0f, 1.0f), p.colour);
        if (const double r = engine::ContrastRatio(seen, p.colour); r < ratio) ratio = r, worst = ink, plate = p;
      }
    }
    if (ratio >= engine::kReadableContrast) continue;
    const std::string* file = scene.SourceFileOf(o);
    const std::string path = o.Path();
    const std::string at = file ? *file : mainFile;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.2f:1", ratio);
    char needed[16];
    std::snprintf(needed, sizeof needed, "%.1f:1", engine::kReadableContrast);
    std::string line = at + ": " + path + ": the label's colour " + Hex(worst) + " reads at " + shown +
                       " on its plate " + Hex(plate.colour) +
                       (plate.object ? " (" + plate.object->Path() + ")" : std::string(" (the window)")) + ", needs " +
                       needed;
    const std::string card = at + " " + CopiesPath(path) + " " + Hex(worst) + Hex(plate.colour);
    if (auto it = byCard.find(card); it != byCard.end()) {
      ++findings[it->second].copies;
      continue;
    }
    byCard[card] = findings.size();
    findings.push_back({line, 0});
  }
  std::vector<std::string> problems;
  for (const Finding& f : findings) {
    problems.push_back(f.copies ? f.line + " (and " + std::to_string(f.copies) + " copies like it)" : f.line);
  }
  return problems;
}

}  // namespace zark::app
