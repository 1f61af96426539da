#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace zark::engine {

class SceneObject;

// The widgets a screen object may carry, as flags a requirement combines.
enum class Widget : uint32_t {
  None = 0,
  Text = 1u << 0,
  Image = 1u << 1,
  Slider = 1u << 2,
  Audio = 1u << 3,
  Button = 1u << 4,
  Input = 1u << 5,
  Animation = 1u << 6,
  Particles = 1u << 7,
  Scroll = 1u << 8,
};
constexpr Widget operator|(Widget a, Widget b) {
  return static_cast<Widget>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool Has(Widget set, Widget one) { return (static_cast<uint32_t>(set) & static_cast<uint32_t>(one)) != 0; }

// A child the code reaches by position from an object: the positions from
// that object down (kLast stands for the last child; none, the object itself), what it must hold and
// what it is, for the message. Code reaches it with ChildAt, the scene check
// tests the same declaration, so the two cannot disagree.
struct Part {
  static constexpr size_t kLast = SIZE_MAX;
  Part(std::vector<size_t> positions, Widget holds, std::string what, std::vector<std::string> clipNames = {})
      : at(std::move(positions)), widgets(holds), role(std::move(what)), clips(std::move(clipNames)) {}
  std::vector<size_t> at;
  Widget widgets = Widget::None;
  std::string role;
  std::vector<std::string> clips;  // animation clips it must have
};

// `part` of each of the first `count` children: the parts of a fixed row of cards.
std::vector<Part> InFirstChildren(size_t count, const Part& part);
// Each of `parts`, reached from `from` first: the parts of a child seen from its parent.
std::vector<Part> Below(const Part& from, const std::vector<Part>& parts);

SceneObject* ChildAt(SceneObject* object, const Part& part);
const SceneObject* ChildAt(const SceneObject* object, const Part& part);

struct NeedProblem {
  const SceneObject* at = nullptr;  // null: the field itself (it is not bound)
  std::string what;
};

// What a bound field must hold once the scene is loaded. A field bound
// without a Need is optional; with one it must be bound, and a screen object
// must carry `widgets` and `clips`, the `parts` below it, and in every child the
// `partsOfEachChild` (the cards of a list).
struct Need {
  Widget widgets = Widget::None;
  std::vector<Part> parts;
  std::vector<Part> partsOfEachChild;
  std::vector<std::string> clips;  // animation clips the object must have

  Need() = default;
  Need(Widget w) : widgets(w) {}  // NOLINT: `Widget::Text` reads as a requirement
  Need(Widget w, std::vector<Part> p, std::vector<Part> each = {})
      : widgets(w), parts(std::move(p)), partsOfEachChild(std::move(each)) {}

  // The object's problems against this need, each the object at fault (the
  // bound object or one of its children) and a short phrase; empty when it meets it.
  std::vector<NeedProblem> ProblemsOf(const SceneObject& object) const;
};

// A field that must be bound and need hold nothing more.
inline const Need Bound{};

}  // namespace zark::engine
