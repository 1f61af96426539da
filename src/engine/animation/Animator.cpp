/*
 * Turns a clip name and elapsed time into a pose kept in the object's Animation. Play sets the
 * first pose, Advance walks the shown tree each frame and has Step move the time on, and Sample
 * works the pose out from the keys. The playing name is the running state: once it is empty,
 * Advance leaves the time and pose alone. Keys have to be in time order, since the last one gives
 * the clip's length.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace zark::engine {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

AnimationPose PoseOf(const AnimationClipKey& key) { return {key.scale, key.position, key.color}; }

AnimationPose Blend(const AnimationClipKey& a, const AnimationClipKey& b, float t) {
  AnimationPose pose;
  pose.scale = {Lerp(a.scale.x, b.scale.x, t), Lerp(a.scale.y, b.scale.y, t)};
  pose.offset = {Lerp(a.position.x, b.position.x, t), Lerp(a.position.y, b.position.y, t)};
  pose.tint = {Lerp(a.color.r, b.color.r, t), Lerp(a.color.g, b.color.g, t), Lerp(a.color.b, b.color.b, t),
               Lerp(a.color.a, b.color.a, t)};
  return pose;
}

// The first clip wins when two share a name. The pointer goes into the clip list, so it must not
// be kept past a change of that list.
const AnimationClip* FindClip(const Animation& animation, const std::string& name) {
  for (const auto& clip : animation.clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

float Length(const AnimationClip& clip) { return clip.keys.empty() ? 0.0f : clip.keys.back().time; }

}  // namespace

AnimationPose Animator::Sample(const AnimationClip& clip, float time) {
  const auto& keys = clip.keys;
  if (keys.empty()) return {};
  if (time <= keys.front().time) return PoseOf(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    // A time exactly on a key moves on to the next span, so two keys at one time make a jump. With
    // keys at 0, 1 and 3 seconds, time 2 lies halfway between the last two.
    if (time < keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      return Blend(keys[i - 1], keys[i], span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f);
    }
  }
  return PoseOf(keys.back());
}

void Animator::Play(SceneObject& object, const std::string& clipName, float speed) {
  if (!object.animation) {
    log_.Write("Animation: " + object.Path() + " has no animation to play \"" + clipName + "\"");
    return;
  }
  const AnimationClip* clip = FindClip(*object.animation, clipName);
  if (!clip) {
    log_.Write("Animation: " + object.Path() + " has no clip \"" + clipName + "\"");
    return;
  }
  Animation& animation = *object.animation;
  // Zero or a negative speed falls back to 1, so a clip cannot stand still or run backwards.
  animation.speed = speed > 0.0f ? speed : 1.0f;
  if (reducedMotion_ && clip->flash) {
    // With no playing name, Advance does not touch the resting pose set below.
    animation.playing.clear();
    animation.time = clip->loop ? 0.0f : Length(*clip);
    animation.pose = clip->loop ? AnimationPose{} : Sample(*clip, animation.time);
    return;
  }
  animation.playing = clipName;
  animation.time = 0.0f;
  // Sampled now because a clip started by a sequence comes after this frame's Advance.
  animation.pose = Sample(*clip, 0.0f);
}

void Animator::PlayDefault(SceneObject& object) {
  if (!object.animation || object.animation->defaultClip.empty()) {
    log_.Write("Animation: " + object.Path() + " has no default clip");
    return;
  }
  Play(object, object.animation->defaultClip);
}

void Animator::Stop(SceneObject& object) {
  if (!object.animation) return;
  object.animation->playing.clear();
  object.animation->time = 0.0f;
  object.animation->pose = {};
}

bool Animator::IsPlaying(const SceneObject& object) const {
  return object.animation && !object.animation->playing.empty();
}

void Animator::Step(Animation& animation, float seconds) {
  const AnimationClip* clip = FindClip(animation, animation.playing);
  if (!clip) {
    // The clip list was replaced under a playing clip.
    animation.playing.clear();
    animation.pose = {};
    return;
  }
  float length = Length(*clip);
  animation.time += seconds * animation.speed;
  // A looping clip of no length takes the other branch and ends at once; the remainder of a
  // division by zero would be no number.
  if (clip->loop && length > 0.0f) {
    // The overshoot carries into the next round: at length 2, a time of 2.2 becomes 0.2.
    animation.time = std::fmod(animation.time, length);
  } else if (animation.time >= length) {
    // A finished clip holds its last key.
    animation.time = length;
    animation.playing.clear();
  }
  animation.pose = Sample(*clip, animation.time);
}

void Animator::Advance(SceneObject& root, double seconds) {
  // Hiding an object also halts the clips below it; they go on from the same time when it is shown
  // again.
  if (!root.activeSelf()) return;
  if (root.animation && !root.animation->playing.empty()) Step(*root.animation, static_cast<float>(seconds));
  for (const auto& child : root.children()) Advance(*child, seconds);
}

}  // namespace zark::engine
