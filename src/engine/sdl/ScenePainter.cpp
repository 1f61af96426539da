/*
 * Draws a built SceneLayout with SDL, from the first item to the last, so later items cover
 * earlier ones. Paint clears the target, sets the clip for each item and calls PaintItem, which
 * sends its picture, slider, label, input field and particles to their own painters in that order.
 * Rects become pixels through the Viewport, and textures come from the two caches. Renderer state
 * is shared by all of this: Paint switches on alpha blending once and the painters count on it, so
 * whoever changes it must put it back.
 */
#include "engine/sdl/ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace zark::engine::sdl {

namespace {

// An unflipped picture goes as a plain copy: a flipping copy on the software
// renderer scales it into a scratch surface of its drawn size first.
void CopyFlipped(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, int flip) {
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer, texture, &src, &dst);
  } else {
    SDL_RenderCopyExF(renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

// Rounds to the nearest step, so 0.5 becomes 128; values outside 0 to 1 are clamped first.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The frames of the UI kit (panels, buttons, cards, bars, badges) keep their
// corners at any size: they are drawn in nine slices.
bool IsFrameSprite(std::string_view sprite) {
  constexpr std::string_view kFolder = "art/ui/";
  if (!sprite.starts_with(kFolder)) return false;
  std::string_view stem = sprite.substr(kFolder.size());
  // Matched by prefix, so "art/ui/panel" followed by any ending counts, while a panel in another
  // folder does not.
  for (std::string_view frame : {"panel", "button", "card", "slider_", "badge", "notification", "icon_frame"}) {
    if (stem.starts_with(frame)) return true;
  }
  return false;
}

// The button a picture belongs to: its own, or the nearest one up the tree.
const SceneObject* OwningButton(const SceneObject& o) {
  for (const SceneObject* up = &o; up; up = up->parent()) {
    if (up->button) return up;
  }
  return nullptr;
}

// How a button tints itself: darker while held, greyed when it cannot be pressed.
Color ButtonTint(const SceneObject& o, const PointerState& pointer) {
  // Holding darkens each picture whose nearest button is the held one, icons on it included. The
  // grey below applies only to a picture on the button's own object.
  if (pointer.pressed && OwningButton(o) == pointer.pressed) return {0.78f, 0.78f, 0.80f, 1.0f};
  if (o.button && !o.button->interactable) return {0.6f, 0.6f, 0.62f, 0.75f};
  return Color::White();
}

// Where an item may draw: its rect, with room for a label's overflow and
// shadow; particle effects fly anywhere.
FRect Reach(const DrawItem& item) {
  if (item.object->particles) return {-1e9f, -1e9f, 2e9f, 2e9f};
  // A label 100 high gets 58 more on each side; this only decides whether the item is skipped,
  // while the clip still bounds what shows.
  float pad = item.object->text ? item.rect.h * 0.5f + 8.0f : 2.0f;
  return {item.rect.x - pad, item.rect.y - pad, item.rect.w + 2 * pad, item.rect.h + 2 * pad};
}

bool Overlaps(const FRect& a, const FRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

ScenePainter::ScenePainter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
    : renderer_(renderer), textures_(textures), texts_(texts), particles_(renderer) {}

// Measures in pixels and converts back, so fitted sizes follow the text at its drawn scale. At
// scale_ 0.5 a width of 400 asks for 200 pixels, and a result 180 wide comes back as 360.
Vec2 ScenePainter::Measurer::Measure(const Text& text, float width) {
  SDL_Point size = texts_.Measure(text, scale_, width * scale_, 1.0f);
  return {size.x / scale_, size.y / scale_};
}

void ScenePainter::Paint(const SceneLayout& layout, const Viewport& viewport, double now, const PointerState& pointer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(kClearColour.r), Byte(kClearColour.g), Byte(kClearColour.b), 255);
  SDL_RenderClear(renderer_);
  FRect area = viewport.pixelArea();
  // The bars beside the layout stay clear of anything drawn past its edge,
  // and a scroll area's content stays inside the area.
  FRect clip{-1.0f, -1.0f, -1.0f, -1.0f};
  for (const DrawItem& item : layout.items()) {
    if (!Overlaps(Reach(item), item.clip)) continue;
    // Neighbouring items mostly share a clip, so it is set only when it changes. The starting
    // value has a negative width, which no laid-out clip has, so the first item drawn sets it.
    if (item.clip.x != clip.x || item.clip.y != clip.y || item.clip.w != clip.w || item.clip.h != clip.h) {
      clip = item.clip;
      FRect px = viewport.ToPixels(clip);
      float x0 = std::max(px.x, area.x);
      float y0 = std::max(px.y, area.y);
      float x1 = std::min(px.x + px.w, area.x + area.w);
      float y1 = std::min(px.y + px.h, area.y + area.h);
      // Rounded outwards to keep partly covered pixels: from 10.4 to 20.2 gives x 10 and width 11.
      // The size is held at 0 when the clip lies outside the layout's area.
      SDL_Rect pixels{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                      std::max(0, static_cast<int>(std::ceil(x1 - std::floor(x0)))),
                      std::max(0, static_cast<int>(std::ceil(y1 - std::floor(y0))))};
      SDL_RenderSetClipRect(renderer_, &pixels);
    }
    PaintItem(item, viewport, now, pointer);
  }
  // Clipping must be off before the focus ring, which reaches outside its object and may cross a
  // scroll area's edge.
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Drawn last, above all items. An object that is not shown has no item, so it gets no ring.
  if (const DrawItem* focus = pointer.keyFocus ? layout.Find(pointer.keyFocus) : nullptr) {
    FRect px = viewport.ToPixels(focus->rect);
    PaintFocusRing({px.x, px.y, px.w, px.h});
  }
}

void ScenePainter::PaintFocusRing(const SDL_FRect& dst) {
  // Light on dark around dark on light: seen on any panel.
  constexpr float kWidth = 3.0f;
  struct Band {
    float outset;
    SDL_Color color;
  };
  // The dark band covers 6 to 3 pixels outside the rect and the light one 3 to 0, so they meet
  // without overlapping.
  for (const Band& band : {Band{2.0f * kWidth, {20, 16, 40, 255}}, Band{kWidth, {255, 214, 74, 255}}}) {
    SDL_SetRenderDrawColor(renderer_, band.color.r, band.color.g, band.color.b, band.color.a);
    float x0 = dst.x - band.outset;
    float y0 = dst.y - band.outset;
    float w = dst.w + 2 * band.outset;
    float h = dst.h + 2 * band.outset;
    const SDL_FRect sides[4] = {
        {x0, y0, w, kWidth}, {x0, y0 + h - kWidth, w, kWidth}, {x0, y0, kWidth, h}, {x0 + w - kWidth, y0, kWidth, h}};
    SDL_RenderFillRectsF(renderer_, sides, 4);
  }
}

void ScenePainter::PaintItem(const DrawItem& item, const Viewport& viewport, double now, const PointerState& pointer) {
  const SceneObject& o = *item.object;
  // Such an opacity is about half a step of 255, too faint to see.
  if (item.opacity <= 0.002f) return;
  FRect px = viewport.ToPixels(item.rect);
  SDL_FRect dst{px.x, px.y, px.w, px.h};
  float unit = viewport.scale() * std::fabs(item.scale.y);
  // Hashing the name gives the same seed every frame, so nothing needs to be stored per object;
  // objects of the same name share it.
  unsigned seed = static_cast<unsigned>(std::hash<std::string>{}(o.name));

  bool backdrop = o.particles && ParticlePainter::IsBackdrop(*o.particles);
  if (o.image && o.image->enabled) {
    Color color = Times(Times(o.image->color, item.tint), ButtonTint(o, pointer));
    color.a *= item.opacity;
    // A backdrop passes the time along, which makes PaintImage show a moving crop of the picture.
    PaintImage(item, *o.image, dst, color, backdrop ? &now : nullptr);
    const SceneObject* button = OwningButton(o);
    // Hovering lights a button by adding the same picture again at 28% of its alpha. A held or
    // disabled button gets no light.
    if (button && button == pointer.hovered && button != pointer.pressed && button->button->interactable) {
      Color light = color;
      light.a *= 0.28f;
      PaintImage(item, *o.image, dst, light, nullptr, SDL_BLENDMODE_ADD);
    }
  } else if (backdrop) {
    particles_.BackdropSky(px, now, item.opacity);
  }
  // With two or more children the slider's fill and handle are objects of their own, placed by the
  // layout; a barer slider is drawn here.
  if (o.slider && o.childCount() < 2) PaintOwnSlider(*o.slider, dst, item.opacity);
  if (o.text && !o.text->text.empty()) PaintText(item, *o.text, dst, viewport.scale());
  if (o.inputField) PaintInput(item, *o.inputField, dst, viewport.scale(), pointer.focused == &o, now);
  // Reduced motion drops just the effects that count as flashing; the others still play.
  if (o.particles && !(reducedMotion_ && ParticlePainter::Flashes(*o.particles))) {
    particles_.Draw(*o.particles, px, unit, now, item.opacity, seed);
  }
}

void ScenePainter::PaintImage(const DrawItem& item, const Image& image, const SDL_FRect& full, Color color,
                              const double* drifting, SDL_BlendMode blend) {
  if (Byte(color.a) == 0) return;
  float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (fill <= 0.0f) return;
  SDL_FRect dst = full;
  // The drawn width shrinks from the right, and the source is cropped by the same share further
  // down, so a partial fill cuts the picture instead of squeezing it. `full` stays whole for the
  // slice geometry.
  dst.w *= fill;
  if (image.sprite.empty()) {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRectF(renderer_, &dst);
    // Puts back the mode the other painters rely on, since `blend` may be additive.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_Texture* texture = textures_.Get(image.sprite);
  if (!texture) return PaintPlaceholder(dst, color);
  // Blend mode and modulation stay on a texture after a draw, so they are set anew each time, or a
  // picture would take on the look of its last use.
  SDL_SetTextureBlendMode(texture, blend);
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture, Byte(color.a));
  int flip = (item.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);

  if (drifting) {
    SDL_Rect src = ParticlePainter::BackdropCrop(tw, th, *drifting);
    src.w = std::max(1, static_cast<int>(std::lround(src.w * fill)));
    CopyFlipped(renderer_, texture, src, dst, flip);
    return;
  }
  if (!IsFrameSprite(image.sprite) || tw < 6 || th < 6) {
    // At a fill of 0.25 a texture 200 wide gives its left 50 pixels. At least one is kept, as a
    // tiny fill would round to an empty source.
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tw * fill))), th};
    CopyFlipped(renderer_, texture, src, dst, flip);
    return;
  }
  // Nine slices: corners keep their size (shrunk only when the frame is
  // smaller than two corners), edges and middle stretch.
  int border = std::min(tw, th) * 3 / 10;
  float scale = full.h / th < full.w / tw ? full.h / th : full.w / tw;
  // Corners follow the frame's scale between a quarter and twice their texture size, and never
  // pass half the frame. For a 100 by 100 texture the border is 30: drawn 400 by 50 the scale is
  // 0.5 and the edge 15, while at 1000 by 1000 the edge stops at 60.
  float edge = std::min({border * std::max(scale, 0.25f), full.w * 0.5f, full.h * 0.5f, border * 2.0f});
  const int sx[4] = {0, border, tw - border, tw};
  const int sy[4] = {0, border, th - border, th};
  // Slice edges on whole pixels: neighbouring slices meet without a seam.
  const float dx[4] = {std::round(full.x), std::round(full.x + edge), std::round(full.x + full.w - edge),
                       std::round(full.x + full.w)};
  const float dy[4] = {std::round(full.y), std::round(full.y + edge), std::round(full.y + full.h - edge),
                       std::round(full.y + full.h)};
  float right = full.x + full.w * fill;
  // One batch of nine quads: a draw call per slice would cost more than the slices.
  SDL_Color tint{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  // Room for all nine slices, with 4 corners and 6 indices each.
  SDL_Vertex vertices[36];
  int indices[54];
  int quads = 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      float x0 = dx[col];
      float x1 = std::min(dx[col + 1], right);
      // Skips slices that are empty or lie past the fill. It also guards the next line, since a
      // slice that gets through has a width above 0 to divide by.
      if (x1 <= x0 || dy[row + 1] <= dy[row]) continue;
      float part = (x1 - x0) / (dx[col + 1] - dx[col]);
      float u0 = static_cast<float>(sx[col]) / tw;
      // A slice cut by the fill shows only that share of its texture: 100 wide and cut at 25, it
      // ends a quarter of the way along its source.
      float u1 = (sx[col] + (sx[col + 1] - sx[col]) * part) / tw;
      float v0 = static_cast<float>(sy[row]) / th;
      float v1 = static_cast<float>(sy[row + 1]) / th;
      SDL_Vertex* v = vertices + quads * 4;
      v[0] = {{x0, dy[row]}, tint, {u0, v0}};
      v[1] = {{x1, dy[row]}, tint, {u1, v0}};
      v[2] = {{x1, dy[row + 1]}, tint, {u1, v1}};
      v[3] = {{x0, dy[row + 1]}, tint, {u0, v1}};
      const int corners[6] = {0, 1, 2, 0, 2, 3};
      // Two triangles per quad, offset by the quads written so far and not by the grid position,
      // so skipped slices leave no gap in the arrays.
      for (int k = 0; k < 6; ++k) indices[quads * 6 + k] = quads * 4 + corners[k];
      ++quads;
    }
  }
  if (quads > 0) SDL_RenderGeometry(renderer_, texture, vertices, quads * 4, indices, quads * 6);
}

// Drawn when the texture cache has no texture for a sprite. The alpha follows the picture's, so it
// fades along with its object.
void ScenePainter::PaintPlaceholder(const SDL_FRect& dst, Color color) {
  // Plainly a stand-in: a hatched box in the picture's colour.
  SDL_SetRenderDrawColor(renderer_, Byte(color.r * 0.6f), Byte(color.g * 0.4f), Byte(color.b * 0.7f),
                         Byte(color.a * 0.55f));
  SDL_RenderFillRectF(renderer_, &dst);
  SDL_SetRenderDrawColor(renderer_, 255, 80, 200, Byte(color.a * 0.9f));
  SDL_RenderDrawRectF(renderer_, &dst);
  SDL_RenderDrawLineF(renderer_, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
  SDL_RenderDrawLineF(renderer_, dst.x + dst.w, dst.y, dst.x, dst.y + dst.h);
}

void ScenePainter::PaintOwnSlider(const Slider& slider, const SDL_FRect& dst, float opacity) {
  float range = slider.maxValue - slider.minValue;
  // An empty value range counts as 0, which leaves just the dark track.
  float fraction = range != 0.0f ? std::clamp((slider.value - slider.minValue) / range, 0.0f, 1.0f) : 0.0f;
  SDL_SetRenderDrawColor(renderer_, 12, 10, 30, Byte(0.55f * opacity));
  SDL_RenderFillRectF(renderer_, &dst);
  if (fraction <= 0.0f) return;
  // Inset by 2 pixels on each side, so a track 204 wide at half value holds a bar of 100.
  SDL_FRect bar{dst.x + 2, dst.y + 2, (dst.w - 4) * fraction, dst.h - 4};
  Uint8 a = Byte(opacity);
  // The top corners are yellow and the bottom ones orange; the renderer blends between them,
  // giving a gradient without a texture.
  SDL_Vertex quad[4] = {{{bar.x, bar.y}, {255, 214, 90, a}, {0, 0}},
                        {{bar.x + bar.w, bar.y}, {255, 214, 90, a}, {0, 0}},
                        {{bar.x + bar.w, bar.y + bar.h}, {235, 140, 30, a}, {0, 0}},
                        {{bar.x, bar.y + bar.h}, {235, 140, 30, a}, {0, 0}}};
  const int corners[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, quad, 4, corners, 6);
}

void ScenePainter::PaintText(const DrawItem& item, const Text& text, const SDL_FRect& dst, float scale) {
  // Rasterised at the label's resting size, so a clip that pops it reuses
  // the same block and only stretches it.
  float rest = scale * std::fabs(item.restScale.y);
  // How much animation stretches the label: a resting scale of 1 now at 1.2 gives 1.2, and a block
  // 100 wide is drawn 120 wide.
  float grow = item.restScale.y != 0.0f ? std::fabs(item.scale.y / item.restScale.y) : 1.0f;
  // Takes the stretch back out of the width, 240 / 1.2 = 200, so the lines break at the same words
  // throughout the animation.
  float wrap = grow > 0.0f ? dst.w / grow : dst.w;
  const auto& gradient = item.object->gradient;
  const TextBlock& block =
      texts_.Get(text, gradient && gradient->enabled ? &*gradient : nullptr, rest, wrap, std::fabs(item.restScale.y));
  if (!block.texture) return;
  float w = block.width * grow;
  float h = block.height * grow;
  float x = text.alignment == "left"    ? dst.x
            : text.alignment == "right" ? dst.x + dst.w - w
                                        : dst.x + (dst.w - w) * 0.5f;
  // The position is rounded to whole pixels to keep the glyphs sharp; the size is not, so growth
  // stays smooth.
  SDL_FRect at{std::round(x), std::round(dst.y + (dst.h - h) * 0.5f), w, h};
  // Tint and opacity are applied to the finished block, so fading a label does not need new text
  // rasterised.
  SDL_SetTextureColorMod(block.texture, Byte(item.tint.r), Byte(item.tint.g), Byte(item.tint.b));
  SDL_SetTextureAlphaMod(block.texture, Byte(item.opacity));
  SDL_RenderCopyF(renderer_, block.texture, nullptr, &at);
}

void ScenePainter::PaintInput(const DrawItem& item, const InputField& field, const SDL_FRect& dst, float scale,
                              bool focused, double now) {
  Text shown;
  shown.text = field.text;
  // Half the field's height in layout units, within limits: 60 pixels at scale 0.5 are 120 units,
  // whose half is cut to 56.
  shown.fontSize = std::clamp(dst.h / scale * 0.5f, 18.0f, 56.0f);
  shown.alignment = "left";
  shown.wrap = false;
  float pad = 16.0f * scale;
  SDL_FRect inner{dst.x + pad, dst.y, std::max(0.0f, dst.w - 2 * pad), dst.h};
  // With no text, or no texture for it, the caret stands at the left padding.
  float textRight = inner.x;
  if (!field.text.empty()) {
    const TextBlock& block = texts_.Get(shown, nullptr, scale, 0.0f);
    if (block.texture) {
      // A text longer than the field shows its end, where the caret is, and
      // never runs past the field.
      int shownWidth = std::min(block.width, std::max(0, static_cast<int>(inner.w - 3.0f - scale * 3.0f)));
      // Takes the right end of the block: a text 500 wide in an inner width of 300 at scale 1
      // shows its last 294 pixels, leaving 6 for the caret and its gap.
      SDL_Rect src{block.width - shownWidth, 0, shownWidth, block.height};
      SDL_FRect at{std::round(inner.x), std::round(inner.y + (inner.h - block.height) * 0.5f),
                   static_cast<float>(shownWidth), static_cast<float>(block.height)};
      // White undoes any colour an earlier draw left on the texture.
      SDL_SetTextureColorMod(block.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(block.texture, Byte(item.opacity));
      SDL_RenderCopyF(renderer_, block.texture, &src, &at);
      textRight = at.x + at.w;
    }
  }
  // The caret blinks by the clock alone, on for the first 0.6 of each whole unit of `now`, so
  // there is no blink state to keep.
  if (focused && std::fmod(now, 1.0) < 0.6) {
    float caretHeight = shown.fontSize * scale * 1.1f;
    SDL_FRect caret{textRight + 3.0f, dst.y + (dst.h - caretHeight) * 0.5f, std::max(2.0f, scale * 3.0f), caretHeight};
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, Byte(item.opacity));
    SDL_RenderFillRectF(renderer_, &caret);
  }
}

}  // namespace zark::engine::sdl
