#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace zark::engine {

// The widgets a screen object may carry. They are plain data: the headless
// backend only keeps them, the window backend draws them.

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Placement in the 1920x1080 reference layout, in the parent's space.
struct RectTransform {
  Vec2 size{100.0f, 100.0f};
  Vec2 anchor{0.5f, 0.5f};  // point of the parent the position is measured from (0..1)
  Vec2 pivot{0.5f, 0.5f};   // point of this rect that sits at the position (0..1)
  Vec2 anchoredPosition;
  Vec2 scale{1.0f, 1.0f};
};

struct Image {
  std::string sprite;
  Color color = Color::White();
  bool enabled = true;
  float fillAmount = 1.0f;  // 0..1, the shown fraction of the picture
};

struct Text {
  std::string text;  // UTF-8, may hold colour markup such as <color=#71C4EC>
  Color color = Color::White();
  float fontSize = 36.0f;
  std::string alignment = "center";  // left, center, right
  bool wrap = true;
  // At most this many lines (0: any): a longer text shrinks, and what
  // still does not fit ends in an ellipsis.
  int maxLines = 0;
};

struct Slider {
  float value = 0.0f;
  float minValue = 0.0f;
  float maxValue = 1.0f;
};

// One persistent click binding of a button, as authored in the scene: the
// handler is looked up by name when the button is pressed, so copies of a
// template keep working.
struct ButtonCall {
  std::string component;
  std::string method;
  std::string arg;
  bool passSelf = false;   // the pressed object itself is the argument
  std::string objectPath;  // else, when set: the object at this path is the argument
};

struct Button {
  bool interactable = true;
  std::vector<ButtonCall> calls;
  std::vector<std::function<void()>> listeners;  // added by code; not copied with the object
};

struct InputField {
  std::string text;
  int characterLimit = 0;  // 0 = no limit
};

// A key of an animation clip. A key changes its object relative to the
// object's own values, so the defaults leave it as it is: `scale` multiplies
// its scale, `position` is an offset from its anchored position, `color`
// multiplies the colours of its image and text (its alpha fades the whole
// subtree). Values between keys are interpolated linearly.
struct AnimationClipKey {
  float time = 0.0f;  // seconds from the clip's start
  Vec2 scale{1.0f, 1.0f};
  Vec2 position;
  Color color = Color::White();
};
struct AnimationClip {
  std::string name;
  bool loop = false;
  std::vector<AnimationClipKey> keys;
  // A flash, a shine or a shake: left out when the player asks for reduced motion.
  bool flash = false;
};
// What the playing clip currently does to its object (see AnimationClipKey).
struct AnimationPose {
  Vec2 scale{1.0f, 1.0f};
  Vec2 offset;
  Color tint = Color::White();
  friend bool operator==(const AnimationPose&, const AnimationPose&) = default;
};
// Played and stopped through engine::Animator; a clip that ends without
// looping holds its last key, a stopped clip returns the object to itself.
struct Animation {
  std::vector<AnimationClip> clips;
  std::string defaultClip;
  std::string playing;  // empty when stopped
  float time = 0.0f;    // seconds into the playing clip
  float speed = 1.0f;   // clip seconds per second of game time, set by each Play
  AnimationPose pose;
};

// A particle effect. The window draws it by `style`: "burst" (sparks thrown
// out once per Play), "confetti" (falls once per Play), "sparkle" (twinkles
// over the object's rect), "rise" (motes drifting up), "rays" (turning light
// rays) and "backdrop" (the animated background of a screen); the looping
// styles run while `playing`.
struct ParticleEffect {
  bool playing = false;
  std::string style;
  Color color = Color::White();
  double startTime = 0.0;  // game seconds of the latest Play

  void Play(double now) {
    playing = true;
    startTime = now;
  }
  void Stop() { playing = false; }
};

struct AudioSource {
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;
};

// Lets the player drag (or wheel) one child of the object, `content`, within
// the object's rect, which also clips it: the trophy road, long lists. The
// offset is the content's displacement from its authored place; the window
// keeps the content covering the rect.
struct ScrollRect {
  std::string content;  // the name of the child that scrolls
  bool horizontal = true;
  bool vertical = true;
  Vec2 offset;
};

// Arranges the shown children in rows of `columns`, rows stacked from the
// top and each row centred across; one column is a plain vertical list, and
// as many columns as children a single row.
struct GridLayout {
  float spacing = 0.0f;  // between rows and between the children of a row
  int columns = 1;
};

struct SizeFitter {
  bool vertical = true;
  bool horizontal = false;
};

struct Canvas {
  int sortOrder = 0;
  bool enabled = true;  // switched off, the object draws in the layer around it
};

struct Gradient {
  Color top = Color::White();
  Color bottom = Color::White();
  bool enabled = true;  // switched off, the text keeps its own colour
};

}  // namespace zark::engine
