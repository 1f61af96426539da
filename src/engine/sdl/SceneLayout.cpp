#include "engine/sdl/SceneLayout.h"

#include <algorithm>
#include <cmath>

namespace zark::engine::sdl {

namespace {

bool IsGraphic(const SceneObject& o) {
  return (o.image && o.image->enabled) || (o.text && !o.text->text.empty()) || o.slider || o.inputField ||
         o.button;
}

}  // namespace

void SceneLayout::Build(SceneObject& root, TextMeasurer* measurer) {
  measurer_ = measurer;
  layers_.assign(1, Layer{});
  items_.clear();
  index_.clear();
  sizes_.clear();
  Frame screen{{0.0f, 0.0f, kReferenceWidth, kReferenceHeight}, {1.0f, 1.0f}, {1.0f, 1.0f}, 1.0f};
  for (const auto& child : root.children()) Visit(*child, screen, 0, nullptr);
  std::stable_sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  for (auto& layer : layers_) {
    for (auto& item : layer.items) {
      index_[item.object] = items_.size();
      items_.push_back(item);
    }
  }
  layers_.clear();
}

Vec2 SceneLayout::StackedSize(const SceneObject& o) {
  Vec2 size{0.0f, 0.0f};
  int shown = 0;
  for (const auto& child : o.children()) {
    if (!child->activeSelf()) continue;
    Vec2 s = EffectiveSize(*child);
    size.x = std::max(size.x, s.x * std::fabs(child->rect.scale.x));
    size.y += s.y * std::fabs(child->rect.scale.y);
    ++shown;
  }
  if (shown > 1) size.y += o.verticalLayout->spacing * static_cast<float>(shown - 1);
  return size;
}

Vec2 SceneLayout::EffectiveSize(const SceneObject& o) {
  if (!o.sizeFitter) return o.rect.size;
  if (auto it = sizes_.find(&o); it != sizes_.end()) return it->second;
  Vec2 size = o.rect.size;
  Vec2 preferred = size;
  if (o.verticalLayout) {
    preferred = StackedSize(o);
  } else if (o.text && measurer_) {
    Text text = *o.text;
    if (o.sizeFitter->horizontal) text.wrap = false;
    preferred = measurer_->Measure(text, size.x);
  }
  if (o.sizeFitter->vertical) size.y = preferred.y;
  if (o.sizeFitter->horizontal) size.x = preferred.x;
  sizes_[&o] = size;
  return size;
}

void SceneLayout::Visit(SceneObject& o, const Frame& parent, size_t layer, const Slot* slot) {
  if (!o.activeSelf()) return;
  if (o.canvas && o.canvas->sortOrder != layers_[layer].order) {
    layers_.push_back(Layer{o.canvas->sortOrder, {}});
    layer = layers_.size() - 1;
  }
  const RectTransform& rt = o.rect;
  AnimationPose pose = o.animation ? o.animation->pose : AnimationPose{};
  Vec2 size = EffectiveSize(o);
  Vec2 baseScale{parent.scale.x * rt.scale.x, parent.scale.y * rt.scale.y};

  // The world point the pivot sits on; y grows downwards from here on.
  float qx;
  float qy;
  if (slot) {
    qx = slot->x + rt.pivot.x * size.x * std::fabs(baseScale.x);
    qy = slot->y + (1.0f - rt.pivot.y) * size.y * std::fabs(baseScale.y);
  } else {
    qx = parent.rect.x + rt.anchor.x * parent.rect.w + rt.anchoredPosition.x * parent.scale.x;
    qy = parent.rect.y + (1.0f - rt.anchor.y) * parent.rect.h - rt.anchoredPosition.y * parent.scale.y;
  }
  qx += pose.offset.x * parent.scale.x;
  qy -= pose.offset.y * parent.scale.y;

  Frame frame;
  frame.scale = {baseScale.x * pose.scale.x, baseScale.y * pose.scale.y};
  frame.rect.w = size.x * std::fabs(frame.scale.x);
  frame.rect.h = size.y * std::fabs(frame.scale.y);
  frame.rect.x = qx - rt.pivot.x * frame.rect.w;
  frame.rect.y = qy - (1.0f - rt.pivot.y) * frame.rect.h;
  frame.restScale = {parent.restScale.x * rt.scale.x, parent.restScale.y * rt.scale.y};
  frame.opacity = parent.opacity * pose.tint.a;
  FollowSlider(o, parent, frame);

  DrawItem item;
  item.object = &o;
  item.rect = frame.rect;
  item.scale = frame.scale;
  item.restScale = frame.restScale;
  item.opacity = frame.opacity;
  item.tint = {pose.tint.r, pose.tint.g, pose.tint.b, 1.0f};
  layers_[layer].items.push_back(item);

  if (!o.verticalLayout) {
    for (const auto& child : o.children()) Visit(*child, frame, layer, nullptr);
    return;
  }
  // Children stack from the top, centred across; their own positions are
  // the layout's to set, animations still move them.
  float cursor = frame.rect.y;
  for (const auto& child : o.children()) {
    if (!child->activeSelf()) continue;
    Vec2 childSize = EffectiveSize(*child);
    float w = childSize.x * std::fabs(frame.scale.x * child->rect.scale.x);
    float h = childSize.y * std::fabs(frame.scale.y * child->rect.scale.y);
    Slot childSlot{frame.rect.x + (frame.rect.w - w) * 0.5f, cursor};
    Visit(*child, frame, layer, &childSlot);
    cursor += h + o.verticalLayout->spacing * std::fabs(frame.scale.y);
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

const DrawItem* SceneLayout::Find(const SceneObject* object) const {
  auto it = index_.find(object);
  return it == index_.end() ? nullptr : &items_[it->second];
}

SceneObject* SceneLayout::TargetAt(float x, float y) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!IsGraphic(*it->object) || !it->rect.Contains(x, y)) continue;
    for (SceneObject* o = it->object; o; o = o->parent()) {
      if (o->button || o->inputField) return o;
    }
    return nullptr;  // a picture above every button takes the press
  }
  return nullptr;
}

SceneObject* SceneLayout::TopmostButton(const std::function<bool(const SceneObject&)>& accept) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    SceneObject& o = *it->object;
    if (o.button && o.button->interactable && accept(o)) return &o;
  }
  return nullptr;
}

}  // namespace zark::engine::sdl
