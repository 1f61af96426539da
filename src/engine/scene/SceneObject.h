#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/Widgets.h"

namespace zark::engine {

class Component;

// A screen object: a node of the scene tree with a rect, optional widgets
// and the components attached to it. Children are ordered; position 0 is
// the first child.
class SceneObject {
 public:
  explicit SceneObject(std::string objectName) : name(std::move(objectName)), id_(ObjectRegistry::Register(*this)) {}
  ~SceneObject() { ObjectRegistry::Release(id_); }
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag;
  RectTransform rect;

  std::optional<Image> image;
  std::optional<Text> text;
  std::optional<Slider> slider;
  std::optional<Button> button;
  std::optional<InputField> inputField;
  std::optional<Animation> animation;
  std::optional<ParticleEffect> particles;
  std::optional<AudioSource> audio;
  std::optional<ScrollRect> scroll;
  std::optional<GridLayout> gridLayout;
  std::optional<SizeFitter> sizeFitter;
  std::optional<Canvas> canvas;
  std::optional<Gradient> gradient;

  void SetActive(bool shown) { activeSelf_ = shown; }
  bool activeSelf() const { return activeSelf_; }
  // Shown and every ancestor shown.
  bool activeInHierarchy() const;

  SceneObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  // Child at a position, or nullptr when there is none.
  SceneObject* GetChild(size_t index) const;
  // The first direct child of that name, or nullptr.
  SceneObject* FindChild(const std::string& childName) const;
  // Walks "a/b/c" down from this object; nullptr when a step is missing.
  SceneObject* FindPath(const std::string& path) const;
  // First object of that name in this subtree (this object excluded), depth first.
  SceneObject* FindDescendant(const std::string& descendantName) const;
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

  SceneObject& AddChild(std::unique_ptr<SceneObject> child);
  int GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);

  // Components attached to this object, in attachment order.
  const std::vector<Component*>& components() const { return components_; }
  void Attach(Component* component) { components_.push_back(component); }
  template <class T>
  T* GetComponent() const {
    for (Component* c : components_) {
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }

  // What an ObjectRef to this object holds.
  ObjectRegistry::Id id() const { return id_; }

  // "Canvas/MainPanel/Title": the names from the root down to this object.
  std::string Path() const;

 private:
  friend class Scene;
  std::unique_ptr<SceneObject> DetachChild(SceneObject* child);

  ObjectRegistry::Id id_;
  bool activeSelf_ = true;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<Component*> components_;
};

}  // namespace zark::engine
