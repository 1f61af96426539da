#include "engine/sdl/PointerInput.h"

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
}

void PointerInput::Move(const SceneLayout& layout, float x, float y) {
  if (!down_) return;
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
  bool onButton = layout.TargetAt(x, y) == pressed;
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
  if (code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && alt)) return key.repeat == 0;
  if (focused_) {
    if (code == SDLK_BACKSPACE) {
      EraseLastCodePoint(focused_->inputField->text);
      changed_ = true;
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_ESCAPE) {
      Focus(nullptr);
    }
    return false;
  }
  if (key.repeat) return false;
  const auto& pick = code == SDLK_ESCAPE ? keys_.isBackButton
                     : (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_SPACE) ? keys_.isAdvanceButton
                                                                                            : nullptr;
  if (!pick) return false;
  if (SceneObject* button = layout.TopmostButton(pick)) {
    scene_.Click(*button);
    changed_ = true;
  }
  return false;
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
}

bool PointerInput::TakeChanged() {
  bool changed = changed_;
  changed_ = false;
  return changed;
}

PointerState PointerInput::state() const { return {pressedInside_ ? pressed_ : nullptr, focused_}; }

}  // namespace zark::engine::sdl
