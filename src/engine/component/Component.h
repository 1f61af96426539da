#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/sequence/Sequence.h"

namespace zark::engine {

class Binder;
class ConnectionSlot;
class Engine;
class SceneObject;

// A behaviour attached to a screen object. Components declare their
// authored fields and public handlers once, in Bind; the scene loader, the
// buttons and the driver's `call` all work from that one list.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Bind(Binder& binder) = 0;

  // What this component's code relies on in the loaded scene beyond the Needs
  // of its fields (counts that follow the catalogue, names of cards), each
  // problem as "PATH: what". Asked once every required field is bound.
  virtual std::vector<std::string> SceneProblems() const { return {}; }

  // A colour this component's code gives an object's image or label in
  // place of the authored one (a claimable card, a defeat): the content
  // check reads the labels in each of them too.
  struct RuntimeColour {
    enum class On { Image, Text };
    const SceneObject* object = nullptr;
    On on = On::Text;
    Color colour;
  };
  virtual std::vector<RuntimeColour> RuntimeColours() const { return {}; }

  // Lifecycle calls from the engine: created (every component, before any
  // starts), started (before the first frame), application paused or
  // resumed, application quitting.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // A finger or the mouse went down on, or came up from, this component's
  // object (its button, as the player pressed it).
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}

  // Timed sequences owned by this component.
  void StartCoroutine(Sequence sequence);
  void StopAllCoroutines();

  SceneObject* gameObject = nullptr;

  // Set by the scene when the component is created.
  void AttachTo(Engine& engine, SceneObject& object, std::string typeName);
  Engine& engine() const { return *engine_; }
  const std::string& typeName() const { return typeName_; }

  // The connections this component declares (see Connection), each added
  // as it is constructed.
  void AddConnection(const ConnectionSlot& connection) { connections_.push_back(&connection); }
  const std::vector<const ConnectionSlot*>& connections() const { return connections_; }

 private:
  Engine* engine_ = nullptr;
  std::string typeName_;
  std::vector<const ConnectionSlot*> connections_;
};

}  // namespace zark::engine
