/*
 * Places a scene tree in the reference layout and answers what lies under a point. Build walks the
 * tree through Visit, Place and VisitChildren, collecting items by layer, then sorts the layers
 * and flattens them into one list in paint order with an index by object. The queries read that
 * list from its end, so the topmost item comes first, and they describe the scene as of the last
 * Build. Items hold plain pointers to scene objects, which must outlive their use here. Build also
 * corrects scroll offsets in the scene itself, while Scroll changes only an offset, which shows
 * after the next Build.
 */
#include "engine/sdl/SceneLayout.h"

#include <algorithm>
#include <cmath>

namespace zark::engine::sdl {

namespace {

bool IsGraphic(const SceneObject& o) {
  return (o.image && o.image->enabled) || (o.text && !o.text->text.empty()) || o.slider || o.inputField || o.button;
}

FRect Intersect(const FRect& a, const FRect& b) {
  float x0 = std::max(a.x, b.x);
  float y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w);
  float y1 = std::min(a.y + a.h, b.y + b.h);
  // Rects that do not meet give a width or height of 0, never a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// An animation may shrink a scale to 0; a drag or scroll limit then becomes 0 instead of infinite.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

void SceneLayout::Build(SceneObject& root, TextMeasurer* measurer) {
  measurer_ = measurer;
  layers_.assign(1, Layer{});
  items_.clear();
  index_.clear();
  // Fitted sizes are remembered for one Build only, since texts and children may change between
  // frames.
  sizes_.clear();
  reach_.clear();
  FRect screen{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
  Frame whole{screen, screen, {1.0f, 1.0f}, {1.0f, 1.0f}, 1.0f};
  // The root itself gets no item; its children are placed straight on the whole reference screen.
  for (const auto& child : root.children()) Visit(*child, whole, 0, nullptr, {});
  // Sorted only after the walk, because Visit addresses layers by their position. The sort must be
  // stable to keep layers of equal order in tree order.
  std::stable_sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  for (auto& layer : layers_) {
    for (auto& item : layer.items) {
      index_[item.object] = items_.size();
      items_.push_back(item);
    }
  }
  layers_.clear();
}

// Needs an object with a grid layout. Hidden children take no cell, so seven shown children in
// three columns make rows of 3, 3 and 1. With columns at 0 the count never matches and all of them
// share one row.
std::vector<SceneLayout::Row> SceneLayout::Rows(const SceneObject& o) {
  const GridLayout& grid = *o.gridLayout;
  std::vector<Row> rows;
  for (const auto& child : o.children()) {
    if (!child->activeSelf()) continue;
    if (rows.empty() || rows.back().children.size() == static_cast<size_t>(grid.columns)) rows.emplace_back();
    Row& row = rows.back();
    Vec2 s = EffectiveSize(*child);
    // Spacing goes between children only: three of width 100 with spacing 10 make a row of 320.
    if (!row.children.empty()) row.size.x += grid.spacing;
    row.size.x += s.x * std::fabs(child->rect.scale.x);
    row.size.y = std::max(row.size.y, s.y * std::fabs(child->rect.scale.y));
    row.children.push_back(child.get());
  }
  return rows;
}

// Rows of height 50 and 70 with spacing 10 stack to 130; the width is that of the widest row.
Vec2 SceneLayout::StackedSize(const SceneObject& o) {
  Vec2 size{0.0f, 0.0f};
  const std::vector<Row> rows = Rows(o);
  for (const Row& row : rows) {
    size.x = std::max(size.x, row.size.x);
    size.y += row.size.y;
  }
  if (rows.size() > 1) size.y += o.gridLayout->spacing * static_cast<float>(rows.size() - 1);
  return size;
}

// The size before the object's own scale. For a fitted grid this recurses through StackedSize and
// Rows into the children, so nested fitters settle from the inside out. The cache matters because
// Rows, Place and the grid walk ask for the same sizes again.
Vec2 SceneLayout::EffectiveSize(const SceneObject& o) {
  if (!o.sizeFitter) return o.rect.size;
  if (auto it = sizes_.find(&o); it != sizes_.end()) return it->second;
  Vec2 size = o.rect.size;
  Vec2 preferred = size;
  if (o.gridLayout) {
    preferred = StackedSize(o);
  } else if (o.text && measurer_) {
    Text text = *o.text;
    if (o.sizeFitter->horizontal) text.wrap = false;
    preferred = measurer_->Measure(text, size.x);
  }
  // Only the fitted axes change; the other keeps its authored length.
  if (o.sizeFitter->vertical) size.y = preferred.y;
  if (o.sizeFitter->horizontal) size.x = preferred.x;
  sizes_[&o] = size;
  return size;
}

SceneLayout::Frame SceneLayout::Place(const SceneObject& o, const Frame& parent, const Slot* slot, Vec2 shift) {
  const RectTransform& rt = o.rect;
  AnimationPose pose = o.animation ? o.animation->pose : AnimationPose{};
  Vec2 size = EffectiveSize(o);
  Vec2 baseScale{parent.scale.x * rt.scale.x, parent.scale.y * rt.scale.y};

  // The world point the pivot sits on; y grows downwards from here on.
  float qx;
  float qy;
  if (slot) {
    // Uses the scale without the object's own pose, so a popping child keeps its pivot still
    // within its slot.
    qx = slot->x + rt.pivot.x * size.x * std::fabs(baseScale.x);
    qy = slot->y + (1.0f - rt.pivot.y) * size.y * std::fabs(baseScale.y);
  } else {
    qx = parent.rect.x + rt.anchor.x * parent.rect.w + rt.anchoredPosition.x * parent.scale.x;
    // Authored y points up, hence the flip: anchor 1 with position -50 lands 50 below the parent's
    // top at scale 1.
    qy = parent.rect.y + (1.0f - rt.anchor.y) * parent.rect.h - rt.anchoredPosition.y * parent.scale.y;
  }
  qx += (pose.offset.x + shift.x) * parent.scale.x;
  qy -= (pose.offset.y + shift.y) * parent.scale.y;

  Frame frame;
  frame.clip = parent.clip;
  frame.scale = {baseScale.x * pose.scale.x, baseScale.y * pose.scale.y};
  // A negative scale mirrors the object, so the rect takes the magnitude while frame.scale keeps
  // the sign for the painter.
  frame.rect.w = size.x * std::fabs(frame.scale.x);
  frame.rect.h = size.y * std::fabs(frame.scale.y);
  frame.rect.x = qx - rt.pivot.x * frame.rect.w;
  frame.rect.y = qy - (1.0f - rt.pivot.y) * frame.rect.h;
  frame.restScale = {parent.restScale.x * rt.scale.x, parent.restScale.y * rt.scale.y};
  frame.opacity = parent.opacity * pose.tint.a;
  // Comes last because it overrides the horizontal placement worked out above.
  FollowSlider(o, parent, frame);
  return frame;
}

void SceneLayout::Visit(SceneObject& o, const Frame& parent, size_t layer, const Slot* slot, Vec2 shift) {
  if (!o.activeSelf()) return;
  // Layers are named by index, as push_back may move them in memory. Since `layer` is a copy,
  // siblings of this canvas carry on in the layer around it.
  if (o.canvas && o.canvas->enabled && o.canvas->sortOrder != layers_[layer].order) {
    layers_.push_back(Layer{o.canvas->sortOrder, {}});
    layer = layers_.size() - 1;
  }
  Frame frame = Place(o, parent, slot, shift);
  AnimationPose pose = o.animation ? o.animation->pose : AnimationPose{};
  DrawItem item;
  item.object = &o;
  item.rect = frame.rect;
  item.clip = frame.clip;
  item.scale = frame.scale;
  item.restScale = frame.restScale;
  item.opacity = frame.opacity;
  item.tint = {pose.tint.r, pose.tint.g, pose.tint.b, 1.0f};
  // Added before the children, so within a layer a parent is painted beneath them.
  layers_[layer].items.push_back(item);
  VisitChildren(o, frame, layer);
}

void SceneLayout::VisitChildren(SceneObject& o, const Frame& frame, size_t layer) {
  if (o.gridLayout) {
    // Rows stack from the top, each centred across; the children's own
    // positions are the layout's to set, animations still move them.
    const float spacingX = o.gridLayout->spacing * std::fabs(frame.scale.x);
    const float spacingY = o.gridLayout->spacing * std::fabs(frame.scale.y);
    float top = frame.rect.y;
    for (const Row& row : Rows(o)) {
      // A row of 300 in a frame of 400 starts 50 in, at scale 1.
      float x = frame.rect.x + (frame.rect.w - row.size.x * std::fabs(frame.scale.x)) * 0.5f;
      for (SceneObject* child : row.children) {
        Slot childSlot{x, top};
        Visit(*child, frame, layer, &childSlot, {});
        // Steps by the child's size without its own pose, so a child that pops does not push its
        // neighbours aside.
        x += EffectiveSize(*child).x * std::fabs(frame.scale.x * child->rect.scale.x) + spacingX;
      }
      top += row.size.y * std::fabs(frame.scale.y) + spacingY;
    }
    return;
  }
  for (const auto& child : o.children()) {
    if (!o.scroll || child->name != o.scroll->content || !child->activeSelf()) {
      Visit(*child, frame, layer, nullptr, {});
      continue;
    }
    // The content keeps covering the area: its offset stays within what
    // its size allows, and it shows only inside the area.
    Frame area = frame;
    area.clip = Intersect(frame.clip, frame.rect);
    // Places the content once without its offset, since the limits are measured from that resting
    // position.
    FRect at = Place(*child, frame, nullptr, {}).rect;
    Reach reach;
    auto limits = [](float start, float length, float viewStart, float viewLength, float scale, float& lo, float& hi) {
      // Content no longer than the area leaves both limits as they were, at 0 for the vertical
      // case, so it cannot be scrolled.
      if (length <= viewLength) return;
      lo = SafeDivide(viewStart + viewLength - (start + length), scale);
      hi = SafeDivide(viewStart - start, scale);
    };
    ScrollRect& scroll = *o.scroll;
    if (scroll.horizontal) limits(at.x, at.w, frame.rect.x, frame.rect.w, frame.scale.x, reach.min.x, reach.max.x);
    // y is up in the content's units: moving it up shows what lies below.
    if (scroll.vertical) {
      float lo = 0.0f;
      float hi = 0.0f;
      limits(at.y, at.h, frame.rect.y, frame.rect.h, frame.scale.y, lo, hi);
      // Negating swaps the ends. An area 400 high at y 100 over content 1000 high from the same
      // top gives lo -600 and hi 0, so the offset may run from 0 to 600.
      reach.min.y = -hi;
      reach.max.y = -lo;
    }
    // Written back to the scene, so an offset left over from longer content is pulled into the new
    // range.
    scroll.offset.x = std::clamp(scroll.offset.x, reach.min.x, reach.max.x);
    scroll.offset.y = std::clamp(scroll.offset.y, reach.min.y, reach.max.y);
    reach_[&o] = reach;
    Visit(*child, area, layer, nullptr, scroll.offset);
  }
}

void SceneLayout::FollowSlider(const SceneObject& o, const Frame& parent, Frame& frame) {
  const SceneObject* area = o.parent();
  const SceneObject* slider = area ? area->parent() : nullptr;
  if (!slider || !slider->slider || o.GetSiblingIndex() != 0) return;
  int role = area->GetSiblingIndex();
  if (role != 1 && role != 2) return;
  const Slider& s = *slider->slider;
  float range = s.maxValue - s.minValue;
  float fraction = range != 0.0f ? std::clamp((s.value - s.minValue) / range, 0.0f, 1.0f) : 0.0f;
  if (role == 1) {
    frame.rect.x = parent.rect.x;
    frame.rect.w = parent.rect.w * fraction;
  } else {
    frame.rect.x = parent.rect.x + parent.rect.w * fraction - frame.rect.w * 0.5f;
  }
}

// The pointer holds only until the next Build, which refills the list.
const DrawItem* SceneLayout::Find(const SceneObject* object) const {
  auto it = index_.find(object);
  return it == index_.end() ? nullptr : &items_[it->second];
}

const DrawItem* SceneLayout::TopmostGraphicAt(float x, float y) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (IsGraphic(*it->object) && it->rect.Contains(x, y) && it->clip.Contains(x, y)) return &*it;
  }
  return nullptr;
}

SceneObject* SceneLayout::TargetAt(float x, float y) const {
  const DrawItem* graphic = TopmostGraphicAt(x, y);
  // Whether the button is interactable is not asked: a disabled one is still returned and does not
  // let the press through.
  for (SceneObject* o = graphic ? graphic->object : nullptr; o; o = o->parent()) {
    if (o->button || o->inputField) return o;
  }
  return nullptr;  // a picture above every button takes the press
}

SceneObject* SceneLayout::ScrollAreaAt(float x, float y) const {
  if (const DrawItem* graphic = TopmostGraphicAt(x, y)) {
    for (SceneObject* o = graphic->object; o; o = o->parent()) {
      // Only areas whose content was placed in the last Build have an entry in reach_.
      if (o->scroll && reach_.count(o)) return o;
    }
    return nullptr;  // something else is drawn over any area there
  }
  // Between the cards of a road there is nothing to hold, but the road still moves.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->object->scroll && reach_.count(it->object) && it->rect.Contains(x, y) && it->clip.Contains(x, y)) {
      return it->object;
    }
  }
  return nullptr;
}

void SceneLayout::Scroll(SceneObject& area, float dx, float dy) const {
  // Turns the drag from screen to content units: 30 across at a scale of 0.5 moves the content by
  // 60. The y term is subtracted because the offset points up.
  auto it = reach_.find(&area);
  const DrawItem* item = Find(&area);
  if (it == reach_.end() || !item || !area.scroll) return;
  ScrollRect& scroll = *area.scroll;
  const Reach& reach = it->second;
  if (scroll.horizontal)
    scroll.offset.x = std::clamp(scroll.offset.x + SafeDivide(dx, item->scale.x), reach.min.x, reach.max.x);
  if (scroll.vertical)
    scroll.offset.y = std::clamp(scroll.offset.y - SafeDivide(dy, item->scale.y), reach.min.y, reach.max.y);
}

// Looks at paint order alone; a button covered by something else still counts, unlike in
// ReachableButtons.
SceneObject* SceneLayout::TopmostButton(const std::function<bool(const SceneObject&)>& accept) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    SceneObject& o = *it->object;
    if (o.button && o.button->interactable && accept(o)) return &o;
  }
  return nullptr;
}

std::optional<Vec2> SceneLayout::PressPoint(const SceneObject& object) const {
  const DrawItem* item = Find(&object);
  if (!item) return std::nullopt;
  // Something else may be drawn over its middle.
  const FRect& r = item->rect;
  constexpr int kSteps = 8;
  // Tries the centre and then the middles of an 8 by 8 grid, row by row: i = 1 lies a sixteenth of
  // the width and height in from the top left. TargetAt must return the object itself, so one
  // without a button or input field has no press point.
  for (int i = 0; i <= kSteps * kSteps; ++i) {
    float x = i == 0 ? r.CenterX() : r.x + r.w * ((i - 1) % kSteps + 0.5f) / kSteps;
    float y = i == 0 ? r.CenterY() : r.y + r.h * ((i - 1) / kSteps + 0.5f) / kSteps;
    if (TargetAt(x, y) == &object) return Vec2{x, y};
  }
  return std::nullopt;
}

std::vector<SceneObject*> SceneLayout::ReachableButtons() const {
  std::vector<SceneObject*> buttons;
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    SceneObject& o = *it->object;
    if (o.button && o.button->interactable && PressPoint(o)) buttons.push_back(&o);
  }
  return buttons;
}

}  // namespace zark::engine::sdl
