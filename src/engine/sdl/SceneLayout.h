#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/sdl/Geometry.h"

namespace zark::engine::sdl {

// Measures labels for size fitters: the size, in the label's own units, of
// `text` laid out in `width` units (unbounded when it does not wrap).
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual Vec2 Measure(const Text& text, float width) = 0;
};

// One shown object, placed: where it is drawn and what its animation does to it.
struct DrawItem {
  SceneObject* object = nullptr;
  FRect rect;                   // reference units, y down
  FRect clip;                   // what of it shows: the scroll areas it lies in
  Vec2 scale{1.0f, 1.0f};       // the product of the scales above and of its own
  Vec2 restScale{1.0f, 1.0f};   // the same without what animations add
  float opacity = 1.0f;         // the product of the animation alphas above and of its own
  Color tint = Color::White();  // its own animation tint (alpha in `opacity`)
};

// The scene as it will be drawn this frame: every shown object placed in the
// 1920x1080 reference layout, in paint order. A rect is anchored at a point
// of its parent (y up, as authored), a grid layout stacks rows of its shown
// children from its top, each row centred, and a size fitter sizes an object
// to its text or its arranged children. A slider drives its fill, child 0 of
// its child 1 (stretched from the left of child 1 to the slider's fraction), and
// its handle, child 0 of its child 2 (centred on that fraction). A scroll
// area moves its content by its offset, kept so that the content covers the
// area, and clips it. An enabled canvas whose order differs from the one around it
// starts a layer; layers paint by ascending order, ties in tree order.
class SceneLayout {
 public:
  void Build(SceneObject& root, TextMeasurer* measurer);

  const std::vector<DrawItem>& items() const { return items_; }
  const DrawItem* Find(const SceneObject* object) const;

  // What a press at this reference point reaches: from the topmost graphic
  // under it (an image, a label, a slider, an input field or a button), the
  // nearest object up the tree with a button or an input field. nullptr
  // when the graphic belongs to neither, or nothing is there.
  SceneObject* TargetAt(float x, float y) const;
  // The scroll area a drag from this point moves: the nearest one up the
  // tree from the topmost graphic there, or where nothing is drawn, the
  // topmost area there.
  SceneObject* ScrollAreaAt(float x, float y) const;
  // The topmost shown, interactable button that `accept` picks.
  SceneObject* TopmostButton(const std::function<bool(const SceneObject&)>& accept) const;
  // Where a press reaches `object`: its centre, or else the first point of
  // a grid over it that nothing drawn above takes; nullopt when none does.
  std::optional<Vec2> PressPoint(const SceneObject& object) const;
  // The shown, interactable buttons a press can reach, topmost first.
  std::vector<SceneObject*> ReachableButtons() const;

  // Moves a scroll area's content by a drag of (dx, dy) reference units on
  // screen, as far as the content reaches.
  void Scroll(SceneObject& area, float dx, float dy) const;

 private:
  struct Frame {
    FRect rect;
    FRect clip;
    Vec2 scale{1.0f, 1.0f};
    Vec2 restScale{1.0f, 1.0f};
    float opacity = 1.0f;
  };
  struct Layer {
    int order = 0;
    std::vector<DrawItem> items;
  };
  // Where a layout put a child: the top-left of its slot.
  struct Slot {
    float x;
    float y;
  };
  // One row of a grid layout: its shown children and its size in the
  // layout's units (the children side by side, the tallest one's height).
  struct Row {
    std::vector<SceneObject*> children;
    Vec2 size{0.0f, 0.0f};
  };
  // How far a scroll area may move its content, in the content's units.
  struct Reach {
    Vec2 min;
    Vec2 max;
  };

  Frame Place(const SceneObject& object, const Frame& parent, const Slot* slot, Vec2 shift);
  void Visit(SceneObject& object, const Frame& parent, size_t layer, const Slot* slot, Vec2 shift);
  void VisitChildren(SceneObject& object, const Frame& frame, size_t layer);
  static void FollowSlider(const SceneObject& object, const Frame& parent, Frame& frame);
  Vec2 EffectiveSize(const SceneObject& object);
  std::vector<Row> Rows(const SceneObject& object);
  Vec2 StackedSize(const SceneObject& object);
  const DrawItem* TopmostGraphicAt(float x, float y) const;

  TextMeasurer* measurer_ = nullptr;
  std::vector<Layer> layers_;
  std::vector<DrawItem> items_;
  std::unordered_map<const SceneObject*, size_t> index_;
  std::unordered_map<const SceneObject*, Vec2> sizes_;
  std::unordered_map<const SceneObject*, Reach> reach_;
};

}  // namespace zark::engine::sdl
