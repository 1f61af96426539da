#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/component/Binder.h"
#include "engine/scene/SceneObject.h"

namespace zark::engine {

class Engine;

using ComponentFactory = std::map<std::string, std::function<std::unique_ptr<Component>()>>;

// The one scene: the tree of screen objects under an unnamed root, and the
// components attached to them with their bindings.
class Scene : public BindContext {
 public:
  explicit Scene(Engine& engine);
  ~Scene() override;

  SceneObject& root() { return *root_; }

  // "A/B/C" from a root object; "//NAME" finds the first object of that name
  // anywhere and "//NAME/CHILD" goes on from there.
  SceneObject* Find(const std::string& path) const;

  // Creates a component on an object and collects its bindings.
  Component& AddComponent(SceneObject& object, const std::string& typeName, std::unique_ptr<Component> component);
  const std::vector<Component*>& components() const { return order_; }
  const Binder* BindingsOf(const Component& component) const;
  template <class T>
  T* Get() const {
    for (Component* c : order_) {
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }

  // Calls a handler by component type name and method name.
  HandlerResult Invoke(const std::string& component, const std::string& method, const HandlerArg& arg);
  // The component a button's call reaches: one of that type on the button's
  // own object when it has one (so copied cards call their own), else the
  // scene's only one. nullptr (and `error` set) when there is none.
  Component* ButtonTarget(const SceneObject& object, const std::string& typeName, std::string& error) const;
  // Presses a button as a player would: its authored calls, then the
  // listeners added by code. Does nothing for a hidden or disabled button.
  void Click(SceneObject& object);
  // How many presses reached a shown, enabled button so far.
  long long clicks() const { return clicks_; }
  // A press and its release on a button, before any click: the components
  // attached to the object hear OnPointerDown / OnPointerUp.
  void PointerDown(SceneObject& object);
  void PointerUp(SceneObject& object);

  // A copy of `original` (its subtree and widgets; authored button calls
  // included) appended under `parent`.
  SceneObject& Instantiate(const SceneObject& original, SceneObject& parent);
  // Moves `object` under `parent` at sibling position `index` (clamped).
  // With `keepScreenPlace` its position and scale are recomputed so it stays
  // where it was drawn. Refuses (returns false) to move an object into its
  // own subtree or the root.
  bool SetParent(SceneObject& object, SceneObject& parent, size_t index, bool keepScreenPlace);
  // Takes effect at the end of the frame; the object's components go with it.
  void Destroy(SceneObject& object);
  void FlushDestroyed();
  // Destroys at once, for building a screen before anyone looks at it: the
  // positions of the siblings that follow change immediately.
  void DestroyNow(SceneObject& object);

  // The file an authored object came from, for problems that name it: the
  // nearest ancestor noted by the loader (the top object of an included
  // file), or nullptr for the main file.
  void NoteSourceFile(const SceneObject& object, std::string file);
  const std::string* SourceFileOf(const SceneObject& object) const;

  // Lifecycle, in component creation order.
  void AwakeAll();
  void StartAll();
  void PauseAll(bool paused);
  void QuitAll();

  // BindContext
  SceneObject* FindObject(const std::string& path) const override { return Find(path); }
  Component* FindComponent(const std::string& typeName, std::string& error) const override;

 private:
  struct Entry {
    std::unique_ptr<Component> component;
    std::unique_ptr<Binder> binder;
  };
  void CollectComponents(const SceneObject& object, std::vector<const Component*>& out) const;
  void Remove(SceneObject& object);

  Engine& engine_;
  std::unique_ptr<SceneObject> root_;
  std::vector<Entry> entries_;
  std::vector<Component*> order_;
  std::vector<SceneObject*> pendingDestroy_;
  std::unordered_map<const SceneObject*, std::string> sourceFiles_;
  long long clicks_ = 0;
};

}  // namespace zark::engine
