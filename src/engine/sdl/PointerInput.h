#pragma once

#include <SDL2/SDL.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/sdl/SceneLayout.h"
#include "engine/sdl/ScenePainter.h"

namespace zark::engine::sdl {

// Which buttons the keyboard presses: Esc the open level's way back, Enter
// and Space the button that moves a reveal on; Esc with no way back to
// take calls `skipAhead` (true when it moved something on). The game
// decides what they are; the window only finds the ones a press reaches.
struct KeyBindings {
  std::function<bool(const SceneObject&)> isBackButton;
  std::function<bool(const SceneObject&)> isAdvanceButton;
  std::function<bool(Scene&)> skipAhead;
};

// The player's hands: a press and release on the same button is a tap
// (mouse or one finger at a time), a press that moves further than a
// fingertip drags the scroll area under it instead (the button is let go
// without a tap), the wheel scrolls, a press on an input field starts
// typing into it, and the keys of KeyBindings press their buttons. Tab and
// the arrows move the keyboard's focus between the buttons a press reaches
// (Tab in reading order, an arrow to the nearest one that way), and Enter
// or Space presses the focused one; Enter in a field presses the button
// that takes the field. A slider that has a button is set by pressing or
// dragging along it, or by Left and Right while it has the focus; its
// button's calls run on each change. Of two ways back where one lies inside the level
// the other leaves, the inner one is taken first; else the topmost.
class PointerInput {
 public:
  PointerInput(Scene& scene, KeyBindings keys) : scene_(scene), keys_(std::move(keys)) {}

  // A press or release at a point of the reference layout.
  void Down(const SceneLayout& layout, float x, float y);
  void Up(const SceneLayout& layout, float x, float y);
  void Move(const SceneLayout& layout, float x, float y);
  // Wheel notches (up and right positive) with the pointer at (x, y).
  void Wheel(const SceneLayout& layout, float x, float y, float notchesX, float notchesY);
  // A key; returns true when it asked for the full screen to be toggled.
  bool Key(const SceneLayout& layout, const SDL_KeyboardEvent& key);
  void TypeText(const char* utf8);
  // Objects that left the layout are let go.
  void Forget(const SceneLayout& layout);

  // Whether the last call pressed, released or typed something that may
  // have changed the scene.
  bool TakeChanged();
  PointerState state() const;
  const SceneObject* focused() const { return focused_; }
  const SceneObject* keyFocus() const { return keyFocus_; }

 private:
  void Focus(SceneObject* field);
  void TypingKey(const SceneLayout& layout, SDL_Keycode code);
  // Moves the keyboard's focus: by reading order (step +1 or -1), or to the
  // nearest button in the direction (dx, dy) when `step` is 0.
  void MoveKeyFocus(const SceneLayout& layout, int step, float dx, float dy);
  SceneObject* WayBack(const SceneLayout& layout) const;
  void Press(SceneObject& button);
  void SlideTo(const SceneLayout& layout, SceneObject& slider, float x);
  void SetSlider(SceneObject& slider, float value);

  Scene& scene_;
  KeyBindings keys_;
  SceneObject* pressed_ = nullptr;
  bool pressedInside_ = false;
  bool down_ = false;
  SceneObject* scrollArea_ = nullptr;
  bool dragging_ = false;
  float downX_ = 0.0f;
  float downY_ = 0.0f;
  float lastX_ = 0.0f;
  float lastY_ = 0.0f;
  SceneObject* focused_ = nullptr;
  SceneObject* hovered_ = nullptr;
  SceneObject* keyFocus_ = nullptr;
  bool changed_ = false;
};

}  // namespace zark::engine::sdl
