/*
 * Checks a scene object against a Need and words what is missing. ProblemsOf tests the object
 * itself, then its named parts, then the parts wanted in each child; ChildAt walks the index paths
 * and Lacks compares widgets and clips. Below and InFirstChildren build longer paths out of
 * shorter ones, so a Need can be put together from reusable parts.
 */
#include "engine/component/Need.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace zark::engine {

namespace {

struct WidgetName {
  Widget widget;
  const char* name;
};
// Lacks walks this table, so a widget flag without a row here is never reported as missing.
constexpr WidgetName kWidgetNames[] = {
    {Widget::Text, "a text"},
    {Widget::Image, "an image"},
    {Widget::Slider, "a slider"},
    {Widget::Audio, "an audio source"},
    {Widget::Button, "a button"},
    {Widget::Input, "an input field"},
    {Widget::Animation, "an animation"},
    {Widget::Particles, "a particle effect"},
    {Widget::Scroll, "a scroll view"},
};

bool Carries(const SceneObject& o, Widget w) {
  switch (w) {
    case Widget::Text:
      return o.text.has_value();
    case Widget::Image:
      return o.image.has_value();
    case Widget::Slider:
      return o.slider.has_value();
    case Widget::Audio:
      return o.audio.has_value();
    case Widget::Button:
      return o.button.has_value();
    case Widget::Input:
      return o.inputField.has_value();
    case Widget::Animation:
      return o.animation.has_value();
    case Widget::Particles:
      return o.particles.has_value();
    case Widget::Scroll:
      return o.scroll.has_value();
    case Widget::None:
      return true;
  }
  return true;
}

// Gives the path as it appears in messages: 0, 2 and kLast become "0/2/last".
std::string Positions(const std::vector<size_t>& at) {
  std::string text;
  for (size_t i : at) text += (text.empty() ? "" : "/") + (i == Part::kLast ? std::string("last") : std::to_string(i));
  return text;
}

// What `o` lacks of `widgets` and `clips`, each phrase prefixed with `who`.
void Lacks(const SceneObject& o, Widget widgets, const std::vector<std::string>& clips, const std::string& who,
           std::vector<NeedProblem>& problems) {
  for (const auto& [widget, name] : kWidgetNames) {
    if (Has(widgets, widget) && !Carries(o, widget)) problems.push_back({&o, who + "needs " + name});
  }
  // An object with no animation at all is told about every clip it should have, one problem each.
  for (const auto& clip : clips) {
    bool found = false;
    if (o.animation) {
      for (const auto& c : o.animation->clips) found = found || c.name == clip;
    }
    if (!found) problems.push_back({&o, who + "needs the animation clip " + clip});
  }
}

// A missing child is named at `from`, a child lacking a widget at `from` too,
// so that the message shows which card the code would have failed on.
void PartProblems(const SceneObject& from, const Part& part, std::vector<NeedProblem>& problems) {
  const SceneObject* child = ChildAt(&from, part);
  // Role and position both go into the text, and ProblemsOf later compares these texts to find
  // equal faults.
  const std::string inChild = "child " + Positions(part.at) + " (" + part.role + ")";
  if (!child) {
    problems.push_back({&from, "needs " + inChild});
    return;
  }
  std::vector<NeedProblem> lacks;
  // An empty path means the object itself, so its problems carry no "child" prefix.
  Lacks(*child, part.widgets, part.clips, part.at.empty() ? "" : inChild + " ", lacks);
  for (auto& p : lacks) problems.push_back({&from, std::move(p.what)});
}

}  // namespace

// Joins paths and roles: from {1} "card", a part {0, 2} "price" becomes {1, 0, 2} "card price".
// The widgets and clips of `from` are not carried over.
std::vector<Part> Below(const Part& from, const std::vector<Part>& parts) {
  std::vector<Part> below;
  for (const Part& part : parts) {
    std::vector<size_t> at = from.at;
    at.insert(at.end(), part.at.begin(), part.at.end());
    below.emplace_back(std::move(at), part.widgets, from.role + " " + part.role, part.clips);
  }
  return below;
}

// A part at {2} with a count of 3 becomes {0, 2}, {1, 2} and {2, 2}; the role stays the same, so
// only the position tells them apart.
std::vector<Part> InFirstChildren(size_t count, const Part& part) {
  std::vector<Part> parts;
  for (size_t i = 0; i < count; ++i) {
    Part inChild = part;
    inChild.at.insert(inChild.at.begin(), i);
    parts.push_back(std::move(inChild));
  }
  return parts;
}

const SceneObject* ChildAt(const SceneObject* object, const Part& part) {
  for (size_t i : part.at) {
    // The count is tested before kLast is resolved, as 0 - 1 would not be a usable index. kLast is
    // taken afresh at each level, and an empty path returns the object itself.
    if (!object || object->childCount() == 0) return nullptr;
    object = object->GetChild(i == Part::kLast ? object->childCount() - 1 : i);
  }
  return object;
}

SceneObject* ChildAt(SceneObject* object, const Part& part) {
  // The cast to const selects the overload above; without it this one would call itself.
  return const_cast<SceneObject*>(ChildAt(static_cast<const SceneObject*>(object), part));
}

std::vector<NeedProblem> Need::ProblemsOf(const SceneObject& object) const {
  std::vector<NeedProblem> problems;
  Lacks(object, widgets, clips, "", problems);
  for (const auto& part : parts) PartProblems(object, part, problems);
  // Cards are mostly copies of one authored card: a fault is told once, at
  // the first card that has it, with how many more share it.
  std::vector<std::pair<NeedProblem, size_t>> ofCards;
  // An object without children passes here, whatever its partsOfEachChild asks for.
  for (const auto& card : object.children()) {
    std::vector<NeedProblem> found;
    for (const auto& part : partsOfEachChild) PartProblems(*card, part, found);
    for (auto& problem : found) {
      auto same =
          std::find_if(ofCards.begin(), ofCards.end(), [&](const auto& p) { return p.first.what == problem.what; });
      if (same == ofCards.end()) {
        // Counts only the repeats, so it starts at 0: five cards with one shared fault end as a
        // single problem with "(and 4 more cards)".
        ofCards.push_back({std::move(problem), 0});
      } else {
        ++same->second;
      }
    }
  }
  // The suffix is added only after all cards are compared, since the bare text is the key that
  // matches them.
  for (auto& [problem, more] : ofCards) {
    if (more > 0) problem.what += " (and " + std::to_string(more) + " more cards)";
    problems.push_back(std::move(problem));
  }
  return problems;
}

}  // namespace zark::engine
