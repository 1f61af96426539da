#include "engine/sdl/PointerInput.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zark::engine::sdl {

namespace {

// How far a press may wander, in reference units, and still be a tap.
constexpr float kDragStart = 14.0f;
// How far one wheel notch scrolls, in reference units.
constexpr float kWheelStep = 120.0f;

size_t CodePoints(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

void EraseLastCodePoint(std::string& text) {
  while (!text.empty()) {
    unsigned char c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

bool IsEnter(SDL_Keycode code) { return code == SDLK_RETURN || code == SDLK_KP_ENTER; }

// A slider with a button is the player's to set: the button's calls hear
// each change.
bool IsSettable(const SceneObject* object) { return object && object->slider && object->button; }

// How far an arrow key moves a slider, as a fraction of its range.
constexpr float kSliderStep = 0.05f;

// Whether `object` lies inside `level` (and is not the level itself).
bool Inside(const SceneObject& object, const SceneObject* level) {
  if (!level) return false;
  for (const SceneObject* up = object.parent(); up; up = up->parent()) {
    if (up == level) return true;
  }
  return false;
}

}  // namespace

void PointerInput::Focus(SceneObject* field) {
  if (field == focused_) return;
  focused_ = field;
  if (focused_) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void PointerInput::Down(const SceneLayout& layout, float x, float y) {
  down_ = true;
  dragging_ = false;
  downX_ = lastX_ = x;
  downY_ = lastY_ = y;
  scrollArea_ = layout.ScrollAreaAt(x, y);
  keyFocus_ = nullptr;  // the mouse has taken over
  SceneObject* target = layout.TargetAt(x, y);
  if (target && target->inputField && target->activeInHierarchy()) {
    Focus(target);
    return;
  }
  Focus(nullptr);
  if (!target || !target->button) return;
  pressed_ = target;
  pressedInside_ = true;
  scene_.PointerDown(*target);
  changed_ = true;
  if (IsSettable(target)) SlideTo(layout, *target, x);
}

void PointerInput::SlideTo(const SceneLayout& layout, SceneObject& slider, float x) {
  const DrawItem* item = layout.Find(&slider);
  if (!item || item->rect.w <= 0.0f) return;
  Slider& s = *slider.slider;
  float fraction = std::clamp((x - item->rect.x) / item->rect.w, 0.0f, 1.0f);
  SetSlider(slider, s.minValue + fraction * (s.maxValue - s.minValue));
}

void PointerInput::SetSlider(SceneObject& slider, float value) {
  Slider& s = *slider.slider;
  value = std::clamp(value, std::min(s.minValue, s.maxValue), std::max(s.minValue, s.maxValue));
  if (value == s.value) return;
  s.value = value;
  scene_.Click(slider);
  changed_ = true;
}

void PointerInput::Move(const SceneLayout& layout, float x, float y) {
  if (!down_) {
    SceneObject* target = layout.TargetAt(x, y);
    SceneObject* hovered = target && target->button ? target : nullptr;
    changed_ = changed_ || hovered != hovered_;
    hovered_ = hovered;
    return;
  }
  if (scrollArea_ && !dragging_ && std::hypot(x - downX_, y - downY_) > kDragStart) {
    dragging_ = true;
    if (pressed_) {
      scene_.PointerUp(*pressed_);
      pressed_ = nullptr;
    }
    changed_ = true;
  }
  if (dragging_) {
    layout.Scroll(*scrollArea_, x - lastX_, y - lastY_);
    changed_ = true;
  } else if (IsSettable(pressed_)) {
    SlideTo(layout, *pressed_, x);  // a slider follows the press wherever it goes
  } else if (pressed_) {
    pressedInside_ = layout.TargetAt(x, y) == pressed_;
  }
  lastX_ = x;
  lastY_ = y;
}

void PointerInput::Up(const SceneLayout& layout, float x, float y) {
  down_ = false;
  dragging_ = false;
  scrollArea_ = nullptr;
  if (!pressed_) return;
  SceneObject* pressed = pressed_;
  pressed_ = nullptr;
  // Decided before the release runs: it may change the scene under the layout.
  // A slider has told its calls of every change already.
  bool onButton = layout.TargetAt(x, y) == pressed && !IsSettable(pressed);
  scene_.PointerUp(*pressed);
  if (onButton) scene_.Click(*pressed);
  changed_ = true;
}

void PointerInput::Wheel(const SceneLayout& layout, float x, float y, float notchesX, float notchesY) {
  SceneObject* area = layout.ScrollAreaAt(x, y);
  if (!area) return;
  // A road that only runs sideways takes the ordinary wheel sideways.
  if (!area->scroll->vertical) {
    notchesX -= notchesY;
    notchesY = 0.0f;
  }
  layout.Scroll(*area, -notchesX * kWheelStep, notchesY * kWheelStep);
  changed_ = true;
}

bool PointerInput::Key(const SceneLayout& layout, const SDL_KeyboardEvent& key) {
  SDL_Keycode code = key.keysym.sym;
  bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (code == SDLK_F11 || (IsEnter(code) && alt)) return key.repeat == 0;
  if (focused_) {
    TypingKey(layout, code);
    return false;
  }
  // The arrows along a focused slider set it; across, they move the focus.
  if (IsSettable(keyFocus_) && (code == SDLK_LEFT || code == SDLK_RIGHT)) {
    Slider& s = *keyFocus_->slider;
    float step = (s.maxValue - s.minValue) * kSliderStep;
    SetSlider(*keyFocus_, s.value + (code == SDLK_RIGHT ? step : -step));
    return false;
  }
  // Moving the focus repeats while the key is held; pressing does not.
  switch (code) {
    case SDLK_TAB:
      MoveKeyFocus(layout, (key.keysym.mod & KMOD_SHIFT) ? -1 : 1, 0, 0);
      return false;
    case SDLK_LEFT:
      MoveKeyFocus(layout, 0, -1, 0);
      return false;
    case SDLK_RIGHT:
      MoveKeyFocus(layout, 0, 1, 0);
      return false;
    case SDLK_UP:
      MoveKeyFocus(layout, 0, 0, -1);
      return false;
    case SDLK_DOWN:
      MoveKeyFocus(layout, 0, 0, 1);
      return false;
    default:
      break;
  }
  if (key.repeat) return false;
  if (code == SDLK_ESCAPE) {
    if (SceneObject* button = WayBack(layout)) {
      Press(*button);
    } else if (keys_.skipAhead && keys_.skipAhead(scene_)) {
      changed_ = true;
    }
  } else if (IsEnter(code) || code == SDLK_SPACE) {
    if (keyFocus_ && layout.PressPoint(*keyFocus_)) {
      Press(*keyFocus_);
    } else if (SceneObject* button = keys_.isAdvanceButton ? layout.TopmostButton(keys_.isAdvanceButton) : nullptr) {
      Press(*button);
    }
  }
  return false;
}

void PointerInput::TypingKey(const SceneLayout& layout, SDL_Keycode code) {
  if (code == SDLK_BACKSPACE) {
    EraseLastCodePoint(focused_->inputField->text);
    changed_ = true;
  } else if (code == SDLK_ESCAPE) {
    Focus(nullptr);
  } else if (IsEnter(code)) {
    // The button that takes what was typed, as its OK would.
    SceneObject* field = focused_;
    Focus(nullptr);
    for (SceneObject* button : layout.ReachableButtons()) {
      for (const auto& call : button->button->calls) {
        if (!call.objectPath.empty() && scene_.Find(call.objectPath) == field) return Press(*button);
      }
    }
  }
}

void PointerInput::MoveKeyFocus(const SceneLayout& layout, int step, float dx, float dy) {
  std::vector<SceneObject*> buttons = layout.ReachableButtons();
  if (buttons.empty()) return;
  auto centre = [&](const SceneObject* b) {
    const FRect& r = layout.Find(b)->rect;
    return Vec2{r.CenterX(), r.CenterY()};
  };
  // Reading order: rows from the top, each from the left.
  std::stable_sort(buttons.begin(), buttons.end(), [&](const SceneObject* a, const SceneObject* b) {
    Vec2 ca = centre(a);
    Vec2 cb = centre(b);
    return std::lround(ca.y) != std::lround(cb.y) ? ca.y < cb.y : ca.x < cb.x;
  });
  auto at = std::find(buttons.begin(), buttons.end(), keyFocus_);
  SceneObject* next = nullptr;
  if (at == buttons.end()) {
    next = step < 0 ? buttons.back() : buttons.front();
  } else if (step != 0) {
    auto index = static_cast<long>(at - buttons.begin()) + step;
    auto count = static_cast<long>(buttons.size());
    next = buttons[static_cast<size_t>((index % count + count) % count)];
  } else {
    // The nearest one that way, straying sideways counting double.
    Vec2 from = centre(keyFocus_);
    float best = 0.0f;
    for (SceneObject* b : buttons) {
      Vec2 c = centre(b);
      float along = (c.x - from.x) * dx + (c.y - from.y) * dy;
      float across = std::fabs((c.x - from.x) * dy - (c.y - from.y) * dx);
      if (along < 1.0f) continue;
      float score = along + 2.0f * across;
      if (!next || score < best) {
        next = b;
        best = score;
      }
    }
    if (!next) return;
  }
  keyFocus_ = next;
  changed_ = true;
}

SceneObject* PointerInput::WayBack(const SceneLayout& layout) const {
  if (!keys_.isBackButton) return nullptr;
  std::vector<SceneObject*> ways;
  for (SceneObject* button : layout.ReachableButtons()) {
    if (keys_.isBackButton(*button)) ways.push_back(button);
  }
  for (SceneObject* way : ways) {
    bool inner = std::none_of(ways.begin(), ways.end(), [&](const SceneObject* other) {
      return other->parent() && Inside(*other->parent(), way->parent());
    });
    if (inner) return way;
  }
  return nullptr;
}

void PointerInput::Press(SceneObject& button) {
  scene_.Click(button);
  changed_ = true;
}

void PointerInput::TypeText(const char* utf8) {
  if (!focused_ || !focused_->inputField) return;
  InputField& field = *focused_->inputField;
  std::string typed = utf8;
  // Characters past the limit are dropped one by one, never cut in half.
  size_t at = 0;
  while (at < typed.size()) {
    size_t end = at + 1;
    while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
    if (field.characterLimit > 0 && CodePoints(field.text) >= static_cast<size_t>(field.characterLimit)) break;
    field.text += typed.substr(at, end - at);
    at = end;
  }
  changed_ = true;
}

void PointerInput::Forget(const SceneLayout& layout) {
  if (pressed_ && !layout.Find(pressed_)) pressed_ = nullptr;
  if (scrollArea_ && !layout.Find(scrollArea_)) {
    scrollArea_ = nullptr;
    dragging_ = false;
  }
  if (focused_ && !layout.Find(focused_)) Focus(nullptr);
  if (hovered_ && !layout.Find(hovered_)) hovered_ = nullptr;
  // A focus a press no longer reaches (its panel closed or covered) is let go.
  if (keyFocus_ && !layout.PressPoint(*keyFocus_)) keyFocus_ = nullptr;
}

bool PointerInput::TakeChanged() {
  bool changed = changed_;
  changed_ = false;
  return changed;
}

PointerState PointerInput::state() const {
  return {pressedInside_ ? pressed_ : nullptr, focused_, hovered_, keyFocus_};
}

}  // namespace zark::engine::sdl
