/*
 * Keeps a tree of screen objects together with the components attached to them, and routes clicks
 * and named calls to component handlers. AddComponent records each component twice: entries_ owns
 * it with its bindings, while order_ holds a plain pointer that sets the order of the lifecycle
 * calls, so the two must change together. Destroy only queues an object until FlushDestroyed,
 * whereas DestroyNow acts at once; both end in Remove, which drops the subtree's components before
 * the objects they refer to.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace zark::engine {

namespace {

// Copies the object's data and its children, but no components, so a copy has none until
// AddComponent is called for it. A copied button keeps its authored calls and starts without
// listeners.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& from) {
  auto to = std::make_unique<SceneObject>(from.name);
  to->tag = from.tag;
  to->rect = from.rect;
  to->image = from.image;
  to->text = from.text;
  to->slider = from.slider;
  if (from.button) {
    to->button = Button{from.button->interactable, from.button->calls, {}};
  }
  to->inputField = from.inputField;
  to->animation = from.animation;
  to->particles = from.particles;
  to->audio = from.audio;
  to->scroll = from.scroll;
  to->gridLayout = from.gridLayout;
  to->sizeFitter = from.sizeFitter;
  to->canvas = from.canvas;
  to->gradient = from.gradient;
  to->SetActive(from.activeSelf());
  for (const auto& child : from.children()) to->AddChild(CopyTree(*child));
  return to;
}

}  // namespace

Scene::Scene(Engine& engine) : engine_(engine), root_(std::make_unique<SceneObject>("")) {}

Scene::~Scene() {
  // Components go first: they may still refer to objects of the tree.
  order_.clear();
  entries_.clear();
}

// "//Panel/Title" searches the whole tree for Panel, then follows Title from there. Only the one
// Panel that the search returns is tried, even if another has a Title. Without a second slash the
// substr takes all of the rest as the name.
SceneObject* Scene::Find(const std::string& path) const {
  if (path.starts_with("//")) {
    std::string rest = path.substr(2);
    size_t slash = rest.find('/');
    SceneObject* first = root_->FindDescendant(rest.substr(0, slash));
    if (!first || slash == std::string::npos) return first;
    return first->FindPath(rest.substr(slash + 1));
  }
  return root_->FindPath(path);
}

// The component is attached before Bind, so its bindings can be declared with the engine and
// object already set. Awake and Start are not run here; they come from AwakeAll and StartAll.
Component& Scene::AddComponent(SceneObject& object, const std::string& typeName, std::unique_ptr<Component> component) {
  component->AttachTo(engine_, object, typeName);
  auto binder = std::make_unique<Binder>(*component);
  component->Bind(*binder);
  object.Attach(component.get());
  order_.push_back(component.get());
  // The unique_ptr is emptied by this move, which is why order_ takes its pointer first and the
  // return reads it from there.
  entries_.push_back({std::move(component), std::move(binder)});
  return *order_.back();
}

// Null for a component that did not come through AddComponent. Invoke and Click use the result
// unchecked, so the components they reach must have an entry here.
const Binder* Scene::BindingsOf(const Component& component) const {
  for (const auto& e : entries_) {
    if (e.component.get() == &component) return e.binder.get();
  }
  return nullptr;
}

// Two components of the type are an error rather than a pick of the first, since a name alone
// cannot tell them apart. `error` is left untouched on success, so callers pass it in empty.
Component* Scene::FindComponent(const std::string& typeName, std::string& error) const {
  Component* found = nullptr;
  for (Component* c : order_) {
    if (c->typeName() != typeName) continue;
    if (found) {
      error = "more than one component " + typeName + " in the scene";
      return nullptr;
    }
    found = c;
  }
  if (!found) error = "no component " + typeName + " in the scene";
  return found;
}

HandlerResult Scene::Invoke(const std::string& component, const std::string& method, const HandlerArg& arg) {
  std::string error;
  Component* target = FindComponent(component, error);
  if (!target) return {error, std::nullopt};
  const Binder::HandlerBinding* handler = BindingsOf(*target)->FindHandler(method);
  if (!handler) return {"component " + component + " has no handler " + method, std::nullopt};
  return handler->invoke(arg);
}

// The button's own object comes first, so each card in a list can carry the same component type
// and reach its own, where a search of the whole scene would fail as ambiguous.
Component* Scene::ButtonTarget(const SceneObject& object, const std::string& typeName, std::string& error) const {
  for (Component* c : object.components()) {
    if (c->typeName() == typeName) return c;
  }
  return FindComponent(typeName, error);
}

void Scene::Click(SceneObject& object) {
  if (!object.button || !object.button->interactable || !object.activeInHierarchy()) return;
  ++clicks_;
  // Copies: a handler may rebuild the very button that was pressed.
  auto calls = object.button->calls;
  auto listeners = object.button->listeners;
  for (const auto& call : calls) {
    HandlerArg arg{call.arg, call.passSelf ? &object : nullptr};
    // passSelf wins over a path. The path is looked up at the moment of the call, so it sees what
    // earlier calls of this click changed; if nothing is found the handler gets a null object.
    if (!call.passSelf && !call.objectPath.empty()) arg.object = Find(call.objectPath);
    std::string error;
    Component* target = ButtonTarget(object, call.component, error);
    const Binder::HandlerBinding* handler = target ? BindingsOf(*target)->FindHandler(call.method) : nullptr;
    if (target && !handler) error = "component " + call.component + " has no handler " + call.method;
    if (handler) {
      HandlerResult result = handler->invoke(arg);
      if (result.error) error = *result.error;
    }
    // A failed call is only logged; the remaining calls and the listeners still run.
    if (!error.empty()) engine_.log.Write("Button " + object.Path() + ": " + error);
  }
  for (const auto& listener : listeners) listener();
}

void Scene::PointerDown(SceneObject& object) {
  auto components = object.components();  // a handler may attach or destroy
  for (Component* c : components) c->OnPointerDown();
}

void Scene::PointerUp(SceneObject& object) {
  auto components = object.components();
  for (Component* c : components) c->OnPointerUp();
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject& parent) {
  return parent.AddChild(CopyTree(original));
}

namespace {

// Where an object's pivot lies in root space, and its scale there. A
// position is measured from the anchor point of the parent's rect, whose
// origin is the parent's pivot.
struct Placement {
  Vec2 pivot;
  Vec2 scale{1.0f, 1.0f};
};

// The distance from the parent's pivot to the anchor point, in the parent's own units. With a
// parent 200 wide and its pivot at 0.5, an anchor at 1 gives 100 and one at 0 gives -100.
Vec2 AnchorOffset(const SceneObject& object, const SceneObject& parent) {
  return {(object.rect.anchor.x - parent.rect.pivot.x) * parent.rect.size.x,
          (object.rect.anchor.y - parent.rect.pivot.y) * parent.rect.size.y};
}

// Works down from the root, which sits at the origin, applying each parent's scale to the child's
// offset. With an outer pivot of 10, an outer scale of 2 and a local offset of 5, the pivot lands
// at 20.
Placement PlacementOf(const SceneObject& object) {
  const SceneObject* parent = object.parent();
  if (!parent) return {{0.0f, 0.0f}, object.rect.scale};
  Placement outer = PlacementOf(*parent);
  Vec2 local = AnchorOffset(object, *parent);
  local.x += object.rect.anchoredPosition.x;
  local.y += object.rect.anchoredPosition.y;
  return {{outer.pivot.x + outer.scale.x * local.x, outer.pivot.y + outer.scale.y * local.y},
          {outer.scale.x * object.rect.scale.x, outer.scale.y * object.rect.scale.y}};
}

// A parent scaled to zero has no inverse; the undivided value keeps infinities and NaN out of the
// rect.
float SafeDivide(float a, float b) { return b == 0.0f ? a : a / b; }

}  // namespace

// Refuses the root, and a parent that is the object itself or lies below it, since that would cut
// a loop off from the tree.
bool Scene::SetParent(SceneObject& object, SceneObject& parent, size_t index, bool keepScreenPlace) {
  if (!object.parent()) return false;
  for (const SceneObject* o = &parent; o; o = o->parent()) {
    if (o == &object) return false;
  }
  // Must be measured before the detach, while the old parents still determine the place.
  Placement before = PlacementOf(object);
  auto owned = object.parent()->DetachChild(&object);
  SceneObject& moved = parent.AddChild(std::move(owned));
  moved.SetSiblingIndex(index);
  if (keepScreenPlace) {
    Placement outer = PlacementOf(parent);
    Vec2 anchor = AnchorOffset(moved, parent);
    // PlacementOf solved for the position. With an old pivot of 50, an outer pivot of 10, an outer
    // scale of 2 and an anchor offset of 5, this gives (50 - 10) / 2 - 5 = 15, and 10 + 2 * (5 +
    // 15) is 50 again.
    moved.rect.anchoredPosition = {SafeDivide(before.pivot.x - outer.pivot.x, outer.scale.x) - anchor.x,
                                   SafeDivide(before.pivot.y - outer.pivot.y, outer.scale.y) - anchor.y};
    moved.rect.scale = {SafeDivide(before.scale.x, outer.scale.x), SafeDivide(before.scale.y, outer.scale.y)};
  }
  return true;
}

void Scene::Destroy(SceneObject& object) {
  if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &object) == pendingDestroy_.end()) {
    pendingDestroy_.push_back(&object);
  }
}

void Scene::CollectComponents(const SceneObject& object, std::vector<const Component*>& out) const {
  for (const Component* c : object.components()) out.push_back(c);
  for (const auto& child : object.children()) CollectComponents(*child, out);
}

void Scene::FlushDestroyed() {
  // The queue is emptied first, so a Destroy called while components are torn down waits for the
  // next flush.
  auto pending = std::move(pendingDestroy_);
  pendingDestroy_.clear();
  // An object under another one being destroyed goes with it; dropping it
  // first means no pointer into a removed subtree is followed.
  const auto all = pending;
  // Checked against the copy because erase_if shifts `pending` as it goes. If a panel and its
  // button are both queued, only the panel stays.
  std::erase_if(pending, [&](SceneObject* object) {
    for (const SceneObject* o = object->parent(); o; o = o->parent()) {
      if (std::count(all.begin(), all.end(), o) != 0) return true;
    }
    return false;
  });
  for (SceneObject* object : pending) {
    // An object inside an already destroyed subtree is gone with it.
    bool attached = false;
    for (SceneObject* o = object; o; o = o->parent()) attached = (o == root_.get()) || attached;
    // The root has no parent and so is never removed.
    if (!attached || !object->parent()) continue;
    Remove(*object);
  }
}

void Scene::NoteSourceFile(const SceneObject& object, std::string file) { sourceFiles_[&object] = std::move(file); }

// The nearest noted ancestor wins, so an instantiated copy without a note of its own answers with
// the file of the place it was put.
const std::string* Scene::SourceFileOf(const SceneObject& object) const {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    if (auto it = sourceFiles_.find(o); it != sourceFiles_.end()) return &it->second;
  }
  return nullptr;
}

// The object must have a parent; both callers check this. Notes go first because finding them
// walks the parent links, and one left behind would be keyed by a dead address.
void Scene::Remove(SceneObject& object) {
  std::erase_if(sourceFiles_, [&](const auto& noted) {
    for (const SceneObject* o = noted.first; o; o = o->parent()) {
      if (o == &object) return true;
    }
    return false;
  });
  std::vector<const Component*> doomed;
  CollectComponents(object, doomed);
  std::erase_if(order_, [&](Component* c) { return std::count(doomed.begin(), doomed.end(), c) != 0; });
  // This destroys the components, so their pointers have already left order_ and their objects
  // still exist.
  std::erase_if(entries_,
                [&](const Entry& e) { return std::count(doomed.begin(), doomed.end(), e.component.get()) != 0; });
  // The returned owner is dropped here, which frees the whole subtree.
  object.parent()->DetachChild(&object);
}

void Scene::DestroyNow(SceneObject& object) {
  if (!object.parent()) return;
  // Pending destructions inside the subtree go with it.
  std::erase_if(pendingDestroy_, [&](SceneObject* pending) {
    for (const SceneObject* o = pending; o; o = o->parent()) {
      if (o == &object) return true;
    }
    return false;
  });
  Remove(object);
}

void Scene::AwakeAll() {
  // Indexed with the size read afresh, so a component added during an Awake is reached too and a
  // reallocation does no harm. StartAll works the same way.
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->Awake();
}

void Scene::StartAll() {
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->Start();
}

void Scene::PauseAll(bool paused) {
  for (Component* c : order_) c->OnApplicationPause(paused);
}

void Scene::QuitAll() {
  for (Component* c : order_) c->OnApplicationQuit();
}

}  // namespace zark::engine
